/*
 * Tests two parts of the first start: the choice of a language by PreparerLangue, from the patch
 * files in the program folder, and the life of the splash. The splash never waits in real time
 * here: each call to Top hands it the time to go by, and Disparu tells when it makes way for the
 * questions that follow.
 */
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "shell/startup/uDemarrage.h"
#include "shell/startup/uSplash.h"
#include "support/Windows.h"

#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

struct FirstStart : testing::Test {
    // The program folder is a new temporary one, so only the patches a test writes itself can be
    // found.
    FirstStart() { config.RepertoireProg = platform::toPath(folder.path()); }

    const QTemporaryDir folder;
    cConfig config;
    cTextes texts;
    User user;
};

TEST_F(FirstStart, TheChooserGivesOnlyAnInstalledLanguage)
{
    for (const char* patch : {"Deutsch.fwl", "Español.fwl", "Polski.fwl", "Suomi.fwl"})
        ASSERT_TRUE(platform::writeFileSafely(config.RepertoireProg / patch, ""));

    const std::pair<std::string, std::function<void(QDialog&)>> cases[] = {
        {"Español", [](QDialog& dialog) { click(dialog, "BitBtn4"); }},
        {"Suomi",
         [](QDialog& dialog) {
             EXPECT_FALSE(control(dialog, "BT_OK").isEnabled() || control(dialog, "BitBtn1").isEnabled());
             control<QListWidget>(dialog, "ListBox1").setCurrentRow(1);
             click(dialog, "BT_OK");
         }},
        {"Deutsch", &QDialog::close},
    };
    for (const auto& [language, answer] : cases) {
        // Cleared so that the result of the case before cannot pass for an answer. Closing the
        // chooser without a choice still gives Deutsch.
        config.PatcheLangue.clear();
        user.expect("TFWelcome", answer);
        EXPECT_TRUE(PreparerLangue(config, texts));
        EXPECT_EQ(config.PatcheLangue, language);
    }
}

TEST_F(FirstStart, WithoutAnyPatchTheProgramSaysSoAndEnds)
{
    user.expect("", [](QDialog& box) {
        EXPECT_TRUE(box.property("text").toString().startsWith("No language patch installed"));
        box.accept();
    });
    EXPECT_FALSE(PreparerLangue(config, texts));
}

TEST_F(FirstStart, TheSplashStaysFourSecondsAndUntilTheWindowIsReady)
{
    TFSplash splash;
    int gone = 0;
    QObject::connect(&splash, &TFSplash::Disparu, [&] { ++gone; });
    splash.show();
    splash.Top(5s);
    // At 5 s the splash stays because the window is not ready; at 3 s it is ready but the four
    // seconds are not over.
    splash.Pret = true;
    splash.Top(3s);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(gone, 0);

    splash.Top(5s);
    splash.Top(6s);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(gone, 1) << "the questions of the first start wait for the splash to go, once";
}

TEST_F(FirstStart, TheSplashStepsAsideForAMessageOfTheStart)
{
    TFSplash splash;
    splash.show();
    QDialog message;
    message.setModal(true);
    message.show();
    int gone = 0;
    QObject::connect(&splash, &TFSplash::Disparu, [&] { ++gone; });
    // The splash hides early here but does not emit Disparu; that waits until the message has
    // gone.
    splash.Top(1s);
    EXPECT_FALSE(splash.isVisible());

    splash.Pret = true;
    splash.Top(5s);
    EXPECT_EQ(gone, 0) << "nothing opens over an unanswered message";
    message.hide();
    splash.Top(6s);
    EXPECT_EQ(gone, 1);
}
