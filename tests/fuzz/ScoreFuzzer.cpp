// Whatever the readers accept is a sound score, which every writer can write and which reads back.

#include "fuzz/Fuzzer.h"
#include "score/files/uExportASCII.h"
#include "score/files/uFichierPartition.h"
#include "support/Scores.h"
#include "support/Storage.h"

void fuzz(std::string_view input)
{
    const auto score = LirePartition(input, {}, "Track");
    if (!score)
        return;
    expectNoFault(brokenInvariant(*score));
    expectNoFault(lostBySaving(*score));
    const auto exported = LirePartition(EcrireAncienFormat(*score, "Drums"));
    expectNoFault(exported ? brokenInvariant(*exported) : "the export to version 2 is refused");
    GenererTablature(*score, 1, 40);
}
