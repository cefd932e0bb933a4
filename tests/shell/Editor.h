#pragma once

#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "shell/Main.h"
#include "support/FakeMidi.h"
#include "support/Scores.h"
#include "support/Windows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

/// The main window, shown and active, in English, on a temporary copy of the program folder's files.
///
///     struct TrackCommands : Editor {};
///     TEST_F(TrackCommands, ...) { load("0/6 2/5"); user.expect(...); run(TAction::Track_Insert); ... }
class Editor : public testing::Test {
protected:
    Editor();
    ~Editor() override;

    /// Makes it the current score, as if just opened.
    void load(cPartition other);
    void load(std::string_view notation) { load(scoreOf(notation)); }
    /// Chooses an action, which must be enabled.
    void run(TAction action);
    /// Presses keys, separated by blanks, in whatever has the focus: "1 2 Right Ctrl+L Num++".
    void press(const QString& keys);
    /// Makes the window the active one again, as a window manager does after a dialog.
    void activate();

    bool enabled(TAction action) const;
    bool checked(TAction action) const { return window.EstCochee(action); }

private:
    const QTemporaryDir temporary;
    const std::filesystem::path startingFolder = std::filesystem::current_path();

protected:
    /// The program folder, which is also the current one.
    const std::filesystem::path folder;
    cConfig config;
    cTextes texts;
    User user;
    /// The window owns it. Playback goes on only as far as the test advances it.
    FakeMidi& sound = *new FakeMidi;
    TMainForm window;
    cPartition& score = window.PartitionCourante;
};
