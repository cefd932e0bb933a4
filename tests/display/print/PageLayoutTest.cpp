/*
 * Checks where a page layout puts bars, beats, staves, the chord list and the selected area, in
 * millimetres, without printing anything. The tests build a score from a short text notation, lay
 * it out with cPagination, and compare the positions read back with sums worked out by hand.
 * Changes to a score come before the layout that is to show them is built. Bars, beats and pages
 * are counted from 1, while the lists of lines and of diagram rows are counted from 0.
 */
#include "display/print/uPagination.h"
#include "support/Scores.h"

#include <gmock/gmock.h>

using testing::DoubleNear;
using testing::Pointwise;

namespace {

/// With the default margins its lines run from 10 to 190.
constexpr QSizeF Paper(200, 290);

// The first bar is there before the loop and the count is lowered before it is compared, so
// quarterBars(3) adds two bars, and a count below 2 still gives one.
std::string quarterBars(int count)
{
    std::string notation = "0/1 0/1 0/1 0/1";
    while (--count > 0)
        notation += " | 0/1 0/1 0/1 0/1";
    return notation;
}

std::vector<double> beatsOf(const cPagination& layout, int bar)
{
    std::vector<double> beats;
    for (int beat = 1; beat <= layout.Piste.Cellules[bar].NbAccords(); ++beat)
        beats.push_back(layout.XImp(bar, beat));
    return beats;
}

// Pointwise also compares the lengths, so a beat too many or too few fails just as a wrong
// position does.
auto at(const std::vector<double>& positions)
{
    return Pointwise(DoubleNear(1e-6), positions);
}

const TDiagrammeAccord CMajor{.Nom = "C", .Frettes = {{0, 1, 0, 2, 3, CordeMuette}}};

} // namespace

TEST(PageLayout, AShortLastLineKeepsItsNaturalWidths)
{
    cPartition score = scoreOf("0/1 0/1 0/1 0/1 | 0/1 0/1:8 0/1:8 | 0/1:1");
    // The new numerator makes bar 2 show a time signature. Its first beat stands 2 of left margin,
    // 5, and 3.5 for the signature after the bar's start: 44.5 + 10.5 = 55.
    score.Mesures[2].Numerateur = score.Mesures[3].Numerateur = 2;
    score.Mesures[3].RenvoiDebut = true;
    score.Mesures[3].RenvoiFin = 1;
    const cPagination layout(score, {}, Paper);

    EXPECT_THAT(beatsOf(layout, 1), at({18.5, 24.5, 30.5, 36.5})); // 5 and 3.5 for the signature, then 6 a quarter
    EXPECT_DOUBLE_EQ(layout.Mesure(2).Debut, 44.5);
    EXPECT_THAT(beatsOf(layout, 2), at({55, 62.5, 67.5})); // the eighths' least width stretches the quarter too
    EXPECT_THAT(beatsOf(layout, 3), at({83}));
    EXPECT_DOUBLE_EQ(layout.Mesure(3).Fin, 95.5);
}

// Four bars take 34.5 + 33 + 33 + 31 = 131.5, less than 135, three quarters of the 180 available,
// so they end at 141.5. Five take 164.5 and are stretched to 190. Six leave the last bar alone on
// a second line, ending at 10 + 31 = 41; ten fill that line with 163, enough to be stretched.
TEST(PageLayout, LinesAreJustifiedUnlessTheLastFillsLessThanThreeQuarters)
{
    // The first bar takes 34.5, the last 31 and the others 33: five to a line.
    for (const auto& [bars, end] : {std::pair{4, 141.5}, {5, 190.0}, {6, 41.0}, {10, 190.0}}) {
        const cPartition score = scoreOf(quarterBars(bars));
        const cPagination layout(score, {}, Paper);
        EXPECT_NEAR(layout.Mesure(bars).Fin, end, 1e-6) << bars;
        EXPECT_EQ(layout.Lignes(1).front().Mesures, (TPlageMesures{1, std::min(bars, 5)}));
    }
}

TEST(PageLayout, ABarWiderThanTheLineIsCompressedOntoALineOfItsOwn)
{
    cPartition score = scoreOf("0/1 | 0/1:16 | 0/1");
    auto& beats = score.MesurePiste(2, 1).Accords;
    // The copy is made before the insertion, so the source is not a reference into the list that
    // is growing. The bar then has 64 sixteenths.
    beats.Inserer(1, 63, cAccord(beats[1]));
    const cPagination layout(score, {}, Paper);

    EXPECT_EQ(layout.Lignes(1).at(1).Mesures, (TPlageMesures{2, 2}));
    EXPECT_NEAR(layout.Mesure(2).Fin, 190, 1e-6);
}

// Sixty bars at five to a line make twelve lines, spread as 5, 6 and 1 over three pages. Lines are
// 43.75 apart, so a sixth one on page 1 would start at 62 + 5 * 43.75 = 280.75, already in the
// bottom margin.
TEST(PageLayout, StavesStartUnderTheHeaderAndBreakAboveTheFooter)
{
    cPartition score = scoreOf(quarterBars(60));
    const cPagination plain(score, {}, Paper);
    ASSERT_EQ(plain.NbPages(), 3);
    EXPECT_EQ(plain.Lignes(1).size(), 5U);
    EXPECT_DOUBLE_EQ(plain.Lignes(1)[0].YLigne, 62);
    EXPECT_DOUBLE_EQ(plain.Lignes(1)[1].YLigne, 105.75);
    EXPECT_DOUBLE_EQ(plain.Lignes(2)[0].YLigne, 25);
    EXPECT_EQ(plain.Lignes(2).size(), 6U);

    score.Pistes[1].Capo = 2;
    score.DiagrammesEnTete.assign(14, CMajor); // thirteen to a row
    // Counted from the 62 of the plain page: 8 more for the capo, 5 as half of the 4 + 6 given
    // here, 15 for the list and 40 / 3 for its second row.
    const cPagination full(score, {.Esp_Titre_Auteur_Prt = 4, .Esp_Auteur_Tab_Prt = 6}, Paper);
    EXPECT_NEAR(full.Lignes(1)[0].YLigne, 15 + 55 + 5 + 15 + 40.0 / 3, 1e-6);
}

TEST(PageLayout, MarginsAndAreaKeepTheirMillimetresUnderAnyScale)
{
    const cPartition score = scoreOf("0/1");
    const cPagination large(score, {.GlobalProportions_Prt = 10}, Paper);
    EXPECT_DOUBLE_EQ(large.Echelle, 1.5);
    EXPECT_NEAR(large.Zone().left() * 1.5, 10, 1e-6);
    EXPECT_NEAR(large.Zone().bottom() * 1.5, 280, 1e-6);

    // The area is centred: (200 - 90) / 2 = 55 and (290 - 90) / 2 = 100. Its frame stands 10
    // outside it at the sides and the bottom, and 15 above.
    const cPagination area(score, {.FullPage = false}, Paper);
    EXPECT_EQ(area.Zone(), QRectF(55, 100, 90, 90));
    EXPECT_EQ(area.Cadre(), QRectF(45, 85, 110, 115));
}

TEST(PageLayout, NothingIsPrintedOverSomethingElse)
{
    cPartition score = scoreOf("12/1:2 12/1:16(3) 14/1:16(3) 15/1:16(3)");
    score.DiagrammesEnTete = {CMajor};
    score.Mesures[1].Repetition = 1;
    score.Accord({}).Diagramme = cDiagramme{CMajor};
    score.Accord({}).Texte = cTexte{"Verse"};
    const cPagination layout(score, {}, Paper);
    const TLigneImp& line = layout.Lignes(1)[0];

    EXPECT_GT(layout.XImp(1, 3) - layout.XImp(1, 2), layout.Styles.Notes.Largeur("12"));
    // Heights count upwards from string 1, so the text has to stand over the diagram of its own
    // beat, and the ending over the text. YLigne counts down the page, which is why heights are
    // subtracted from it below.
    EXPECT_GT(line.Textes.at(0).Hauteur, 8.5 + 10 + 1);
    EXPECT_GT(layout.Mesure(1).PiedFinAlternative, line.Textes[0].Hauteur + 1);
    EXPECT_GT(line.YLigne - layout.Mesure(1).PiedFinAlternative - 4, layout.Diagrammes().Rangees.at(0).Base + 3);
}

TEST(PageLayout, SettingsThatLeaveNoRoomStillPutEveryBarOnThePaper)
{
    cPartition score = scoreOf(quarterBars(12));
    score.DiagrammesEnTete.assign(MaxDiagrammesEnTete, CMajor);
    const TZoneImpression hostile[] = {
        {.MargeGaucheLignes = 999, .MargeDroiteLignes = 999, .MargeHautePart = 999, .MargeBassePart = 999},
        {.FullPage = false, .Largeur_Prt = 0, .Hauteur_Prt = 0},
        {.FullPage = false, .Largeur_Prt = 999, .Hauteur_Prt = 999, .Center_Prt = false},
        {.FontNotes_Prt = {.Size = 512}, .GlobalProportions_Prt = 40, .ChordSize_Prt = 40, .CoefEspAff_Prt = 10},
        {.FontNotes_Prt = {.Size = 1}, .GlobalProportions_Prt = -40, .EspPortees_Prt = -40, .CoefEspAff_Prt = 0},
    };
    for (const TZoneImpression& settings : hostile) {
        const cPagination layout(score, settings, Paper);
        const QRectF paper = QRectF(QPointF(), layout.Page).adjusted(0, 0, 0.01, 0);
        int next = 1;
        for (int page = 1; page <= layout.NbPages(); ++page)
            for (const TLigneImp& line : layout.Lignes(page)) {
                // exchange hands back the bar expected here and stores the one after this line, so
                // a bar left out or repeated fails on the line where it happens.
                EXPECT_EQ(std::exchange(next, line.Mesures.Fin + 1), line.Mesures.Debut);
                EXPECT_TRUE(paper.contains({QPointF(layout.Mesure(line.Mesures.Debut).Debut, line.YLigne),
                                            QPointF(layout.Mesure(line.Mesures.Fin).Fin, line.YLigne + 20)}))
                    << "case " << &settings - hostile;
            }
        EXPECT_EQ(next, 13);
    }
}

TEST(PageLayout, TheUsualChordListStaysOnTheFirstPageWhereItWas)
{
    cPartition score = scoreOf(quarterBars(12));
    score.DiagrammesEnTete.assign(MaxDiagrammesEnTete, CMajor); // thirteen to a row
    const cPagination layout(score, {}, Paper);

    const auto& rows = layout.Diagrammes().Rangees;
    ASSERT_EQ(rows.size(), 4U);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(rows[row].Page, 1);
        EXPECT_NEAR(rows[row].Base, 15 + 42 + row * 40.0 / 3, 1e-6);
    }
    EXPECT_NEAR(layout.Lignes(1)[0].YLigne, 15 + 47 + 3 * 40.0 / 3 + 15, 1e-6);
}

TEST(PageLayout, TheChordListKeepsClearOfTheHeaderTheFooterAndTheStavesAtAnySize)
{
    cPartition score = scoreOf(quarterBars(30));
    score.Informations.Auteur = "A. Guitarist";
    score.DiagrammesEnTete.assign(MaxDiagrammesEnTete, CMajor);
    const TZoneImpression sizes[] = {
        {.GlobalProportions_Prt = 40},
        {.ChordSize_Prt = 40},
        {.ChordSize_Prt = 40, .Esp_Titre_Auteur_Prt = 40},
        {.ChordSize_Prt = -40},
        {.GlobalProportions_Prt = -40, .ChordSize_Prt = 40},
        {.FontNumPage_Prt = {.Size = 36}, .FontAccDiag_Prt = {.Size = 20}, .GlobalProportions_Prt = 40},
        {.MargeGaucheLignes = 999, .MargeDroiteLignes = 999, .MargeHautePart = 999, .MargeBassePart = 999},
        {.MargeHautePart = 0, .MargeBassePart = 0, .GlobalProportions_Prt = 40, .ChordSize_Prt = 40},
    };
    for (const TZoneImpression& settings : sizes) {
        const cPagination layout(score, settings, Paper);
        const TBlocDiagrammes& list = layout.Diagrammes();
        const double above = layout.Styles.HauteurDiagramme();
        const double below = layout.Styles.PasDiagramme / 4 + layout.Styles.NomDiagramme.Hauteur();
        const double footer = layout.Zone().bottom() - layout.Styles.NumPage.Hauteur();
        const auto& rows = list.Rangees;
        const std::string name = "case " + std::to_string(&settings - sizes);

        // Together the two checks demand the least number of rows that holds the list: with
        // thirteen to a row, four rows are enough and three are not.
        EXPECT_GE(static_cast<int>(rows.size()) * list.ParRangee, MaxDiagrammesEnTete) << name;
        EXPECT_LT(static_cast<int>(rows.size() - 1) * list.ParRangee, MaxDiagrammesEnTete) << name;
        // Under the author's line, whose box is 7 mm high, or at the top of the next page.
        if (rows[0].Page == 1) {
            EXPECT_GE(rows[0].Base - above, layout.Zone().top() + 27 + settings.Esp_Titre_Auteur_Prt / 2.0) << name;
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_GE(rows[row].Base - above, layout.Zone().top() - 1e-9) << name;
            EXPECT_LE(rows[row].Base + below, footer) << name << " row " << row;
            if (row > 0 && rows[row].Page == rows[row - 1].Page) {
                EXPECT_GE(rows[row].Base - above, rows[row - 1].Base + below - 1e-9) << name << " row " << row;
            }
        }
        // The staves start under the list, or on the next page.
        const auto& besideList = layout.Lignes(rows.back().Page);
        // When the list leaves no room on its last page, bar 1 has to open the next one.
        if (besideList.empty()) {
            EXPECT_EQ(layout.Lignes(rows.back().Page + 1).at(0).Mesures.Debut, 1) << name;
        } else {
            EXPECT_EQ(besideList[0].Mesures.Debut, 1) << name;
            EXPECT_GE(besideList[0].YLigne - 8, rows.back().Base + below) << name;
        }
        for (int page = 1; page <= layout.NbPages(); ++page)
            for (const TLigneImp& line : layout.Lignes(page))
                EXPECT_LE(line.YLigne + layout.HauteurPortee() + EspaceCordes + 4 + 1 + 3.5, footer) << name;
    }
}

TEST(PageLayout, TheFirstStaffKeepsClearOfAHeaderMovedDown)
{
    cPartition score = scoreOf(quarterBars(4));
    score.Informations.Auteur = "A. Guitarist";
    score.Accord({}).Diagramme = cDiagramme{CMajor};
    // The two spacings cancel out, 40 / 2 - 40 / 2, and alone would leave the staff at 62, where
    // the author's line now ends. The diagram needs 62 + 8.5 + 10.08 = 80.58 at least.
    const cPagination layout(score, {.Esp_Titre_Auteur_Prt = 40, .Esp_Auteur_Tab_Prt = -40}, Paper);

    // The author's line is 20 lower; the diagram's grid stands 8.5 above string 1, its marks 10.08 above that.
    EXPECT_GE(layout.Lignes(1)[0].YLigne - 8.5 - 10.08, 15 + 27 + 20);
}
