/*
 * Checks reading and writing of files against a real temporary folder, including the cases where
 * the system refuses or would block. Writing has to replace a file as a whole or leave it alone,
 * follow links and keep permissions. Reading and the file facts have to turn down whatever isn't a
 * regular file. The text tests cover Windows-1252 conversion and line splitting.
 */
#include "support/Folder.h"
#include "support/Watchdog.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::writeFileSafely;

TEST(SafeWriting, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter)
{
    const Folder folder;
    const fs::path song = folder.write("song", "old");

    // As a full disk would, the system takes the first bytes and refuses the rest.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; the hard one stays, so that the usual value can be set again
    // afterwards.
    const rlimit small{100, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default. Once ignored, the write
    // fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = writeFileSafely(song, std::string(200, 'n'));
    // The limit holds for the whole process, so it is lifted before the checks print or read
    // anything.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read("song"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(SafeWriting, KeepsLinksAndPermissions)
{
    const Folder folder;
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.write("song", "old"), permissions);
    fs::create_symlink("song", folder / "link");
    // A relative target is resolved from the link's folder. "future" doesn't exist yet, so writing
    // through the link has to create it.
    fs::create_symlink("future", folder / "dangling");

    EXPECT_TRUE(writeFileSafely(folder / "link", "new"));
    EXPECT_TRUE(writeFileSafely(folder / "dangling", "first"));

    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(folder.read("song"), "new");
    EXPECT_EQ(fs::status(folder / "song").permissions(), permissions);
    EXPECT_EQ(folder.read("future"), "first");
}

TEST(SafeWriting, RefusesWhatIsNoPlaceForAFile)
{
    const Folder folder;
    fs::create_symlink("loop", folder / "loop");
    mkfifo((folder / "pipe").c_str(), 0600);
    // A link to itself, a pipe without a reader, a missing parent folder and a directory. A plain
    // open of the pipe for writing would block.
    for (const char* name : {"loop", "pipe", "missing/song", "."}) {
        EXPECT_FALSE(writeFileSafely(folder / name, "new")) << name;
        EXPECT_EQ(platform::readFile(folder / name), std::nullopt) << name;
    }
}

TEST(Reading, RefusesAPipeADeviceOrAKernelPseudoFileWithoutWaiting)
{
    const Folder folder;
    const fs::path pipe = folder / "song.fw3";
    mkfifo(pipe.c_str(), 0600);
    // Entries under /proc and /sys present themselves as regular files, so checking the file type
    // alone would let them through.
    std::vector<fs::path> refused{pipe, "/dev/zero", "/dev/null", "/proc/self/status", "/sys/kernel/uevent_seqnum"};
    // The kernel's log, for whoever may read it, is a file that waits for the next message.
    if (access("/proc/kmsg", R_OK) == 0)
        refused.emplace_back("/proc/kmsg");

    const Watchdog watchdog;
    for (const fs::path& path : refused)
        EXPECT_EQ(platform::readFile(path), std::nullopt) << path;
}

TEST(Windows1252, EveryByteComesBackAndOtherCharactersBecomeQuestionMarks)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(platform::toWindows1252(platform::fromWindows1252(all)), all);
    EXPECT_EQ(platform::fromWindows1252("\x80\x8A\x9C\x9F\xE9"), "€ŠœŸé");
    // Each character becomes one mark, however many bytes it takes in UTF-8. U+0080 has no place
    // either, since byte 0x80 stands for the euro sign.
    EXPECT_EQ(platform::toWindows1252("a歌🎸\u0080b"), "a???b");
}

TEST(TextLines, EndInAnyOfTheThreeWays)
{
    // CR LF counts as one ending, two LF enclose an empty line, and the final LF doesn't start
    // another line.
    EXPECT_EQ(platform::splitLines("a\r\nb\rc\n\nd\n"), (std::vector<std::string_view>{"a", "b", "c", "", "d"}));
}

TEST(FileFacts, OnlyARegularFileHasASizeAndADate)
{
    const Folder folder;
    fs::create_symlink(folder.write("song.fw3", "12345"), folder / "link.fw3");
    fs::create_directory(folder / "album.fw3");

    for (const char* name : {"song.fw3", "link.fw3"}) {
        const auto facts = platform::regularFileFacts(folder / name);
        ASSERT_TRUE(facts) << name;
        EXPECT_EQ(facts->size, 5);
        EXPECT_GT(facts->modified, 1'000'000'000); // after 2001
    }
    EXPECT_FALSE(platform::regularFileFacts(folder / "album.fw3"));
    EXPECT_FALSE(platform::regularFileFacts(folder / "missing.fw3"));
}
