/*
 * Checks opening, saving, exporting and closing scores with real files in the temporary folder.
 * Each test registers the dialogs and messages it expects, in the order they will appear, and then
 * runs the action. Where nothing is registered, the action is expected to ask nothing. The results
 * are checked by reading the files back, and by the window title, the file name and the mark for
 * unsaved changes.
 */
#include "platform/Files.h"
#include "settings/uFichierConfig.h"
#include "settings/uFichiers.h"
#include "shell/Editor.h"
#include "shell/commands/uCommandesFichier.h"
#include "shell/startup/uDemarrage.h"
#include "support/Watchdog.h"
#include "widgets/DlgFichiers.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace fs = std::filesystem;
using enum TAction;

struct FileCommands : Editor {
    // The extension decides the format: a name of the older kind goes through the exporter, any
    // other is written in the current format.
    fs::path write(const std::string& name, std::string_view notation)
    {
        const fs::path path = folder / name;
        EXPECT_TRUE(EstAncienFichier(path) ? ExporterAncienFormat(path, scoreOf(notation), texts)
                                           : EcrireFichier(path, scoreOf(notation)));
        return path;
    }

    // Reads with settings of its own, so that looking at a file cannot alter those of the window
    // under test.
    std::string stored(const std::string& name)
    {
        cConfig scratch;
        return notationOf(LireFichier(folder / name, scratch, texts).Partition);
    }

    void open(const fs::path& path)
    {
        user.expectFileDialog("OpenDialog_FWT", path);
        run(Fichier_Ouvrir);
    }
};

TEST_F(FileCommands, TheFirstSaveAsksForANameAndTheNextOnesDoNot)
{
    score.Informations.Titre = "Blue/Grey: Live?";
    press("5");
    // Accepts the proposed name, made from the title with the slash, the colon and the question
    // mark each replaced by an underscore.
    user.expect("SaveDialog_FWT", [](QDialog& dialog) { dialog.accept(); });
    press("Ctrl+S");

    EXPECT_EQ(window.windowTitle(), "Fretwright 3.0 - Blue_Grey_ Live_.fw3");
    EXPECT_FALSE(enabled(Fichier_Enregistrer));

    // No dialog is registered here: the score has a file now, so it is written there directly.
    press("7 Ctrl+S");
    EXPECT_EQ(stored("Blue_Grey_ Live_.fw3"), "7/1");
}

TEST_F(FileCommands, SaveAsAsksBeforeReplacingAnotherFileOnly)
{
    write("other.fw3", "1/1");
    open(write("song.fw3", "2/1"));
    user.expectFileDialog("SaveDialog_FWT", folder / "song.fw3");
    run(Fichier_EnregistrerSous);

    // The name is typed without an extension, yet the question concerns other.fw3, so the
    // extension is added before the check. Saving song.fw3 onto itself asked nothing.
    user.expectFileDialog("SaveDialog_FWT", folder / "other").expectMessage("other.fw3 already exists", "BT_Non");
    run(Fichier_EnregistrerSous);

    EXPECT_EQ(stored("other.fw3"), "1/1");
    EXPECT_EQ(score.NomFichier(), "song.fw3");
}

TEST_F(FileCommands, AnOlderScoreNeverReplacesItsNamesakeUnasked)
{
    write("song.fw3", "1/1");
    open(write("song.fwt", "2/1"));
    // A score read from the older format counts as changed at once, because no file in the current
    // format holds it yet.
    EXPECT_TRUE(score.ChangementsNonEnregistres());

    user.expectMessage("song.fw3 already exists", "BT_Non");
    run(Fichier_Enregistrer);
    // Agreeing to save but refusing to overwrite leaves the score unsaved, so the window must stay
    // open.
    user.expectMessage("Save the changes to song.fw3?", "BT_Oui").expectMessage("already exists", "BT_Non");
    EXPECT_FALSE(window.close());
    EXPECT_EQ(stored("song.fw3"), "1/1");

    user.expectMessage("already exists", "BT_Oui");
    // One question covers both saves: after the first, song.fw3 is the score's own file and is
    // replaced without asking.
    press("Ctrl+S 9 Ctrl+S");
    EXPECT_EQ(stored("song.fw3"), "9/1");
}

TEST_F(FileCommands, AFailedSaveKeepsTheScoreAndTheWindow)
{
    fs::create_directory(folder / "gone");
    OuvrirFichier(window, write("gone/song.fw3", "2/1"));
    press("5");
    // With its folder gone the file can no longer be written, so the save requested on closing has
    // to fail.
    fs::remove_all(folder / "gone");

    user.expectMessage("Save the changes", "BT_Oui").expectMessage("cannot be written");
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(score.ChangementsNonEnregistres());
}

TEST_F(FileCommands, ADamagedFileLeavesANamelessScore)
{
    const fs::path path = write("song.fw3", "2/1");
    // Cuts the file to its first 100 bytes, so reading starts and then fails.
    fs::resize_file(path, 100);
    user.expectFileDialog("OpenDialog_FWT", path).expectMessage("damaged");
    run(Fichier_Ouvrir);

    EXPECT_EQ(window.windowTitle(), "Fretwright 3.0 - Untitled");
}

TEST_F(FileCommands, NewAsksAboutChangesThenAboutTheNewScore)
{
    press("5");
    // Cancelling keeps the score. Below, refusing to save goes on to the new one, and cancelling
    // its information dialog still leaves it empty.
    user.expectMessage("Save the changes to Untitled?", "BT_Annuler");
    run(Fichier_Nouveau);
    EXPECT_EQ(notationOf(score), "5/1");

    user.expectMessage("Save the changes", "BT_Non").expect("TFPartitionProprietes", "BT_Annuler");
    run(Fichier_Nouveau);
    EXPECT_EQ(notationOf(score), "_");
}

TEST_F(FileCommands, AScoreThatIsLeftBecomesARecentFile)
{
    auto& first = control<QAction>(window, "Fichier_Dernier1Ouvert1");
    EXPECT_FALSE(first.isVisible());
    open(write("R&B.fw3", "1/1"));
    open(write("second.fw3", "2/1"));
    // The ampersand of the name is doubled because Qt takes a single one as the mark of a shortcut
    // key. The other one makes the digit 1 the shortcut.
    EXPECT_EQ(first.text(), "&1  R&&B.fw3");

    first.trigger();
    EXPECT_EQ(notationOf(score), "1/1");

    // A recent file that has vanished is reported, and the current score stays in place.
    fs::remove(folder / "second.fw3");
    user.expectMessage("second.fw3 cannot be found");
    control<QAction>(window, "Fichier_Dernier1Ouvert2").trigger();
    EXPECT_EQ(notationOf(score), "1/1");
}

TEST_F(FileCommands, TheExportToThePreviousFormatLeavesTheScoreAsItIs)
{
    open(write("song.fw3", "2/1"));
    press("5");
    user.expect("SaveDialog_FW220", [](QDialog& dialog) { dialog.accept(); });
    run(Fichier_Export_FW220);

    // The export holds the unsaved 5, but the score keeps its own file name and still counts as
    // changed.
    EXPECT_EQ(stored("song.fwt"), "5/1");
    EXPECT_EQ(score.NomFichier(), "song.fw3");
    EXPECT_TRUE(score.ChangementsNonEnregistres());
}

TEST_F(FileCommands, TheCommandLineIsReadBeforeTheFolderChanges)
{
    fs::create_directory(folder / "songs");
    write("songs/my song.fw3", "2/1");
    fs::current_path(folder / "songs");
    config.RepertoireCourant = folder / "gone";

    // The two arguments are joined by a blank into one name. FichierDemande is evaluated first,
    // while songs is still the current folder. The configured folder does not exist, so the
    // program folder becomes the current one.
    PremiereActivation(window, FichierDemande(std::array{"my", "song.fw3"}));
    EXPECT_EQ(score.CheminFichier, folder / "songs/my song.fw3");
    EXPECT_EQ(fs::current_path(), folder);

    PremiereActivation(window, FichierDemande({}));
    user.expectMessage("The file nothing.fw3 cannot be found");
    PremiereActivation(window, FichierDemande(std::array{"/nowhere/nothing.fw3"}));
}

TEST_F(FileCommands, SettingsThatCannotBeWrittenAreReportedAndTheWindowCloses)
{
    // A directory standing where the settings file belongs makes writing it impossible.
    fs::create_directory(CheminConfig(folder));
    user.expectMessage("Unable to write to");
    EXPECT_TRUE(window.close());
}

TEST_F(FileCommands, EveryFileDialogKeepsAnsweringWhateverPathIsTyped)
{
    const Watchdog watchdog;
    const std::pair<TAction, QString> dialogs[] = {
        {Fichier_Ouvrir, "OpenDialog_FWT"},       {Fichier_EnregistrerSous, "SaveDialog_FWT"},
        {Fichier_Export_MIDI, "SaveDialog_MIDI"}, {Fichier_Export_FW220, "SaveDialog_FW220"},
        {Fichier_Import_MIDI, "OpenDialog_MIDI"},
    };
    for (const auto& [action, name] : dialogs) {
        user.expect(name, [](QDialog& dialog) {
            EXPECT_EQ(qobject_cast<QFileDialog*>(&dialog)->iconProvider(), IconesParNom()) << "it may read any file";
            auto& edit = control<QLineEdit>(dialog, "fileNameEdit");
            // The pieces add up in the field, so the second one completes /proc/kmsg, where a read
            // can block. The pause after each lets the dialog react to it.
            for (const char* typed : {"/proc/", "kmsg", "/dev/", "/sys/kernel/"}) {
                QTest::keyClicks(&edit, typed);
                QTest::qWait(50);
            }
            dialog.reject();
        });
        run(action);
    }
}
