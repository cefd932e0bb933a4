/*
 * Drives the chord dialog through its widgets and checks what it shows, strums, returns and leaves
 * in the settings. The helpers turn a list text, or a string and a row, into a mouse event at the
 * matching pixel. The fixture's edit() opens the dialog on the current beat, runs a test's steps
 * inside it, presses a closing button and stores the answer on that beat. Score, settings and
 * strummed keys belong to the fixture, so a second edit() in one test starts from what the first
 * one left.
 */
#include "editing/chords/DlgDiagramme.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "support/Fingerings.h"
#include "support/Scores.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The match is on the whole text and on case, so "C" does not find "C#". The text must be in the
// list, since at(0) has no fallback, and its line must be in view, as nothing here scrolls to it.
QPoint lineOf(const QListWidget& list, const QString& text)
{
    return list.visualItemRect(list.findItems(text, Qt::MatchCaseSensitive | Qt::MatchFixedString).at(0)).center();
}

// The click goes to the viewport because lineOf() gives viewport coordinates. A disabled list
// stops this helper only; the calling test goes on.
void choose(const QDialog& dialog, const QString& name, const QString& text)
{
    const auto& list = control<QListWidget>(dialog, name);
    ASSERT_TRUE(list.isEnabled()) << name.toStdString();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineOf(list, text));
}

/// A place of the big diagram; row 0 is above the grid.
QPoint place(int string, int row)
{
    // Strings run from 6 on the left to 1 on the right, 20 pixels apart: string 6 is at x 24,
    // string 1 at x 124. Row 3 is at y 83.
    return {24 + (6 - string) * 20, 23 + row * 20};
}

void touch(const QDialog& dialog, int string, int row)
{
    QTest::mouseClick(&control(dialog, "ImDiag"), Qt::LeftButton, {}, place(string, row));
}

// The event is sent directly, so it is handled before the call returns and carries the buttons
// held down, which a drag needs.
void moveMouse(QWidget& widget, QPoint to, Qt::MouseButtons buttons = {})
{
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(&widget, &move);
}

std::string nameIn(const QDialog& dialog)
{
    return control<QLineEdit>(dialog, "Ed_Accord").text().toStdString();
}

std::string label(const QDialog& dialog, const QString& name)
{
    return control<QLabel>(dialog, name).text().toStdString();
}

std::vector<std::string> namesOf(const std::vector<TDiagrammeAccord>& chords)
{
    std::vector<std::string> names;
    std::ranges::transform(chords, std::back_inserter(names), &TDiagrammeAccord::Nom);
    return names;
}

struct ChordDialog : testing::Test {
    /// Opens the dialog on the cursor's beat, takes the steps, presses the button and gives the beat the result.
    const TAnnexe<cDiagramme>& edit(const std::function<void(QDialog&)>& steps, const QString& button = "BT_OK",
                                    const std::vector<std::pair<QString, QString>>& messages = {})
    {
        // Dialog and messages must be queued before DemanderDiagramme, which returns only after
        // the dialog has closed.
        user.expect("TFDiagramme", [&](QDialog& dialog) {
            steps(dialog);
            click(dialog, button);
        });
        for (const auto& [text, answer] : messages)
            user.expectMessage(text, answer);
        const auto choice = DemanderDiagramme(nullptr, texts, config, score.PisteEnCours(), score.AccordEnCours(),
                                              {score.DiagrammesEnTete, score.DiagrammesUtilises},
                                              [this](const std::vector<int>& keys) { strums.push_back(keys); });
        // Two empty results differ: no choice leaves the beat alone, while a choice without a
        // diagram removes the chord the beat had.
        if (choice)
            score.Diagramme(choice->Diagramme, DynamiqueParDefaut);
        if (choice && choice->Diagramme) {
            // Assainir works on a copy, so the comparison shows whether it would alter a chord the
            // dialog has just produced.
            TDiagrammeAccord reread = *choice->Diagramme;
            reread.Assainir();
            EXPECT_TRUE(reread == *choice->Diagramme) << "a file would not give this chord back";
        }
        return score.AccordEnCours().Diagramme;
    }

    User user;
    const cTextes texts;
    cConfig config;
    cPartition score = scoreOf("_");
    std::vector<std::vector<int>> strums;
};

} // namespace

TEST_F(ChordDialog, ANameGivesFingeringsWhichAreStrummedAsTheyAreChosen)
{
    score.PisteEnCours().Capo = 2;
    const auto& diagram = edit([&](QDialog& dialog) {
        EXPECT_FALSE(control(dialog, "Typ").isEnabled());
        choose(dialog, "Fondamentale", "C");
        EXPECT_EQ(label(dialog, "NbComb"), "1/15");
        // The open C shape sounds 48, 52, 55, 60, 64; the capo at 2 raises each key by two.
        EXPECT_THAT(strums, ElementsAre(ElementsAre(50, 54, 57, 62, 66)));
        // Cells are 41 pixels wide, so x 102 falls in the third one.
        QTest::mouseClick(&control(dialog, "ImListeDiag"), Qt::LeftButton, {}, {2 * 41 + 20, 20});
        EXPECT_EQ(label(dialog, "NbComb"), "3/15");
        QTest::keyClick(&control(dialog, "ScrollSol"), Qt::Key_Right);
    });

    ASSERT_TRUE(diagram);
    EXPECT_EQ(shapeOf(diagram->Accord), "x35553");
    EXPECT_EQ(std::tuple(diagram->Accord.Nom, diagram->Accord.Fondamentale, diagram->Accord.NbBarres),
              std::tuple("C", 0, 1));
    // One strum each for the name, the clicked cell and the arrow key.
    EXPECT_EQ(strums.size(), 3U);
    EXPECT_THAT(namesOf(score.DiagrammesUtilises), ElementsAre("C"));
}

TEST_F(ChordDialog, TheNameControlsCorrectEachOtherAndComeBackAsTheyWereLeft)
{
    // The chord is copied because edit() returns a reference into the score, which the second
    // edit() below writes again.
    const TDiagrammeAccord first = edit([&](QDialog& dialog) {
                                       choose(dialog, "Fondamentale", "A#");
                                       choose(dialog, "Typ", "6");
                                       choose(dialog, "NeufOnzeTreize", "9");
                                       click(dialog, "Add");
                                       click(dialog, "BT_Bemol");
                                       EXPECT_EQ(nameIn(dialog), "Bb6add9");
                                       EXPECT_EQ(label(dialog, "Lab7") + label(dialog, "Note7"), "6'G");

                                       choose(dialog, "Typ", "m");
                                       choose(dialog, "NeufOnzeTreize", "13");
                                       // This second press switches Add off again, hence "m13"
                                       // without "add" in the name below.
                                       click(dialog, "Add");
                                       EXPECT_TRUE(control(dialog, "LabOmissions").isVisible());
                                       // A thirteenth chord has seven notes for six strings, so no
                                       // fingering is counted until some are left out.
                                       EXPECT_EQ(label(dialog, "NbComb"), "");
                                       click(dialog, "C5");
                                       click(dialog, "C11");
                                       EXPECT_FALSE(control(dialog, "LabOmissions").isVisible());

                                       QTest::keyClick(&control(dialog, "Renversement"), Qt::Key_Down);
                                       // The first inversion puts the minor third, Db, in the
                                       // bass. The next key moves the bass to D, which is not a
                                       // note of Bbm13, so no inversion stays selected.
                                       EXPECT_EQ(control<QComboBox>(dialog, "Basse").currentText(), "Db");
                                       QTest::keyClick(&control(dialog, "Basse"), Qt::Key_Down);
                                       EXPECT_EQ(nameIn(dialog), "Bbm13/D");
                                       EXPECT_EQ(control<QComboBox>(dialog, "Renversement").currentIndex(), -1);
                                   })->Accord;

    // The places stand for 1, 3, 5, 7, 9, 11 and 13, so the third and sixth are the omitted fifth
    // and eleventh.
    EXPECT_EQ(first.Omis, (TTableau<bool, 7>{{false, false, true, false, false, true, false}}));
    EXPECT_TRUE(edit([](QDialog&) {})->Accord == first);
    // Storing the same chord twice must not list it twice.
    EXPECT_EQ(score.DiagrammesUtilises.size(), 1U);
}

TEST_F(ChordDialog, TheLastOfThreeHundredFingeringsCanBeSeenAndClicked)
{
    edit(
        [&](QDialog& dialog) {
            choose(dialog, "Fondamentale", "E");
            choose(dialog, "Typ", "m7");
            click(dialog, "Tout");
            QTest::keyClick(&control(dialog, "ScrollSol"), Qt::Key_End);
            QWidget& grid = control(dialog, "ImListeDiag");
            // The click lands in the first cell of the bottom row, which is fingering 297; 298 to
            // 300 follow it on that row.
            QTest::mouseClick(&grid, Qt::LeftButton, {}, {20, grid.height() - 15});
            EXPECT_EQ(label(dialog, "NbComb"), "297/300");
            click(dialog, "BoutonSon");
        },
        "BT_Annuler");

    EXPECT_FALSE(score.AccordEnCours().Diagramme);
    // Cancelling drops the chord but keeps the display and sound settings.
    EXPECT_EQ(config.DiagSimpleMoyenTout, 2);
    EXPECT_FALSE(config.EcouterDiagramme);
}

TEST_F(ChordDialog, ABeatsNotesAreNamedAndAShapeChangedByHandIsNamedAnew)
{
    score = scoreOf("0/5+2/4+2/3+1/2+0/1");
    const auto& diagram = edit([&](QDialog& dialog) {
        EXPECT_EQ(nameIn(dialog), "Am");
        touch(dialog, 1, 0);
        EXPECT_EQ(nameIn(dialog), "");
        touch(dialog, 5, 0);
        QWidget& big = control(dialog, "ImDiag");
        // The drag from string 4 to string 1 draws a barre on row 3. Its first move stays within
        // the starting place, so the barre must survive a move that changes no string.
        QTest::mousePress(&big, Qt::LeftButton, {}, place(4, 3));
        for (const QPoint to : {place(4, 3) + QPoint(2, 0), place(3, 3), place(2, 3), place(1, 3)})
            moveMouse(big, to, Qt::LeftButton);
        QTest::mouseRelease(&big, Qt::LeftButton);
        // The shape moves with the base fret: row 3 is fret 3 from base 1 and fret 5 from base 3.
        control<QScrollBar>(dialog, "ScrollFret").setValue(3);
        choose(dialog, "DifferentsNoms", "Am7");
    });

    EXPECT_EQ(shapeOf(diagram->Accord), "xx5555");
    const TDiagrammeAccord& chord = diagram->Accord;
    // Fret 5 on the top four strings gives G, C, E, A. The lowest is G, hence bass 7 counting from
    // C as 0.
    EXPECT_EQ(std::tuple(chord.Nom, chord.Basse, chord.CaseBase, chord.BarreCase[1]), std::tuple("Am7", 7, 3, 5));
}

TEST_F(ChordDialog, WithoutTheDiagramOnlyANameIsKept)
{
    const auto& diagram = edit([](QDialog& dialog) {
        choose(dialog, "Fondamentale", "G");
        click(dialog, "AddDiag");
    });
    // Only the name is stored; the other fields, root and type included, keep their defaults.
    EXPECT_TRUE(diagram->Accord == TDiagrammeAccord{.Nom = "G"});
    EXPECT_FALSE(config.AddDiag);

    // AddDiag is still off from the first call, so once the name is cleared the touched fret alone
    // gives no diagram, and the G stored before is removed.
    EXPECT_FALSE(edit([](QDialog& dialog) {
        click(dialog, "BT_Clear");
        touch(dialog, 3, 2);
    }));
}

TEST_F(ChordDialog, StringsTheTrackLacksAreNeitherTouchedNorSoundedNorStored)
{
    // Four strings are in use, tuned 43, 38, 33, 28 from string 1; the last two values belong to
    // strings the track lacks.
    score = scoreOf("_", {.NbCordes = 4, .Accordage = {{43, 38, 33, 28, 45, 40}}});
    config.BibliothequeAccords = {{.Nom = "G", .Frettes = fretsOf("3x0003")}};
    const auto& diagram = edit([](QDialog& dialog) {
        choose(dialog, "Librairie", "G");
        touch(dialog, 5, 2);
    });
    // A single strum shows that touching string 5 did nothing. Key 46 is string 1 at fret 3, and
    // the fret 3 on string 6 is neither heard nor stored.
    EXPECT_THAT(strums, ElementsAre(ElementsAre(28, 33, 38, 46)));
    EXPECT_EQ(shapeOf(diagram->Accord), "xx0003");
}

TEST_F(ChordDialog, AListIsAddedToReorderedUpdatedAndEmptied)
{
    score.DiagrammesEnTete.resize(50);
    config.BibliothequeAccords = {{.Nom = "old"}};
    const auto steps = [&](QDialog& dialog) {
        // Nothing is chosen yet. The six presses raise only the first four messages queued below.
        for (const char* refused : {"Add_Print", "Suppr_Used", "Add_Lib", "Suppr_Lib", "MAJ_Lib", "Bas_Lib"})
            click(dialog, refused);
        choose(dialog, "Fondamentale", "D");
        // The last press finds the chord already at the top of the two entries and must leave it
        // there.
        for (const char* button : {"Add_Print", "Add_Lib", "Bas_Lib", "Haut_Lib", "Haut_Lib"})
            click(dialog, button);
        choose(dialog, "Typ", "7");
        click(dialog, "MAJ_Lib");
        EXPECT_THAT(namesOf(config.BibliothequeAccords), ElementsAre("D7", "old"));
        EXPECT_EQ(config.BibliothequeAccords[0].TypeAccord, TTypeAccord::Sept);

        // The first press is answered no and keeps D7, the second yes. The entry left, "old", is
        // then loaded, so the third press deletes it without a new selection.
        click(dialog, "Suppr_Lib");
        click(dialog, "Suppr_Lib");
        EXPECT_EQ(nameIn(dialog), "old");
        click(dialog, "Suppr_Lib");
        EXPECT_EQ(nameIn(dialog), "");
    };
    edit(steps, "BT_Annuler",
         {{"a name", "BT_OK"},
          {"to delete", "BT_OK"},
          {"to replace", "BT_OK"},
          {"to move", "BT_OK"},
          {"chord D7?", "BT_Non"},
          {"chord D7?", "BT_Oui"},
          {"chord old?", "BT_Oui"}});

    // Library changes hold although the dialog was cancelled.
    EXPECT_TRUE(config.BibliothequeAccords.empty());
    EXPECT_EQ(score.DiagrammesEnTete.size(), 50U);
}

TEST_F(ChordDialog, ADamagedRecordShowsBesideItsLineAndLoads)
{
    TDiagrammeAccord damaged{.Fondamentale = 3, .TypeAccord = TTypeAccord{99}, .Basse = 40, .Nom = "odd"};
    damaged.CaseBase = 900;
    damaged.Frettes = {{127, 2, -7, 21, 0, 500}};
    damaged.NbBarres = 9;
    // Out-of-range values are brought into line first, as the dialog has to draw this record.
    damaged.Assainir();
    config.BibliothequeAccords = {damaged};

    edit([](QDialog& dialog) {
        auto& library = control<QListWidget>(dialog, "Librairie");
        const QWidget& popup = control(dialog, "PanelImagePopup");
        moveMouse(*library.viewport(), lineOf(library, "odd"));
        EXPECT_TRUE(popup.isVisible());
        // The popup's right edge touches the left edge of the list.
        EXPECT_EQ(popup.geometry().right() + 1, library.mapTo(&dialog, QPoint()).x());
        choose(dialog, "Librairie", "odd");
        // Painting at once makes the repaired chord go through the drawing code before the next
        // step.
        dialog.repaint();
        // Forty pixels lower is past the only entry, so the popup must hide.
        moveMouse(*library.viewport(), lineOf(library, "odd") + QPoint(0, 40));
        EXPECT_FALSE(popup.isVisible());
        control<QScrollBar>(dialog, "ScrollFret").setValue(1);
    });
}
