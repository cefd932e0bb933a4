/*
 * Checks chord names in both directions: from a formula to its tones and name, and from sounding
 * pitches back to candidate names. Further tests turn notes into diagrams, slide them and collect
 * the chords in use. Tones are pitch classes from 0 for C to 11, and shapes are written from
 * string 6 down to string 1. The sweep over note sets ties the directions together, since each
 * name found is spelled again and must give the notes it came from.
 */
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
    // The strings start muted and are filled from the highest number, the lowest string,
    // downwards. Adding 48, four octaves, leaves pitch classes as they are. At most
    // NbCordesDiagramme notes fit; one more would write at index 0.
    THauteursDiagramme pitches{fretsOf("xxxxxx").Valeurs};
    int string = NbCordesDiagramme;
    for (const int note : notes)
        pitches[string--] = 48 + note;
    std::vector<std::string> names;
    for (const TNomReconnu& name : ReconnaitreAccord(pitches, {}))
        names.push_back(name.Nom + " " + std::to_string(name.Complexite));
    return names;
}

std::string spelled(const TDegres& degrees)
{
    std::string tones;
    for (const int tone : degrees)
        if (tone != SansDegre)
            tones.append(tones.empty() ? "" : " ").append(NomNote(tone, false));
    return tones;
}

} // namespace

TEST(ChordTones, TheWorkedExamplesComeOutInOrder)
{
    const struct {
        TFormuleAccord formula;
        std::string tones;
        bool add;
    } examples[] = {
        {{C, SeptMajeur, Neuf}, "C E G B D", false}, {{C, Majeur, Neuf}, "C E G Bb D", false},
        {{C, Majeur, Neuf, true}, "C E G D", true},  {{C, Mineur, Treize}, "C Eb G Bb D F A", false},
        {{C, Six, Neuf}, "C E G A D", true},
    };
    for (const auto& [formula, tones, add] : examples) {
        const TNotesAccord chord = CalculerNotesAccord(formula);
        EXPECT_EQ(spelled(chord.Degres), tones);
        // The ninth on the sixth chord was not asked for as an added note, but without a seventh
        // it is one, so the returned formula must say so.
        EXPECT_EQ(chord.Formule.Add, add) << tones;
    }
}

TEST(ChordTones, OptionsThatDoNotGoTogetherAreCorrectedBeforeTheNameIsBuilt)
{
    // After the add flag come the alterations of the extension itself, the fifth, the ninth and
    // the eleventh. The eleventh chord with Sharp, Natural, Flat, Flat is thus 11+/9-, and its
    // last Flat falls away because the eleventh is already the extension. The suspended second has
    // no extension and keeps just 5+.
    const struct {
        TFormuleAccord formula;
        std::string tones, name;
    } cases[] = {
        {{D, Mineur, Neuf, true}, "D F A E", "Dmadd9"},
        {{C, MineurSept, Neuf, true}, "C Eb G Bb D", "Cm79"},
        {{C, MineurSix, Onze}, "C Eb G A F", "Cm6add11"},
        {{C, SeptSus4, Treize, false, Natural, Natural, Flat, Sharp}, "C F G Bb A", "C7sus4add13"},
        {{C, Majeur, Treize, false, Flat, Flat, Sharp, Sharp}, "C E Gb Bb Eb Gb Ab", "C13-/5-/9+/11+"},
        {{C, Majeur, Onze, false, Sharp, Natural, Flat, Flat}, "C E G Bb Db Gb", "C11+/9-"},
        {{C, Majeur, Onze, true, Natural, Natural, Flat}, "C E G F", "Cadd11"},
        {{C, Sus2, Aucune, true, Sharp, Sharp, Flat}, "C D Ab", "Csus2/5+"},
        {{C, Diminue, Neuf, true, Flat, Flat}, "C Eb Gb A", "Cdim"},
        {{C, Augmente}, "C E Ab", "Caug"},
        {{C, Quinte, Onze}, "C G", "C5"},
        {{B}, "B Eb Gb", "B"},
        {{AccordPerso, Sept, Neuf}, "", ""},
    };
    for (const auto& [formula, tones, name] : cases) {
        const TNotesAccord chord = CalculerNotesAccord(formula);
        EXPECT_EQ(spelled(chord.Degres), tones);
        // Built from the corrected formula that came back; the one asked for still holds the
        // options that were dropped.
        EXPECT_EQ(ConstruireNomAccord(chord.Formule, SansBasse, false, {}), name);
    }
}

TEST(ChordNames, TheWorkedExamplesComeOutInOrder)
{
    // A bass inside the chord is named just on request, as in G7/B, while a foreign one is shown
    // even unasked, as in C/D. The third omission flag is the fifth.
    const struct {
        TFormuleAccord formula;
        int bass;
        bool foreignBass, alwaysAddBass;
        TOmissions shownOmissions;
        std::string name;
    } examples[] = {
        {{C, MineurSept, Neuf}, C, false, false, {}, "Cm79"},
        {{C, Majeur, Neuf, true}, C, false, false, {}, "Cadd9"},
        {{D, Mineur, Neuf, true}, D, false, false, {}, "Dmadd9"},
        {{G, Sept}, B, false, true, {}, "G7/B"},
        {{G, Sept}, B, false, false, {}, "G7"},
        {{C}, D, true, false, {}, "C/D"},
        {{C, Sept}, C, false, false, {{false, false, true}}, "C7 (no5)"},
    };
    for (const auto& [formula, bass, foreignBass, alwaysAddBass, shownOmissions, name] : examples)
        EXPECT_EQ(ConstruireNomAccord(formula, bass, foreignBass, {.AlwaysAddBass = alwaysAddBass}, shownOmissions),
                  name);

    // A user chord says no more than its foreign bass, which the dialog never leaves set.
    EXPECT_EQ(ConstruireNomAccord({AccordPerso, Sept}, D, true, {}), "/D");
    EXPECT_EQ(ConstruireNomAccord({C, Sept, Treize}, C, false, {}, {{true, true, true, true, true, true, true}}),
              "C713 (no1no3no5no7no9no11no13)");
}

TEST(ChordRecognition, TheWorkedExamplesComeOutInOrder)
{
    // The number after a name is its score, and lower ones come first. Where fromTheTop is false,
    // other names may come before, but the expected ones must follow one another without a gap.
    const struct {
        std::vector<int> notes; ///< from the lowest string up
        std::vector<std::string> names;
        bool fromTheTop;
    } examples[] = {
        {{C, E, G}, {"C 0", "Em/5+ 4"}, true},
        {{E, G, C}, {"C 0", "Em/5+ 4", "Gsus4/E (no5) 8", "Gsus4add13 (no5) 12"}, true},
        {{C, E, G, B - 1, D}, {"C9 2", "Gm6/C 2"}, true},
        {{C, E - 1, G, B - 1, D}, {"D#7M/C 2", "Cm9 3"}, true},
        {{C, E, G, B, D}, {"G6/C 1", "Em7/C 2", "C7M9 4"}, true},
        {{C, E, G, A, D}, {"C6add9 5", "A7sus4/C 5"}, false},
        {{C, G}, {"C5 1", "Gsus4 (no5) 8"}, true},
        {{G, C}, {"C (no3) 4", "Gsus4 (no5) 8"}, true},
        {{C, E - 1, F + 1, A}, {"Cdim 1", "Adim 1", "D#dim 1", "F#dim 1"}, true},
        {{C, E, G + 1}, {"Caug 1", "Eaug 1", "G#aug 1"}, true},
        {{E, B, E, G + 1, B, E}, {"E 0"}, true},
        {{A, E, A, C, E}, {"Am 1"}, true},
    };
    for (const auto& [notes, expected, fromTheTop] : examples) {
        const std::vector<std::string> names = namesOf(notes);
        const auto first = fromTheTop ? names.begin() : std::ranges::find(names, expected.front());
        // A missing first name leaves the iterator at the end, so this also keeps the slice below
        // from running past the list.
        ASSERT_GE(names.end() - first, std::ssize(expected)) << expected.front();
        EXPECT_EQ(std::vector(first, first + std::ssize(expected)), expected);
    }

    using testing::Contains, testing::Each, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::StartsWith;
    EXPECT_THAT(namesOf({E, G, C}), Contains(StartsWith("C")).Times(1));
    EXPECT_THAT(namesOf({C, E, G, B - 1, D}), Not(Contains(StartsWith("C79"))));
    // After the four diminished chords come the names over a bass.
    const std::vector<std::string> diminished = namesOf({C, E - 1, F + 1, A});
    EXPECT_THAT(std::vector(diminished.begin() + 4, diminished.end()), Each(HasSubstr("/")));
    EXPECT_THAT(namesOf({C}), IsEmpty());
    // Octaves of one note are a single tone, too little for a name.
    EXPECT_THAT(namesOf({C, C + 12, C + 24}), IsEmpty());
    EXPECT_THAT(namesOf({}), IsEmpty());
    // A major seventh has no place beside a suspended fourth.
    EXPECT_THAT(namesOf({C, F, G, B}), Not(Contains(StartsWith("C"))));
}

TEST(ChordRecognition, EveryNameSpellsTheNotesItWasFoundFor)
{
    // Each bit is one pitch class, and odd sets keep C in, which lands on the lowest string. C, E
    // and G are 1 + 16 + 128 = 145. Sets with more tones than strings are passed over.
    for (unsigned set = 1; set < 1U << 12; set += 2) {
        if (std::popcount(set) > NbCordesDiagramme)
            continue;
        THauteursDiagramme pitches{fretsOf("xxxxxx").Valeurs};
        int string = NbCordesDiagramme;
        for (int note = 0; note < 12; ++note)
            if (set >> note & 1U)
                pitches[string--] = note;
        for (const TNomReconnu& name : ReconnaitreAccord(pitches, {})) {
            // The bass is added because it may lie outside the chord, and omitted tones are left
            // out, so the union must equal the set bit by bit.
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
    // Shapes read from string 6 but the result from string 1: 38 + 2, 33 + 2 and 28 + 0 sound,
    // while the frets on strings 5 and 6 do not, although the tuning lists pitches there.
    EXPECT_EQ(HauteursDuDoigte(fretsOf("33022x"), bass), (THauteursDiagramme{{-1, 40, 35, 28, -1, -1}}));
}

TEST(Fingering, ABeatsNotesAreTakenAsFarAsOneDiagramShowsThem)
{
    // A diagram spans five frets: from 7 it reaches 11, written b, and drops 12. The base stops at
    // 20 although the lowest note is at 22, so 24 fits and 25 does not.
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
    // Fret 2 lies below base 5, so the slide mutes it, while the marks inside go down by 4 to
    // where they were.
    ChangerCaseBase(diagram, 1);
    EXPECT_EQ(shapeOf(diagram), "0x3211");
}

TEST(UsedChords, HoldEachChordOnceAndAtMostSevenHundred)
{
    std::vector<TDiagrammeAccord> used;
    AjouterDiagrammeUtilise(used, {.Nom = "mine"});
    // Without a root the type does not count, so this equals the first; with root C below it does.
    AjouterDiagrammeUtilise(used, {.TypeAccord = Sept, .Nom = "mine"});
    EXPECT_EQ(used.size(), 1U);
    AjouterDiagrammeUtilise(used, {.Fondamentale = C, .Nom = "mine"});
    AjouterDiagrammeUtilise(used, {.Fondamentale = C, .TypeAccord = Sept, .Nom = "mine"});
    EXPECT_EQ(used.size(), 3U);

    used.resize(700);
    AjouterDiagrammeUtilise(used, {.Nom = "one too many"});
    EXPECT_EQ(used.size(), 700U);
}
