/*
 * Runs a cAffichage in a real window and checks its layout, painting, scrolling and hit testing
 * against one another. The fixture observes the score and forwards each change to the view along
 * with the playing flag, so a test edits the score and then reads the window back. Elements are
 * located by colour: a test gives the one it looks for a colour of its own, applies the settings,
 * and takes the box around the matching pixels. Random positions and edits come from one generator
 * kept in the fixture.
 */
#include "display/screen/uAffichage.h"

#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "support/Scores.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace {

struct ScoreView : testing::Test, cObservateurPartition {
    ScoreView()
    {
        score.Observer(this);
        view.resize(600, 480);
        view.show();
        // The pictures are grabbed from the screen, so the window has to be up before a test
        // begins.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The flag is read when the score announces a change, so setting it has no effect on the view
    // until the next one.
    void PartitionChangee(TChangement change) override { view.Rafraichir(change, playing); }

    /// What the repaints so far have left in the window.
    QImage onScreen()
    {
        // Pending paint events run first. Grabbing from the screen, not rendering the widget anew,
        // keeps any stale pixels that a partial repaint failed to cover.
        QCoreApplication::processEvents();
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .copy(view.viewport()->geometry())
            .convertToFormat(QImage::Format_RGB32);
    }

    QImage paintedAfresh()
    {
        // Marks the whole viewport as dirty, which makes the next picture a reference free of
        // leftovers.
        view.viewport()->update();
        return onScreen();
    }

    /// The box around the pixels of a colour.
    QRect extentOf(const QColor& colour)
    {
        const QImage picture = paintedAfresh();
        QRect extent;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == colour.rgb())
                    extent |= QRect(x, y, 1, 1);
        // Only exact matches count, not blended shades. Without a match the box stays empty, which
        // tests use to tell that something isn't drawn.
        return extent;
    }

    // Both bounds are included, so an index into an array needs its size less one.
    int pick(int first, int last) { return std::uniform_int_distribution(first, last)(random); }

    TPositionCurseur anywhere()
    {
        // The ranges overshoot on purpose: a beat 8 or string 7 that the bar or track lacks is
        // brought back by Borner.
        return score.Borner({pick(1, 3), pick(1, score.NbMesures()), pick(1, 8), pick(1, 7)});
    }

    void editAtRandom()
    {
        const std::function<void()> edits[] = {
            [&] { score.SaisirFrette(pick(0, 9), TDynamique::f); },
            [&] { score.NoteLiee(); },
            [&] { score.NoteMorte(); },
            [&] { score.SupprimerAccord(); },
            [&] { score.CopierAccordEnFin(); },
            [&] { score.ChangerDuree(TCibleDuree::Accord, Durees[pick(0, 6)]); },
            [&] { score.ChangerTriolet(Triolets[pick(0, 3)]); },
            [&] { score.BasculerRenvoiDebut(); },
            [&] { score.ChangerRenvoiFin(pick(0, 2)); },
            [&] { score.ChangerRepetition(pick(0, 2)); },
            [&] { score.Deplacer(TCible::Accord, TSens::Suivant); },
            [&] { score.Deplacer(TCible::Accord, TSens::Dernier), score.Deplacer(TCible::Accord, TSens::Suivant); },
            [&] { score.Deplacer(TCible::Mesure, pick(0, 1) ? TSens::Precedent : TSens::Suivant); },
            [&] { score.AllerMesure(pick(1, score.NbMesures())); },
        };
        // Drawn about one time in ten, so that the common edits make up long runs between jumps,
        // changes of bar count and changes of mode.
        const std::function<void()> rareEdits[] = {
            [&] { score.RestaurerCurseur(anywhere()); },
            [&] { score.InsererMesure(); },
            [&] {
                score.CouperMesures({score.NbMesures(), score.NbMesures()});
            },
            [&] {
                score.ChangerSignature({pick(2, 7), 8}, false);
            },
            [&] { playing = !playing, score.Signaler(TChangement::Curseur); },
            [&] { view.DefinirEspacementRegulier(pick(0, 1)); },
        };
        (pick(0, 9) > 0 ? edits[pick(0, std::ssize(edits) - 1)] : rareEdits[pick(0, std::ssize(rareEdits) - 1)])();
    }

    /// Six, four and seven strings.
    static cPartition trio()
    {
        // Bars 5, 10 and 15 hold the single beat t/1:1; the other bars after the first hold four
        // beats, among them a two-digit fret and a rest.
        std::string bars = "0/1:1";
        for (int bar = 2; bar <= 16; ++bar)
            bars += bar % 5 == 0 ? " | t/1:1" : " | 12/2 0/3:8 3/4:8 r:2";
        cPartition band = scoreOf(bars);
        addTrack(band, bars, {.NbCordes = 4});
        addTrack(band, bars, {.NbCordes = 7});
        for (const int bar : {6, 11})
            band.MesurePiste(bar, 1).Accords.Premier().Diagramme.Assurer().Accord.Frettes = {{0, 1, 0, 2, 3, 0}};
        return band;
    }

    // The fixture is built anew for each test, so each starts from the same seed and a failing
    // step can be reached again.
    std::mt19937 random{7};
    bool playing = false;
    cConfig config;
    cTextes texts;
    // The view keeps company with score, settings and texts for its whole life, so these are
    // declared ahead of it; the scroll bar reference in turn needs the view.
    cPartition score = trio();
    cAffichage view{score, config, texts};
    QScrollBar& rows = *view.verticalScrollBar();
};

constexpr std::pair<bool, bool> pageAndMultitrack[] = {{true, false}, {true, true}, {false, false}, {false, true}};

} // namespace

TEST_F(ScoreView, AfterAnyEditLayoutAndWindowAreAsIfMadeFromScratch)
{
    for (const auto& [page, multitrack] : pageAndMultitrack) {
        // Wider strings lift the chords and texts into the system above.
        config.ParamEcran.EspLignes = multitrack ? 14 : 10;
        view.AppliquerParametres();
        view.DefinirModePage(page);
        view.DefinirMultipiste(multitrack);
        // One track in page mode gets 400 steps, the other three modes 50 each.
        for (int step = 0; step < (page && !multitrack ? 400 : 50); ++step) {
            // Starting over from the full score every 50 steps, step 0 included, keeps random cuts
            // and deletions from wearing it down.
            if (step % 50 == 0)
                score.Remplacer(trio());
            editAtRandom();
            // Built from the same score, settings and view state, so any difference comes from
            // what the view carried over between edits.
            const cMiseEnPage fresh(score, config.ParamEcran, view.Vue());
            ASSERT_TRUE(view.MiseEnPage().Mesures() == fresh.Mesures()) << "step " << step;
            // This has to be taken before paintedAfresh, whose full repaint would wipe out the
            // very leftovers being looked for.
            const QImage shown = onScreen();
            ASSERT_TRUE(shown == paintedAfresh()) << "step " << step;
        }
    }
}

TEST_F(ScoreView, AClickOnADrawnNoteFindsThatNote)
{
    TClicPartition found;
    QObject::connect(&view, &cAffichage::ClicPartition, [&](const TClicPartition& click) { found = click; });
    for (const auto& [page, multitrack] : pageAndMultitrack) {
        config.ParamEcran.EspLignes = multitrack ? 14 : 10;
        view.AppliquerParametres();
        view.DefinirModePage(page);
        view.DefinirMultipiste(multitrack);
        for (int step = 0; step < 15; ++step) {
            // The cursor's yellow box shows where the note is drawn, once the view has scrolled to it.
            score.RestaurerCurseur(anywhere());
            const QRect box = extentOf(Qt::yellow);
            // An empty box means that the view did not scroll to the cursor, and its centre would
            // be a meaningless place to click.
            ASSERT_FALSE(box.isEmpty());
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
            // Compared with the score's own cursor, because the score may have adjusted the random
            // position. Leaving the other members at their defaults also demands that the click
            // isn't reported as past the end.
            EXPECT_EQ(found, TClicPartition{score.Curseur()});
        }
    }
}

TEST_F(ScoreView, OnlyABarOfTheWrongLengthThatIsNotBeingWrittenIsMarked)
{
    config.ParamEcran.ColBadBar = CouleurBleue;
    view.AppliquerParametres();
    // Bar 1 is too short. The seven 4(7) beats must count as exactly one full bar, since no mark
    // is accepted on bar 2 below.
    score.Remplacer(scoreOf("0/1 | 0/1:4(7) 0/1:4(7) 0/1:4(7) 0/1:4(7) 0/1:4(7) 0/1:4(7) 0/1:4(7)"));
    EXPECT_TRUE(extentOf(Qt::blue).isEmpty());
    // Passed straight to the view while the fixture's flag stays false, so the next change from
    // the score ends the playing state again. While playing, no bar counts as being written, and
    // bar 1 gets its mark.
    view.Rafraichir(TChangement::Aucun, true);
    EXPECT_FALSE(extentOf(Qt::blue).isEmpty());
    score.AllerMesure(2);
    // QRect::contains is false for a null rectangle, so this requires a mark to exist as well as
    // to lie within bar 1.
    EXPECT_TRUE(QRect(0, 0, view.MiseEnPage().XFin(1), 145).contains(extentOf(Qt::blue)));
}

TEST_F(ScoreView, ADiagramStepsAsideForTheNumberOfAnEnding)
{
    config.ParamEcran.ColDiag = CouleurBleue;
    // Grey rhythm, notes and signature leave black to the ending's number, which the search below
    // relies on.
    config.ParamEcran.ColRythm = config.ParamEcran.FontNotes.Color = config.ParamEcran.FontSign.Color = CouleurGrise;
    view.AppliquerParametres();
    cPartition song = scoreOf("0/1:1 | 0/1:1");
    song.MesurePiste(2, 1).Accords.Premier().Diagramme.Assurer().Accord.Frettes = {{0, 1, 0, 2, 3, CordeMuette}};
    for (const int ending : {1, 3}) {
        song.Mesures[2].Repetition = ending;
        score.Remplacer(song);
        const int diagram = extentOf(Qt::blue).left();
        // The diagram keeps more than two pixels clear of the number, yet starts no further than 3
        // pixels right of its beat.
        EXPECT_LT(extentOf(Qt::black).right() + 2, diagram);
        EXPECT_LE(diagram, view.PointDe({1, 2, 1, 1}).x() + 3);
    }
}

TEST_F(ScoreView, ADiagramOverTheFirstLineIsSeenWholeHoweverHighTheStaffGrows)
{
    TClicPartition found;
    QObject::connect(&view, &cAffichage::ClicPartition, [&](const TClicPartition& click) { found = click; });
    config.ParamEcran.ColDiag = CouleurBleue;
    cPartition song = scoreOf("0/1:1 | 0/1:1");
    song.MesurePiste(1, 1).Accords.Premier().Diagramme.Assurer().Accord.Frettes = {{0, 1, 0, 2, 3, CordeMuette}};
    for (const TTailleDiagramme size : {TTailleDiagramme::Grand, TTailleDiagramme::Moyen, TTailleDiagramme::Petit}) {
        config.ParamEcran.TypeDiag = size;
        // Reset for each size: the first spacing, 10, sets the height that 14 and 20 must
        // reproduce, as a diagram's size follows TypeDiag and not the staff.
        int height = 0;
        for (const int spacing : {10, 14, 20}) {
            config.ParamEcran.EspLignes = spacing;
            view.AppliquerParametres();
            score.Remplacer(song);
            // Ink in row 0 would mean that the window's edge cuts the diagram off.
            const QRect diagram = extentOf(Qt::blue);
            // The crosses and rings over the nut are the diagram's top row.
            EXPECT_GT(diagram.top(), 0) << spacing;
            if (height == 0)
                height = diagram.height();
            EXPECT_EQ(diagram.height(), height) << spacing;
            const QRect cursor = extentOf(Qt::yellow);
            // The cursor's box is on string 1, so three spacings lower is string 4. This shows
            // that clicks follow the staff when the diagram pushes it down.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cursor.center() + QPoint(0, 3 * spacing));
            EXPECT_EQ(found.Position, (TPositionCurseur{1, 1, 1, 4})) << spacing;
        }
    }
}

TEST_F(ScoreView, TheEndlessLineCatchesUpWithADraggedThumb)
{
    view.DefinirModePage(false);
    QScrollBar& bar = *view.horizontalScrollBar();
    bar.setSliderDown(true);
    bar.setSliderPosition(100);
    // While the thumb is held, its position moves but the value lags behind; the view brings it up
    // to date a little later, hence the wait.
    EXPECT_EQ(bar.value(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == 100; }));
    bar.setSliderPosition(200);
    bar.setSliderDown(false);
    // Letting go applies the position at once, so no wait is needed here.
    EXPECT_EQ(bar.value(), 200);
}

TEST_F(ScoreView, ScrollsTheLeastWhileEditingAndTurnsThePageWhilePlaying)
{
    score.Remplacer(longScore(40));
    // Moves the cursor to the first bar of a line, counted from 1, and returns how many lines are
    // then scrolled off the top.
    const auto goToLine = [&](int line) {
        score.AllerMesure(view.MiseEnPage().Lignes()[line].Debut);
        return rows.value();
    };
    // Three systems fit.
    EXPECT_EQ(goToLine(3), 0);
    EXPECT_EQ(goToLine(4), 1);
    EXPECT_EQ(goToLine(1), 0);
    playing = true;
    EXPECT_EQ(goToLine(3), 0);
    EXPECT_EQ(goToLine(4), 3);
    config.TypeScrolling = TDefilement::ParPortee;
    EXPECT_EQ(goToLine(5), 4);

    view.BoutonGarderVisible().click();
    EXPECT_EQ(goToLine(9), 4);
    view.BoutonGarderVisible().click();
    EXPECT_EQ(rows.value(), 8);

    // The endless line jumps ahead while playing, and creeps while editing.
    view.DefinirModePage(false);
    score.AllerMesure(30);
    // Playing puts the cursor 70 pixels from the left edge, with the music to come on its right.
    // Editing stops as soon as it is 70 pixels inside the right edge.
    EXPECT_EQ(view.PointDe(score.Curseur()).x(), 70);
    playing = false;
    score.AllerMesure(35);
    EXPECT_EQ(view.PointDe(score.Curseur()).x(), view.viewport()->width() - 70);
}

TEST_F(ScoreView, TheEndlessLineOpensAtTheCursorThoughTheViewIsLeftWhereTheUserPutIt)
{
    // Switches off following, so that only the change of mode can bring the cursor into view.
    view.BoutonGarderVisible().click();
    score.AllerMesure(14);
    view.DefinirModePage(false);
    const int x = view.PointDe(score.Curseur()).x();
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(x >= 70 && x <= view.viewport()->width() - 70) << x;

    // Left alone, it stays where it was scrolled to.
    score.AllerMesure(1);
    // Bar 1 is at the very start, so following the cursor would have brought the value back to 0.
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
}

TEST_F(ScoreView, NoSettingOrScoreBreaksDrawingOrClicking)
{
    cPartition crowded = trio();
    crowded.Mesures[2].Signature() = {255, 1};
    crowded.Mesures[3].Signature() = {1, 255};
    TListe<cAccord>& beats = crowded.MesurePiste(1, 1).Accords;
    beats.Premier().Effets.Assurer().Vibrato = true;
    while (beats.Nombre() < MaxAccords - 1)
        beats.Ajouter(beats.Premier());
    // The rest takes the last free place, which fills the bar to MaxAccords.
    beats.Ajouter(cAccord::Silence(6, {TDuree::QCroche, false, 7}));
    score.Remplacer(crowded);

    constexpr int Huge = std::numeric_limits<int>::max();
    // Zero, negative, huge and not-a-number values, then margins wider than the window: layout has
    // to bound them itself before it divides or adds.
    const TParamEcran settings[] = {
        {.CoefEspAff = -5, .EspPortees = -43, .EspLignes = 0, .EpCroches = 0},
        {.CoefPImp = 1e9, .CoefEspAff = Huge, .EspPortees = Huge, .EspLignes = Huge, .EpCroches = Huge},
        {.CoefPImp = std::nan(""), .FontNotes = {.Size = Huge}, .MargeGaucheLignes = -Huge, .EspTexte = -Huge},
        {.MargeGaucheLignes = 999, .MargeDroiteLignes = Huge},
    };
    for (const TParamEcran& setting : settings) {
        config.ParamEcran = setting;
        view.AppliquerParametres();
        for (const auto& [page, multitrack] : pageAndMultitrack) {
            view.DefinirModePage(page);
            view.DefinirMultipiste(multitrack);
            // Bars 1 to 3 are the ones made extreme above.
            score.RestaurerCurseur({1, pick(1, 3), 100, 1});
            // The picture is not looked at; getting through the painting is the check.
            paintedAfresh();
            const TPositionCurseur found = view.MiseEnPage().Localiser({pick(0, 600), pick(0, 5000)}).Position;
            // Borner leaves a position alone only if it exists in the score, so any point, even
            // far below the window, must lead to a real one.
            EXPECT_EQ(found, score.Borner(found));
        }
    }
}

TEST_F(ScoreView, PaintsNothingOfAScoreThatShrankAndHasYetToSaySo)
{
    view.DefinirMultipiste(true);
    score.RestaurerCurseur({3, 16, 1, 1});
    {
        // Holds back the score's announcements until the end of the block. The view meanwhile
        // still has a layout of 3 tracks and 16 bars for a score reduced to one of each, and the
        // repaint forced by extentOf must cope with that.
        const cPartition::cAvisGroupe held(score);
        score.Remplacer(scoreOf("0/1"));
        EXPECT_TRUE(extentOf(Qt::yellow).isEmpty());
    }
    // The end of the block has let the announcement through, so the view has a new layout and
    // draws the cursor again.
    EXPECT_FALSE(extentOf(Qt::yellow).isEmpty());
}
