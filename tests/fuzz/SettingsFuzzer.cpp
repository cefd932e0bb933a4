// Any settings file gives settings that survive being saved into it.

#include "fuzz/Fuzzer.h"
#include "settings/uFichierConfig.h"

void fuzz(std::string_view input)
{
    const std::filesystem::path noFolder = "/nonexistent";
    auto file = platform::IniFile::fromText(input);
    const cConfig config = LireConfig(file, noFolder);
    EcrireConfig(file, config);
    const cConfig again = LireConfig(platform::IniFile::fromText(file.text()), noFolder);
    expectNoFault(again == config ? "" : "the settings came back changed");
}
