/*
 * Drives the score browser through the real main window, on score files written into a temporary
 * songs folder. The fixture also writes a settings file naming that folder, so the browser opens
 * there. Each test prepares its files, then calls browse, which registers a handler for the dialog
 * before the action opens it, waits until the list is filled, runs the test's step and closes the
 * dialog. The list, label and column helpers reach the dialog through a pointer that browse sets,
 * so they belong inside a step.
 */
#include "Editor.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uFichiers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Browser : Editor {
    Browser()
    {
        // Creates songs and both sub-folders in one call, so tests can write into live or
        // live/encores straight away.
        fs::create_directories(songs / "live" / "encores");
        // The members declared further down are initialised before this body runs, so songs is
        // already usable here. The settings must be on disk before the first browse.
        EXPECT_TRUE(platform::writeFileSafely(folder / "Frwt300.ini", "[Browser]\nDirectory=" + songs.native()));
    }

    void write(const char* name, const cPartition& song) { ASSERT_TRUE(EcrireFichier(songs / name, song)); }
    // Fills the file with question marks, so it is no readable score. That is enough wherever only
    // the name and the size count.
    void write(const char* name, std::size_t size)
    {
        ASSERT_TRUE(platform::writeFileSafely(songs / name, std::string(size, '?')));
    }

    void browse(const std::function<void(QDialog&)>& step)
    {
        // The handler has to be registered before the action is run, because it is what works the
        // dialog and closes it again.
        user.expect("TFBrowser", [&](QDialog& browser) {
            dialog = &browser;
            waitForTheList();
            step(browser);
            click(browser, "BT_Fermer");
        });
        // A test that provokes a message sets expectedMessage before it calls browse. The message
        // is queued after the browser itself, in the order the two appear.
        if (expectedMessage)
            user.expectMessage(expectedMessage);
        run(TAction::Fichier_Parcourir);
    }

    QTreeView& list() const { return control<QTreeView>(*dialog, "ListView1"); }
    std::string label(const char* name) const { return control<QLabel>(*dialog, name).text().toStdString(); }
    void select(int row) const { list().setCurrentIndex(list().model()->index(row, 0)); }
    // An empty activity label is taken as the sign that listing or scanning has finished. A failed
    // assertion returns from this function only, so the step still runs after a timeout.
    void waitForTheList() const
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return label("Etat_Activite").empty(); }, 60'000));
    }

    // Joins the displayed texts in row order, so one string comparison checks the contents, the
    // number of rows and the sorting together.
    std::string column(int number) const
    {
        QStringList texts;
        for (int row = 0; row < list().model()->rowCount(); ++row)
            texts << list().model()->index(row, number).data().toString();
        return texts.join(", ").toStdString();
    }

    const fs::path songs = folder / "songs";
    // Set anew at each opening, before the step runs.
    QDialog* dialog = nullptr;
    const char* expectedMessage = nullptr;
};

} // namespace

TEST_F(Browser, ListsBothKindsOfScoreAndSortsByAnyColumn)
{
    write("b.fw3", 1500);
    write("A.fwt", 12000);
    write("c.FW3", 2500);
    write("notes.txt", 10);
    write("live/d.fw3", 10);

    browse([&](QDialog&) {
        // notes.txt has the wrong extension and d.fw3 lies in a sub-folder, so three files remain.
        // Upper and lower case make no difference, either for the extension or for the order: A,
        // b, c.
        EXPECT_EQ(column(0), "A.fwt, b.fw3, c.FW3");
        EXPECT_EQ(label("Etat_Nombre"), "3 file(s)");
        list().sortByColumn(1, Qt::DescendingOrder);
        // The order follows 12000, 2500 and 1500 bytes. Sorted as text, "12 Ko" would come last in
        // descending order, not first.
        EXPECT_EQ(column(0), "A.fwt, c.FW3, b.fw3");
        EXPECT_EQ(column(1), "12 Ko, 2 Ko, 2 Ko");
    });
}

TEST_F(Browser, TheTreeKeepsTheFolderItOpensOnInSightWhileFoldersFillInAboveIt)
{
    // Makes 60 folders per call, "album 100" to "album 159" for 100. Their names sort before zz,
    // so their rows are inserted above the folder under test and push it down.
    const auto addAlbums = [&](int first) {
        for (int album = first; album < first + 60; ++album)
            fs::create_directory(folder / ("album " + std::to_string(album)));
    };
    addAlbums(100);
    const fs::path deep = folder / "zz" / "deep";
    fs::create_directories(deep);
    // Replaces the settings written by the fixture, so that this browser opens on zz/deep instead
    // of songs.
    ASSERT_TRUE(platform::writeFileSafely(folder / "Frwt300.ini", "[Browser]\nDirectory=" + deep.native()));

    browse([&](QDialog& browser) {
        auto& tree = control<QTreeView>(browser, "SystemTreeView1");
        // The current row is in sight when its rectangle lies wholly within the viewport, neither
        // above the top nor cut off at the bottom.
        const auto inSight = [&] {
            const QRect line = tree.visualRect(tree.currentIndex());
            return line.top() >= 0 && line.bottom() < tree.viewport()->height();
        };
        // The current row is deep, its parent is zz, and the parent of that is the temporary
        // folder whose albums are being listed.
        const QModelIndex albums = tree.currentIndex().parent().parent();
        // Counts the directories on disk at each call, so the same check also serves after the
        // second batch has been added.
        const auto filledIn = [&] {
            const auto folders = std::ranges::count_if(
                fs::directory_iterator(folder), [](const fs::directory_entry& entry) { return entry.is_directory(); });
            return tree.model()->rowCount(albums) == folders;
        };
        EXPECT_TRUE(QTest::qWaitFor(filledIn, 10'000));
        // Checked only once all the rows are there, since every row inserted above can move the
        // current one out of sight.
        EXPECT_TRUE(QTest::qWaitFor(inSight, 1000));

        // The second batch arrives while the dialog is open, so the tree has to notice the change
        // on disk and still keep its place.
        addAlbums(200);
        EXPECT_TRUE(QTest::qWaitFor(filledIn, 10'000));
        EXPECT_TRUE(QTest::qWaitFor(inSight, 1000));
    });
}

TEST_F(Browser, TheScanFindsSubFoldersButFollowsNoLink)
{
    write("a.fw3", 10);
    write("live/encores/b.fw3", 10);
    // The link points back to songs, so a scan that followed it would meet a.fw3 and b.fw3 again,
    // one level deeper each time.
    fs::create_directory_symlink(songs, songs / "live" / "loop");

    browse([&](QDialog& browser) {
        click(browser, "BT_ScannerSousRep");
        waitForTheList();
        EXPECT_EQ(column(0), "a.fw3, b.fw3");
    });
}

TEST_F(Browser, AScanCanBeStoppedOrLeftHalfWay)
{
    // Enough folders that a scan takes many slices.
    for (int album = 0; album < 3000; ++album) {
        // Hides the fixture's folder inside the loop.
        const fs::path folder = songs / ("album " + std::to_string(album));
        fs::create_directory(folder);
        std::ofstream(folder / "song.fw3") << album;
    }

    browse([&](QDialog& browser) {
        const auto& scan = control<QToolButton>(browser, "BT_ScannerSousRep");
        click(browser, "BT_ScannerSousRep");
        // One button both starts and stops the scan, and its tooltip tells which comes next. The
        // tree is disabled meanwhile, so no other folder can be chosen during a scan.
        EXPECT_EQ(scan.toolTip(), "Stop the scan");
        EXPECT_FALSE(control(browser, "SystemTreeView1").isEnabled());

        click(browser, "BT_ScannerSousRep");
        EXPECT_EQ(scan.toolTip(), "Scan the sub-folders");
        EXPECT_TRUE(control(browser, "SystemTreeView1").isEnabled());
        EXPECT_EQ(label("Etat_Activite"), "");
        // Fewer than 3000 rows prove that the second click really interrupted the scan and that it
        // had not simply finished.
        EXPECT_LT(list().model()->rowCount(), 3000);

        // The browser is closed in the middle of this one.
        click(browser, "BT_ScannerSousRep");
    });
}

TEST_F(Browser, DescribesTheSelectedScoreAndNothingForADamagedOne)
{
    cPartition band = scoreOf("0/6 | 2/6");
    band.Informations.Titre = std::string(80, 'T');
    // Together with the track the score starts with, this four-string track and the percussion
    // track give one of each kind, hence "1 - 1 - 1" below.
    addTrack(band, "0/4", {.NbCordes = 4, .Canal = 3});
    band.Canaux[1][3].Instrument = 33;
    addTrack(band, "36/1", TReglagesPiste::Percussions("Drums"));
    write("band.fw3", band);
    write("damaged.fw3", 100);
    expectedMessage = "damaged";

    browse([&](QDialog& browser) {
        // Selects the first row, band.fw3, from the keyboard instead of through the model. The
        // title of 80 letters is shown cut to 50.
        QTest::keyClick(&list(), Qt::Key_Down);
        EXPECT_EQ(label("TitleLib"), std::string(50, 'T'));
        EXPECT_EQ(label("NbBarLib"), "2");
        EXPECT_EQ(label("NbGBDLib"), "1 - 1 - 1");
        auto& jump = control<QComboBox>(browser, "JumpAfter");
        jump.setCurrentIndex(4);
        list().setColumnWidth(3, 77);
        // Row 1 is damaged.fw3, which brings up the expected message and must clear what was shown
        // for band.fw3.
        select(1);
        EXPECT_EQ(label("TitleLib") + label("NbBarLib"), "");
        // The error box took the focus away; coming back keeps what the user chose.
        window.activateWindow();
        browser.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&browser));
        EXPECT_EQ(jump.currentIndex(), 4);
        EXPECT_EQ(list().columnWidth(3), 77);
        EXPECT_EQ(column(0), "band.fw3, damaged.fw3");
        select(0);
        // Descending order moves band.fw3 from row 0 to row 1, and the current row must follow the
        // file, not stay at its number.
        list().sortByColumn(0, Qt::DescendingOrder);
        EXPECT_EQ(list().currentIndex().data(), "band.fw3");
    });
    // The score selected last remains the current one after the browser is closed.
    EXPECT_EQ(score.NomFichier(), "band.fw3");
}

TEST_F(Browser, AuditionsAFolderAndRemembersHow)
{
    write("a.fw3", scoreOf("0/6:1 | 1/6:1 | 2/6:1"));
    write("b.fw3", scoreOf("5/6:1 | 6/6:1 | 7/6:1"));

    browse([&](QDialog& browser) {
        control<QComboBox>(browser, "JumpAfter").setCurrentIndex(1);
        list().setColumnWidth(0, 123);
        select(0);
        click(browser, "Ecouter");
        // The checks count 2000 ms for a bar holding one whole note. With this jump a.fw3 is left
        // after its first bar: still there at 1900 ms, replaced by b.fw3 at 2300 ms.
        sound.advance(1900);
        EXPECT_EQ(score.NomFichier(), "a.fw3");
        sound.advance(400);
        EXPECT_EQ(score.NomFichier(), "b.fw3");
        EXPECT_TRUE(window.EnLecture());
        // The total is now 4500 ms, past the first bar of b.fw3, which ends at 4000 ms. No file
        // follows it, so playback stops.
        sound.advance(2200);
        EXPECT_FALSE(window.EnLecture());
    });
    // A second opening must bring back the jump and the column width chosen in the first.
    browse([&](QDialog& browser) {
        EXPECT_EQ(control<QComboBox>(browser, "JumpAfter").currentIndex(), 1);
        EXPECT_EQ(list().columnWidth(0), 123);
    });

    // The jump belongs to the browser: the editor plays whole scores again.
    run(TAction::Lecture_JouerDebut);
    // 5000 ms is well past the first bar but short of the 6000 ms that three bars last, so the
    // score must still be playing.
    sound.advance(5000);
    EXPECT_TRUE(window.EnLecture());
}

TEST_F(Browser, GoesOnAfterAWholeScoreOnlyWithTheLastJump)
{
    write("a.fw3", scoreOf("0/6:1 | 1/6:1"));
    write("b.fw3", scoreOf("5/6:1 | 6/6:1"));

    // Pairs a jump choice with the score expected after a.fw3 has ended: choice 0 stays on it and
    // stops, choice 6 goes on to b.fw3.
    const std::pair<int, std::string> cases[] = {{0, "a.fw3"}, {6, "b.fw3"}};
    for (const auto& [jump, after] : cases) {
        browse([&](QDialog& browser) {
            control<QComboBox>(browser, "JumpAfter").setCurrentIndex(jump);
            select(0);
            click(browser, "Ecouter");
            // Two bars last 4000 ms, so 3900 ms is just before the end and the next 400 ms lead
            // just past it.
            sound.advance(3900);
            EXPECT_EQ(score.NomFichier(), "a.fw3") << jump;
            sound.advance(400);
            EXPECT_EQ(score.NomFichier(), after) << jump;
            EXPECT_EQ(window.EnLecture(), jump == 6) << jump;
        });
    }
}
