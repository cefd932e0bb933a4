/*
 * Wraps a QTemporaryDir, so whatever a test writes through it is deleted when the object is
 * destroyed.
 */
#pragma once

#include "platform/Files.h"
#include "platform/Text.h"

#include <QTemporaryDir>
#include <fstream>

/// A folder that goes away with the test.
class Folder {
public:
    std::filesystem::path path() const { return platform::toPath(temporary.path()); }
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }

    std::filesystem::path write(const std::string& name, std::string_view bytes = {}) const
    {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the path is returned.
        std::ofstream(*this / name, std::ios::binary) << bytes;
        return *this / name;
    }
    std::string read(const std::string& name) const { return platform::readFile(*this / name).value_or("(no file)"); }

private:
    QTemporaryDir temporary;
};
