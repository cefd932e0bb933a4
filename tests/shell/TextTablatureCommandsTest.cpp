/*
 * Drives the text tablature import and export windows through their widgets, then checks the
 * score, the settings or the written file. Reactions to windows, file dialogs and messages are
 * queued on user first, and run then starts the command that meets them, so an expectation has to
 * stand before its run. Checks inside a reaction see the open window; those after run see what it
 * left behind.
 */
#include "platform/Files.h"
#include "shell/Editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

struct TextTablature : Editor {};

QPlainTextEdit& memo(const QDialog& dialog)
{
    return control<QPlainTextEdit>(dialog, "MemoASCII");
}

} // namespace

TEST_F(TextTablature, TabGoesAlongTheToolsThenIntoTheTextThenToTheButtons)
{
    const std::tuple<TAction, const char*, QStringList> windows[] = {
        {TAction::Fichier_Import_ASCII,
         "TFImportASCII",
         {"BT_Ouvrir", "BT_Imprimer", "TypeImport", "NbTirets", "MemoASCII", "BT_Importer", "BT_Annuler"}},
        {TAction::Fichier_Export_ASCII,
         "TFExportASCII",
         {"BT_Imprimer", "NbCol", "BT_Repaginer", "MemoASCII", "BT_Enregistrer", "BT_Annuler"}},
    };
    load("5/1");
    for (const auto& [action, name, expected] : windows) {
        // Capturing expected by reference works because run is called in the same pass of the
        // loop.
        user.expect(name, [&expected](QDialog& dialog) {
            QStringList order = tabOrder(dialog);
            // The order is a ring; it is read from the first tool.
            const auto first = order.indexOf(expected.front());
            // If the ring reads C D A B and A is the first tool, first is 2 and the result is A B
            // C D.
            order = order.mid(first) + order.mid(0, first);
            EXPECT_EQ(order.join(' ').toStdString(), expected.join(' ').toStdString());
            click(dialog, "BT_Annuler");
        });
        run(action);
    }
}

TEST_F(TextTablature, AFileIsLoadedAndImportedWithEnter)
{
    load("9/1");
    // Digits in one column form one beat: the 5 on the first line and the 0 on the sixth give
    // 5/1+0/6, and the 7 two columns on gives the next beat.
    ASSERT_TRUE(
        platform::writeFileSafely(folder / "riff.tab", "-5-7---\r\n-----\r\n-----\r\n-----\r\n-----\r\n-0----"));
    user.expect("TFImportASCII", [](QDialog& dialog) {
        click(dialog, "BT_Ouvrir");
        EXPECT_EQ(dialog.windowTitle(), "ASCII Tab Import - riff.tab");
        control<QComboBox>(dialog, "TypeImport").setCurrentIndex(3);
        EXPECT_FALSE(control(dialog, "NbTirets").isEnabled());
        // BT_Importer is not clicked: Return inside the text has to start the import.
        QTest::keyClick(&memo(dialog), Qt::Key_Return);
    });
    user.expectFileDialog("OpenDialog_ASCII", folder / "riff.tab");
    run(TAction::Fichier_Import_ASCII);

    EXPECT_EQ(notationOf(score), "5/1+0/6:8 7/1:8");
    EXPECT_TRUE(score.ChangementsNonEnregistres());
    EXPECT_EQ(config.NbTirets, 3);
}

TEST_F(TextTablature, ARefusedOrCancelledImportKeepsTheTrackAndTheChoices)
{
    load("9/1");
    user.expect("TFImportASCII", [](QDialog& dialog) {
        memo(dialog).setPlainText("--1----\n--2----");
        click(dialog, "BT_Importer");
    });
    user.expectMessage("as many lines as the track has strings");
    run(TAction::Fichier_Import_ASCII);
    user.expect("TFImportASCII", [](QDialog& dialog) {
        control<QComboBox>(dialog, "NbTirets").setCurrentText("2");
        click(dialog, "BT_Annuler");
    });
    run(TAction::Fichier_Import_ASCII);

    EXPECT_EQ(notationOf(score), "9/1");
    // Neither the refused import nor the 2 chosen before BT_Annuler reaches the settings.
    EXPECT_EQ(config.NbTirets, 1);
}

TEST_F(TextTablature, ANewWidthWaitsForItsButton)
{
    load("1/1:1 | 2/1:1 | 3/1:1");
    user.expect("TFExportASCII", [&](QDialog& dialog) {
        const int lines = memo(dialog).blockCount();
        type(dialog, "NbCol", "7");
        QTest::keyClick(&control<QLineEdit>(control(dialog, "NbCol"), {}), Qt::Key_Return);
        EXPECT_EQ(memo(dialog).blockCount(), lines);
        click(dialog, "BT_Repaginer");
        // The typed 7 is raised to 40, and config holds it while the window is still open.
        EXPECT_EQ(config.NbColASCII, 40);
        EXPECT_GT(memo(dialog).blockCount(), lines);
        type(dialog, "NbCol", "");
        click(dialog, "BT_Repaginer");
        click(dialog, "BT_Annuler");
    });
    run(TAction::Fichier_Export_ASCII);
    // The emptied field gave 80, which BT_Annuler did not undo.
    EXPECT_EQ(config.NbColASCII, 80);
}

TEST_F(TextTablature, TheExportStaysOpenUntilTheEditedTextIsWritten)
{
    score.Informations.Titre = "AC/Lead";
    // The link leads into a directory that does not exist, which makes the second attempt fail.
    std::filesystem::create_symlink("missing/file", folder / "nowhere.tab");
    user.expect("TFExportASCII", [](QDialog& dialog) {
        memo(dialog).setPlainText("Café\n--5--");
        // The three clicks meet the save dialogs queued below in order: one rejected, one that
        // fails, one that succeeds.
        for (int attempt = 1; attempt <= 3; ++attempt)
            click(dialog, "BT_Enregistrer");
    });
    user.expect("SaveDialog_ASCII", [](QDialog& dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, "fileNameEdit").text(), "AC_Lead.tab");
        dialog.reject();
    });
    user.expectFileDialog("SaveDialog_ASCII", folder / "nowhere.tab").expectMessage("Nothing was exported");
    user.expectFileDialog("SaveDialog_ASCII", folder / "song");
    run(TAction::Fichier_Export_ASCII);

    // The chosen name gained .tab, é is the single byte E9, and both lines end in CR LF.
    EXPECT_EQ(platform::readFile(folder / "song.tab"), "Caf\xE9\r\n--5--\r\n");
}
