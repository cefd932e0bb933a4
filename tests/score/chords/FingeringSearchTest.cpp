/*
 * Checks the search for playable chord shapes against worked examples, its limits and a
 * brute-force model. PlainSearch runs through base frets and bass strings, combines the wanted
 * frets of the remaining strings and judges each finished shape. The search must give the same
 * shapes in the same order, so the loops of the model matter as much as its rules.
 */
#include "score/chords/uNotesAccord.h"
#include "score/chords/uRechercheDiagrammes.h"
#include "support/Fingerings.h"

#include <gmock/gmock.h>

namespace {

using enum TNiveauRecherche;
using enum TTypeAccord;

TDemandeDiagrammes request(const TFormuleAccord& formula, int bass, TNiveauRecherche level = Moyen,
                           const TOmissions& left = {})
{
    return {NotesGardees(CalculerNotesAccord(formula).Degres, left), bass, formula.TypeAccord == Quinte, level};
}

std::vector<std::string> shapesOf(const TListe<TDiagrammeAccord>& diagrams)
{
    std::vector<std::string> shapes;
    for (const TDiagrammeAccord& diagram : diagrams)
        shapes.push_back(shapeOf(diagram));
    return shapes;
}

/// The search done the slow and obvious way: every combination is made, then judged.
struct PlainSearch {
    const TDemandeDiagrammes& wanted;
    const TReglagesPiste& track;
    // The base fret p, the bass string b and the options are set by run() before the checks read
    // them, so passes() and playable() mean nothing on their own.
    int p = 0, b = 0;
    TTableau<std::vector<int>, 6> options;
    TListe<TDiagrammeAccord> found;

    // Counts frets from the nut on each string, which does not hold for a banjo's short string;
    // that one has its own test.
    int pitch(int string, int fret) const { return track.Accordage[string] + fret; }

    bool playable(TDiagrammeAccord d) const
    {
        d.CalculerBarres();
        const auto& f = d.Frettes;
        // Each barre costs one finger, and strings lying on it are taken off again: x35553 has one
        // barre at 3 and five fretted strings, two of them on it, so 1 + 5 - 2 = 4. The counters
        // cover five frets, so a fret above 0 must lie from p to p + 4.
        int count[5] = {}, fingers = d.NbBarres, low = 99, high = 0;
        for (int s = 1; s <= 6; ++s) {
            if (s < b && f[s] >= 0 && f[s + 1] >= 0 && pitch(s, f[s]) == pitch(s + 1, f[s + 1]))
                return false;
            if (f[s] <= 0)
                continue;
            ++count[f[s] - p];
            ++fingers;
            low = std::min(low, f[s]);
            high = std::max(high, f[s]);
            for (int i = 1; i <= d.NbBarres; ++i)
                fingers -= s <= d.BarreFin[i] && f[s] == d.BarreCase[i];
        }
        // Four fingers may not stretch from the first to the fifth fret if there is a barre or a
        // third string on those two frets.
        if (fingers > 4 || (fingers == 4 && count[0] && count[4] && (count[0] + count[4] > 2 || d.NbBarres)))
            return false;
        // The two strings after the bass must be fretted; the bass may be open while they stay
        // within fret 3. Above base 1 some string must be on the base fret, or the shape would
        // come again from another base.
        if (wanted.PowerChord)
            return f[b - 1] > 0 && f[b - 2] > 0 && (f[b] > 0 || (f[b - 1] <= 3 && f[b - 2] <= 3)) &&
                   pitch(b, f[b]) % 12 != pitch(b - 1, f[b - 1]) % 12 && (p < 2 || count[0]);
        const int span = high ? high - low + 1 : 0;
        // A shape within the first five frets belongs to base 1, so bases 2 to 5 refuse one that
        // stays below fret 6. Frets 3 to 5 span 5 - 3 + 1 = 3, the limit of Simple.
        return !(p > 1 && p < 6 && high < 6) && span <= (wanted.Niveau == Simple ? 3 : wanted.Niveau == Moyen ? 4 : 5);
    }

    bool passes(const TDiagrammeAccord& d) const
    {
        const auto& f = d.Frettes;
        const auto silent = std::ranges::count(f, -1);
        for (const int tone : wanted.Notes) {
            bool sounds = false;
            for (int s = 1; s <= 6; ++s)
                sounds = sounds || (f[s] >= 0 && pitch(s, f[s]) % 12 == tone);
            if (!sounds)
                return false;
        }
        if (wanted.PowerChord)
            return silent == 3 && playable(d);
        // Above base 1, a shape with nothing on its base fret is left to a higher base, except at
        // 20, the last one.
        if (silent > 2 || (p != 1 && p != 20 && !std::ranges::count(f, p)) || !playable(d))
            return false;
        for (int s = 1; s < b; ++s) {
            if (wanted.Niveau != Tout && ((f[s] < 0 && s > 1 && f[s - 1] >= 0) || (p > 5 && f[s] == 0)))
                return false;
            TDiagrammeAccord variant = d;
            // Refuses a shape with a muted string that could sound a wanted tone and still be
            // playable, so the fuller shape stays.
            for (const int fret : options[s])
                if (variant.Frettes[s] = fret; f[s] < 0 && fret >= 0 && playable(variant))
                    return false;
        }
        return true;
    }

    void combine(TDiagrammeAccord d, int string)
    {
        if (string > 0) {
            for (const int fret : options[string]) {
                d.Frettes[string] = fret;
                combine(d, string - 1);
            }
        } else if (found.Nombre() < 300 && passes(d)) {
            found.Ajouter(d).CalculerBarres();
        }
    }

    TListe<TDiagrammeAccord> run()
    {
        for (p = 1; p <= 20; ++p) {
            for (int s = 1; s <= std::min(6, track.NbCordes); ++s) {
                // Muted comes first, then rising frets; this order decides the order of the shapes
                // found, and which ones fall within the limit of 300.
                options[s] = {-1};
                for (const int fret : {0, p, p + 1, p + 2, p + 3, p + 4})
                    if (std::ranges::count(wanted.Notes, pitch(s, fret) % 12))
                        options[s].push_back(fret);
            }
            for (b = std::min(6, track.NbCordes); b >= 4; --b)
                for (const int fret : {0, p, p + 1, p + 2, p + 3}) {
                    TDiagrammeAccord d{.CaseBase = p};
                    d.Frettes[b] = fret;
                    if (pitch(b, fret) % 12 == wanted.Basse && !(wanted.PowerChord && fret == 0 && p >= 2))
                        combine(d, b - 1);
                }
        }
        return found;
    }
};

} // namespace

TEST(FingeringSearch, TheWorkedExamplesComeOutInOrder)
{
    constexpr int C = 0, E = 4, G = 7, A = 9, AnyNumber = -1;
    const struct {
        TFormuleAccord formula;
        int bass, count;
        std::vector<std::string> first;
    } examples[] = {
        {{C}, C, 15, {"x32010", "x32013", "x32053", "x35553"}},
        {{G}, G, AnyNumber, {"320003"}},
        {{A, Mineur}, A, AnyNumber, {"x02210"}},
        {{E, Quinte}, E, AnyNumber, {"022xxx"}},
    };
    for (const auto& [formula, bass, count, first] : examples) {
        std::vector<std::string> shapes = shapesOf(ChercherDiagrammes(request(formula, bass), {}));
        if (count != AnyNumber) {
            EXPECT_EQ(std::ssize(shapes), count) << first.front();
        }
        shapes.resize(std::min(shapes.size(), first.size()));
        EXPECT_EQ(shapes, first);
    }

    // Index 4 is the fourth shape, x35553, as the list counts from 1.
    const TDiagrammeAccord barred = ChercherDiagrammes(request({C}, C), {})[4];
    EXPECT_EQ(
        std::tuple(barred.CaseBase, barred.NbBarres, barred.BarreCase[1], barred.BarreDebut[1], barred.BarreFin[1]),
        std::tuple(1, 1, 3, 1, 5));
}

TEST(FingeringSearch, TakesTwoToSixTonesAndGivesAtMostThreeHundredShapes)
{
    EXPECT_TRUE(ChercherDiagrammes({{4}, 4}, {}).EstVide());
    // A minor thirteenth has seven tones, one more than there are strings.
    EXPECT_TRUE(ChercherDiagrammes(request({0, Mineur, TExtension::Treize}, 0), {}).EstVide());
    EXPECT_EQ(ChercherDiagrammes(request({4, MineurSept}, 4, Tout), {}).Nombre(), 300);
}

TEST(FingeringSearch, AgreesWithThePlainEnumeration)
{
    const TReglagesPiste tracks[] = {
        {},
        {.Accordage = {{62, 57, 55, 50, 45, 38}}},
        {.NbCordes = 7, .Accordage = {{64, 59, 55, 50, 45, 40, 35}}},
        {.NbCordes = 5, .Accordage = {{43, 38, 33, 28, 23, 40}}},
        {.NbCordes = 4, .Accordage = {{76, 69, 62, 55, 45, 40}}},
    };
    int turn = 0, withShapes = 0;
    for (const TReglagesPiste& track : tracks)
        for (int type = 0; type < NbTypesAccord; ++type)
            for (const TNiveauRecherche level : {Simple, Moyen, Tout}) {
                // Five and twelve share no factor, so the root takes all twelve values in twelve
                // turns, starting 5, 10, 3.
                const int root = ++turn * 5 % 12;
                const TExtension extension = turn % 4 == 0 ? static_cast<TExtension>(turn / 4 % 3) : TExtension::Aucune;
                const int bass = turn % 7 < 5 ? root : turn % 12;
                // Now and then without its fifth, as guitarists often play a seventh or a ninth.
                const TOmissions left{{false, false, turn % 5 == 2}};
                const auto wanted = request({root, static_cast<TTypeAccord>(type), extension}, bass, level, left);

                TListe<TDiagrammeAccord> found = ChercherDiagrammes(wanted, track);
                // What the search finds must also come back unchanged from a file.
                std::ranges::for_each(found, &TDiagrammeAccord::Assainir);
                const auto expected = PlainSearch{wanted, track}.run();
                ASSERT_EQ(shapesOf(found), shapesOf(expected)) << "turn " << turn;
                ASSERT_TRUE(found == expected) << "turn " << turn;
                withShapes += !found.EstVide();
            }
    // Most chords can be played: the agreement is not that of two empty lists.
    EXPECT_GT(withShapes, turn * 2 / 3);
}

TEST(FingeringSearch, ABanjosShortStringStartsAtTheFifthFret)
{
    // String 5 is the last of the track, so when it sounds it must give the bass A: 67 + 7 - 5 =
    // 69, and an octave higher at 19. Counted from the nut, the frets would be 2 and 14.
    const TReglagesPiste banjo{.NbCordes = 5, .Accordage = {{62, 59, 55, 50, 67}}, .Banjo = true};
    std::set<int> frets;
    for (const TDiagrammeAccord& diagram : ChercherDiagrammes(request({9}, 9, Tout), banjo))
        frets.insert(diagram.Frettes[5]);
    EXPECT_THAT(frets, testing::ElementsAre(CordeMuette, 7, 19));
}
