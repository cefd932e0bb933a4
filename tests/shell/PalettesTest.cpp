/*
 * Checks the two floating palettes, the staff and the drum list, in a window whose score has a
 * guitar track and a drum track. A palette is switched on by a command, then moving between
 * tracks, playback and closing decide which one is in sight. Clicks inside a palette are checked
 * through the notation, the settings and the recorded sound. The palettes must leave the keyboard
 * to the score, which the fixture verifies whenever it lists them.
 */
#include "shell/Editor.h"

#include <QListWidget>
#include <QTest>

namespace {

struct Palettes : Editor {
    /// Guitar, then drums.
    Palettes()
    {
        cPartition band = scoreOf("0/1 | 0/1:1");
        addTrack(band, "_", TReglagesPiste::Percussions("Drums"));
        load(band);
    }

    /// The palettes in sight, after making sure that the score kept the keyboard.
    std::string shown()
    {
        // processEvents() alone does not carry out deferred deletions, so a palette that was
        // closed with deleteLater() could still be found below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &window);
        // The names are joined, so a test that expects one name also proves that the other palette
        // is hidden.
        std::string names;
        for (const char* name : {"TFSolfege", "TFBatterie"})
            if (const auto* palette = window.findChild<QWidget*>(name); palette && palette->isVisible())
                names += name;
        return names;
    }
};

} // namespace

TEST_F(Palettes, TheOneThatSuitsTheTrackShowsAndPlaybackHidesBoth)
{
    run(TAction::Tools_Solfege);
    EXPECT_EQ(shown(), "TFSolfege");
    run(TAction::Track_Next);
    EXPECT_EQ(shown(), "TFBatterie");
    // On the drum track the staff is out of sight but its switch stays on, which is why it returns
    // with the guitar.
    EXPECT_TRUE(checked(TAction::Tools_Solfege) && checked(TAction::Tools_PercussionAssistant));

    run(TAction::Lecture_JouerPosEC);
    EXPECT_EQ(shown(), "");
    run(TAction::Lecture_Stop);
    EXPECT_EQ(shown(), "TFBatterie");

    run(TAction::Track_Previous);
    EXPECT_EQ(shown(), "TFSolfege");
    EXPECT_FALSE(checked(TAction::Tools_PercussionAssistant));

    // Switched off, the staff stays away.
    run(TAction::Tools_Solfege);
    run(TAction::Track_Next);
    run(TAction::Track_Previous);
    EXPECT_EQ(shown(), "");
}

TEST_F(Palettes, TheStaffWritesNotesChangesTheKeyAndKeepsOneClef)
{
    run(TAction::Tools_Solfege);
    QWidget& palette = control(window, "TFSolfege");
    // Nine clicks are two more than the key can rise: it stops at seven sharps.
    for (int time = 0; time < 9; ++time)
        click(palette, "TonUp");
    EXPECT_EQ(score.Tonalite, 7);
    EXPECT_EQ(control<QLabel>(palette, "NomTon").text(), "C#");
    EXPECT_TRUE(score.ChangementsNonEnregistres());

    click(palette, "BT_Bemol");
    // The natural releases the flat. It also matters for the next click: in C sharp major a plain
    // C would be sharpened, but fret 1 on string 2 is the natural one.
    click(palette, "BT_Becarre");
    EXPECT_FALSE(control<QToolButton>(palette, "BT_Bemol").isChecked());
    QTest::mouseClick(&control(palette, "Image1"), Qt::LeftButton, {}, {70, 72}); // middle C
    EXPECT_EQ(notationOf(score), "0/1+1/2 | 0/1:1");

    click(palette, "BT_ClefFa");
    click(palette, "BT_ClefSol");
    EXPECT_TRUE(config.CleSol && !config.CleFA);
    EXPECT_TRUE(control<QToolButton>(palette, "BT_ClefSol").isChecked());

    // Closing the palette by its window must untick the command as well.
    palette.close();
    EXPECT_FALSE(checked(TAction::Tools_Solfege));
}

TEST_F(Palettes, NoteHeadsSideBySideStandWellClearOfTheStaffsRightEdge)
{
    load("0/1+3/2"); // E over D, a second apart
    run(TAction::Tools_Solfege);
    QWidget& staff = control(control(window, "TFSolfege"), "Image1");
    const QImage picture = staff.grab().toImage();
    // The right end of what is drawn in black, leaving out the staff lines, which run to the edge.
    int right = 0;
    // For each row of pixels, finds how many are dark and where the last one is. A row that is
    // dark over half the width or more is a staff line and is left out of the result.
    for (int y = 0; y < picture.height(); ++y) {
        int dark = 0;
        int last = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).lightness() < 100) {
                ++dark;
                last = x;
            }
        }
        if (dark < picture.width() / 2)
            right = std::max(right, last);
    }
    // Without this check, a picture lacking the second head would pass the margin test below.
    EXPECT_GE(right, 76); // the head of the second column is drawn
    // `right` is counted from the image's own left edge, so the image's offset is added before
    // measuring against the parent's width.
    EXPECT_GE(staff.parentWidget()->width() - (staff.x() + right), 20);
}

TEST_F(Palettes, ADrumKeyIsWrittenByADoubleClickOrEnterAndEscapeCloses)
{
    run(TAction::Track_Next);
    auto& list = control<QListWidget>(window, "Liste");
    ASSERT_EQ(list.count(), 61);
    EXPECT_EQ(list.item(54)->text(), "81 - Open Triangle");
    // The last row is in view without scrolling, so the list shows all 61 keys at once.
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(60))));

    // The key is the row plus 27: row 54 is 81, and row 11 is 38.
    const QPoint snare = list.visualItemRect(list.item(11)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, snare);
    // A single click writes nothing.
    EXPECT_EQ(notationOf(score, 2), "_ | _");
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, snare);
    // Moves to string 2 so that the next key joins the first beat instead of replacing the 38.
    // Down then goes to row 12, which is key 39.
    score.AllerCorde(2);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(notationOf(score, 2), "38/1+39/2 | _");

    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(checked(TAction::Tools_PercussionAssistant));
}

TEST_F(Palettes, ADrumKeySoundsForAQuarterAtOneHundredAndTwentyWhateverTheTempo)
{
    score.Tempo = 60;
    run(TAction::Track_Next);
    auto& list = control<QListWidget>(window, "Liste");
    // Drops earlier messages, because the times below are counted from the first one heard.
    sound.heard.clear();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(11)).center());
    sound.advance(1000);

    std::vector<std::pair<platform::MidiKind, int>> keys;
    for (const FakeMidi::Heard& heard : sound.heard)
        if (heard.message.kind() == platform::MidiKind::NoteOn || heard.message.kind() == platform::MidiKind::NoteOff)
            keys.emplace_back(heard.message.kind(), heard.milliseconds - sound.heard.front().milliseconds);
    using enum platform::MidiKind;
    // At the score's tempo of 60 a quarter would last 1000 ms; 500 ms is a quarter at 120.
    EXPECT_EQ(keys, (std::vector<std::pair<platform::MidiKind, int>>{{NoteOn, 0}, {NoteOff, 500}}));
    EXPECT_EQ(score.Tempo, 60);
    EXPECT_FALSE(score.Modifiee());
}
