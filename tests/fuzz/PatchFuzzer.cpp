// Any bytes can serve as a language patch.

#include "fuzz/Fuzzer.h"
#include "settings/uMessages.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"

// No result is compared: a patch passes if every message can be translated, filled in and given a
// shortcut without a crash.
void fuzz(std::string_view input)
{
    // Built once; each input loads its patch into a copy.
    static const cTextes english;
    cTextes texts = english;
    texts.ChargerTraductions(input);

    QString usedLetters;
    cLectureTextes reading(texts);
    for (const TMessage& message : Messages) {
        RemplacerParam1Et2(texts.Traduire(message.Cle), "1", "2");
        texts.AjouterRaccourci(reading.Section(message.Section)[message.Position], usedLetters);
    }
}
