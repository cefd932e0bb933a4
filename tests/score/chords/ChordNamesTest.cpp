#include "score/chords/uDiagrammesUtilises.h"
#include "score/chords/uReconnaissance.h"
#include "support/Fingerings.h"
#include "support/Scores.h"

#include <gmock/gmock.h>

namespace {

using enum TTypeAccord;
using enum TExtension;
constexpr int C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11;
constexpr TAlteration Natural = TAlteration::Aucune, Flat = TAlteration::Bemol, Sharp = TAlteration::Diese;

/// The names of notes given from the lowest string up, each followed by its score.
std::vector<std::string> namesOf(const std::vector<int>& notes)
{
    THauteursDiagramme pitches{fretsOf("xxxxxx").Valeurs};
    int string = NbCordesDiagramme;
    for (const int note : notes)
        pitches[string--] = 48 + note;
    std::vector<std::string> names;
    for (const TNomReconnu& name : ReconnaitreAccord(pitches, {}))
        names.push_back(name.Nom + " " + std::to_string(name.Complexite));
    return names;
}

} // namespace

TEST(ChordTones, AFormulaIsCorrectedThenSpelledAndNamed)
{
    const struct {
        TFormuleAccord formula;
        std::string tones, name;
    } cases[] = {
        {{C, SeptMajeur, Neuf}, "C E G B D", "C7M9"},
        {{C, Majeur, Neuf}, "C E G Bb D", "C9"},
        {{C, Majeur, Neuf, true}, "C E G D", "Cadd9"},
        {{D, Mineur, Neuf, true}, "D F A E", "Dmadd9"},
        {{C, Mineur, Treize}, "C Eb G Bb D F A", "Cm13"},
        {{C, Six, Neuf}, "C E G A D", "C6add9"},
        {{C, MineurSept, Neuf, true}, "C Eb G Bb D", "Cm79"},
        {{C, SeptSus4, Treize, false, Natural, Natural, Flat, Sharp}, "C F G Bb A", "C7sus4add13"},
        {{C, Majeur, Treize, false, Flat, Flat, Sharp, Sharp}, "C E Gb Bb Eb Gb Ab", "C13-/5-/9+/11+"},
        {{C, Majeur, Onze, false, Sharp, Natural, Flat, Flat}, "C E G Bb Db Gb", "C11+/9-"},
        {{C, Sus2, Aucune, true, Sharp, Sharp, Flat}, "C D Ab", "Csus2/5+"},
        {{C, Diminue, Neuf, true, Flat, Flat}, "C Eb Gb A", "Cdim"},
        {{C, Augmente}, "C E Ab", "Caug"},
        {{C, Quinte, Onze}, "C G", "C5"},
        {{B}, "B Eb Gb", "B"},
        {{AccordPerso, Sept, Neuf}, "", ""},
    };
    for (const auto& [formula, tones, name] : cases) {
        const TNotesAccord chord = CalculerNotesAccord(formula);
        std::string spelled;
        for (const int tone : chord.Degres)
            if (tone != SansDegre)
                spelled.append(spelled.empty() ? "" : " ").append(NomNote(tone, false));
        EXPECT_EQ(spelled, tones);
        EXPECT_EQ(ConstruireNomAccord(chord.Formule, SansBasse, false, {}), name);
    }
}

TEST(ChordNames, TheBassIsWrittenWhenForeignOrAskedFor)
{
    EXPECT_EQ(ConstruireNomAccord({G, Sept}, B, false, {}), "G7");
    EXPECT_EQ(ConstruireNomAccord({G, Sept}, B, false, {.AlwaysAddBass = true}), "G7/B");
    EXPECT_EQ(ConstruireNomAccord({G, Sept}, G, false, {.AlwaysAddBass = true}), "G7");
    EXPECT_EQ(ConstruireNomAccord({C}, D, true, {}), "C/D");
    EXPECT_EQ(ConstruireNomAccord({C, Sept}, C, false, {}, {{false, false, true}}), "C7 (no5)");
}

TEST(ChordRecognition, TheSimplestNamesComeFirst)
{
    const std::pair<std::vector<int>, std::vector<std::string>> cases[] = {
        {{C, E, G}, {"C 0", "Em/5+ 4"}},
        {{C, E, G, B - 1, D}, {"C9 2", "Gm6/C 2"}},
        {{C, E - 1, G, B - 1, D}, {"D#7M/C 2", "Cm9 3"}},
        {{C, E, G, B, D}, {"G6/C 1", "Em7/C 2", "C7M9 4"}},
        {{C, G}, {"C5 1", "Gsus4 (no5) 8"}},
        {{G, C}, {"C (no3) 4", "Gsus4 (no5) 8"}},
        {{C, E - 1, F + 1, A}, {"Cdim 1", "Adim 1", "D#dim 1", "F#dim 1"}},
        {{C, E, G + 1}, {"Caug 1", "Eaug 1", "G#aug 1"}},
        {{E, B, E, G + 1, B, E}, {"E 0"}},
        {{A, E, A, C, E}, {"Am 1"}},
    };
    for (const auto& [notes, first] : cases) {
        std::vector<std::string> names = namesOf(notes);
        names.resize(first.size());
        EXPECT_EQ(names, first);
    }

    const auto sixNine = namesOf({C, E, G, A, D});
    EXPECT_EQ(std::ranges::find(sixNine, "A7sus4/C 5") - std::ranges::find(sixNine, "C6add9 5"), 1);
}

TEST(ChordRecognition, NothingIsNamedTwiceOrWithoutReason)
{
    using namespace testing;
    EXPECT_THAT(namesOf({E, G, C, E}), Contains(MatchesRegex("C(/E)? 0")).Times(1));
    EXPECT_THAT(namesOf({C, F, G, B}), Not(Contains(StartsWith("C"))));
    EXPECT_THAT(namesOf({C, C + 12, C + 24}), IsEmpty());
    EXPECT_THAT(namesOf({}), IsEmpty());
}

TEST(ChordRecognition, EveryNameSpellsTheNotesItWasFoundFor)
{
    for (unsigned set = 1; set < 1U << 12; set += 2) {
        if (std::popcount(set) > NbCordesDiagramme)
            continue;
        THauteursDiagramme pitches{fretsOf("xxxxxx").Valeurs};
        int string = NbCordesDiagramme;
        for (int note = 0; note < 12; ++note)
            if (set >> note & 1U)
                pitches[string--] = note;
        for (const TNomReconnu& name : ReconnaitreAccord(pitches, {})) {
            unsigned spelled = 1U << name.Basse;
            for (const int tone : NotesGardees(CalculerNotesAccord(name.Formule).Degres, name.Absent))
                spelled |= 1U << tone;
            ASSERT_EQ(spelled, set) << name.Nom;
        }
    }
}

TEST(Fingering, StringsTheTrackLacksDoNotSound)
{
    const TReglagesPiste bass{.NbCordes = 4, .Accordage = {{43, 38, 33, 28, 45, 40}}};
    EXPECT_EQ(HauteursDuDoigte(fretsOf("33022x"), bass), (THauteursDiagramme{{-1, 40, 35, 28, -1, -1}}));
}

TEST(Fingering, ABeatsNotesAreTakenAsFarAsOneDiagramShowsThem)
{
    const struct {
        const char *beat, *shape;
        int baseFret;
    } cases[] = {
        {"3/5+2/4+0/3+x/2+5/1", "x320x5", 1}, {"0/6+7/5+11/4+12/3", "07bxxx", 7}, {"22/2+24/1+25/3", "xxxxmo", 20}};
    for (const auto& [beat, shape, baseFret] : cases) {
        const TDiagrammeAccord diagram = DoigteDesNotes(scoreOf(beat).AccordEnCours());
        EXPECT_EQ(shapeOf(diagram), shape);
        EXPECT_EQ(diagram.CaseBase, baseFret);
    }
}

TEST(Fingering, SlidingMovesMarksAndBarresButNotOpenStrings)
{
    TDiagrammeAccord diagram{.Frettes = fretsOf("0x321x")};
    BasculerCase(diagram, 1, 1);
    ChangerCaseBase(diagram, 5);
    EXPECT_EQ(shapeOf(diagram), "0x7655");
    EXPECT_EQ(diagram.BarreCase[1], 5);

    diagram.Frettes[5] = 2; // outside the diagram, as a file may have it
    ChangerCaseBase(diagram, 1);
    EXPECT_EQ(shapeOf(diagram), "0x3211");
}

TEST(UsedChords, HoldEachChordOnceAndAtMostSevenHundred)
{
    std::vector<TDiagrammeAccord> used;
    AjouterDiagrammeUtilise(used, {.Nom = "mine"});
    AjouterDiagrammeUtilise(used, {.TypeAccord = Sept, .Nom = "mine"});
    EXPECT_EQ(used.size(), 1U);
    AjouterDiagrammeUtilise(used, {.Fondamentale = C, .Nom = "mine"});
    AjouterDiagrammeUtilise(used, {.Fondamentale = C, .TypeAccord = Sept, .Nom = "mine"});
    EXPECT_EQ(used.size(), 3U);

    used.resize(700);
    AjouterDiagrammeUtilise(used, {.Nom = "one too many"});
    EXPECT_EQ(used.size(), 700U);
}
