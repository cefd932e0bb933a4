/*
 * Checks that accepting a chord diagram on an empty beat writes its notes and strums them once,
 * and that a diagram added to the score's heading counts as a change even when the dialog is
 * cancelled.
 */
#include "Editor.h"

#include <QListWidget>
#include <QTest>

namespace {

struct ChordCommand : Editor {
    static void chooseC(QDialog& dialog) { QTest::keyClick(&control(dialog, "Fondamentale"), Qt::Key_Home); }
};

} // namespace

TEST_F(ChordCommand, AnEmptyBeatTakesTheNotesWhichAreStrummedOnlyOnce)
{
    user.expect("TFDiagramme", [](QDialog& dialog) {
        chooseC(dialog);
        click(dialog, "BT_OK");
    });
    press("A");
    sound.advance(2000);

    EXPECT_EQ(notationOf(score), "0/1+1/2+0/3+2/4+3/5");
    // From string 5 to string 1, each note follows a third of a 500 ms beat after the last.
    EXPECT_EQ(sound.takeNotes(), "48@0 52@167 55@334 60@500 64@667");
    EXPECT_EQ(score.Tempo, 120);
    EXPECT_TRUE(checked(TAction::Accord_Diagramme));
}

TEST_F(ChordCommand, AChordPutOnTopIsWorthSavingEvenAfterCancel)
{
    score.Enregistree();
    user.expect("TFDiagramme", [](QDialog& dialog) {
        chooseC(dialog);
        click(dialog, "Add_Print");
        click(dialog, "BT_Annuler");
    });
    run(TAction::Accord_Diagramme);

    EXPECT_EQ(notationOf(score), "_");
    EXPECT_EQ(score.DiagrammesEnTete.size(), 1U);
    EXPECT_TRUE(score.ChangementsNonEnregistres());
}
