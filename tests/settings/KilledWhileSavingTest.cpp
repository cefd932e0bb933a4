// The editor killed outright while it saves a large score: whatever the moment, the file is the old one or the new one.

#include "platform/Files.h"
#include "score/files/uFichierPartition.h"
#include "settings/uFichiers.h"
#include "support/Folder.h"
#include "support/Scores.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

/// Saves in a child process, as the editor does, and kills it with SIGKILL after `delay` unless it has finished; with
/// no delay, lets it finish. Gives whether the save succeeded on its own.
bool saveAndKill(const std::filesystem::path& path, const cPartition& score,
                 std::optional<std::chrono::microseconds> delay = std::nullopt)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(EcrireFichier(path, score) ? 0 : 1);
    if (delay) {
        std::this_thread::sleep_for(*delay);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(KilledWhileSaving, TheFileIsAlwaysTheWholeOldScoreOrTheWholeNewOneAndTheNextSaveWorks)
{
    const Folder folder;
    const auto path = folder / "Song.fw3";
    const cPartition before = longScore(256);
    const cPartition after = longScore(1024);
    const std::string oldBytes = EcrirePartition(before);
    const std::string newBytes = EcrirePartition(after);
    ASSERT_TRUE(EcrireFichier(path, before));

    // How long a whole save takes here, so that the kills fall before it, all through it and well after it.
    const auto start = Clock::now();
    ASSERT_TRUE(saveAndKill(path, after));
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);

    constexpr int kills = 60;
    int old = 0;
    int renewed = 0;
    for (int moment = 0; moment < kills; ++moment) {
        ASSERT_TRUE(platform::writeFileSafely(path, oldBytes));
        const auto delay = whole * moment * 3 / kills;
        saveAndKill(path, after, delay);
        const std::string found = folder.read("Song.fw3");
        if (found == oldBytes)
            ++old;
        else if (found == newBytes)
            ++renewed;
        else
            FAIL() << "killed after " << delay.count() << " µs, the file has " << found.size() << " bytes, neither the "
                   << oldBytes.size() << " old nor the " << newBytes.size() << " new";
    }
    EXPECT_GT(old, 0) << "a whole save takes " << whole.count() << " µs";
    EXPECT_GT(renewed, 0) << "a whole save takes " << whole.count() << " µs";

    // What a killed save leaves behind is neither a score in the folder nor in the way of the next save.
    EXPECT_EQ(platform::listFileStems(folder.path(), ".fw3"), std::vector<std::string>{"Song"});
    ASSERT_TRUE(EcrireFichier(path, before));
    EXPECT_EQ(folder.read("Song.fw3"), oldBytes);
    ASSERT_TRUE(saveAndKill(path, after));
    EXPECT_EQ(folder.read("Song.fw3"), newBytes);
}
