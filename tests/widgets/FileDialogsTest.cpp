#include "support/Folder.h"
#include "support/Watchdog.h"
#include "widgets/DlgFichiers.h"

#include <QFileIconProvider>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(FileKinds, AreToldByTheNameAloneSoThatNoFileIsEverRead)
{
    const Folder folder;
    const QAbstractFileIconProvider& kinds = *IconesParNom();
    const auto kindOf = [&](const fs::path& path) { return kinds.type(QFileInfo(platform::toQString(path))); };

    // Only its bytes say that this one is a PDF document.
    const QString unknown = kindOf(folder.write("blank"));
    EXPECT_EQ(kindOf(folder.write("notes", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n")), unknown);
    EXPECT_NE(kindOf(folder.write("score.pdf")), unknown);
    EXPECT_EQ(kindOf(folder.path()), QFileIconProvider().type(QFileInfo(platform::toQString(folder.path()))));

    // What would keep a reader waiting: a pipe without a writer, and the kernel's log for whoever may read it.
    const fs::path pipe = folder / "song";
    mkfifo(pipe.c_str(), 0600);
    std::vector<fs::path> waiting{pipe, "/dev/zero"};
    if (access("/proc/kmsg", R_OK) == 0)
        waiting.emplace_back("/proc/kmsg");
    const Watchdog watchdog;
    for (const fs::path& path : waiting) {
        const QFileInfo file(platform::toQString(path));
        EXPECT_FALSE(kinds.type(file).isEmpty()) << path;
        EXPECT_FALSE(kinds.icon(file).isNull()) << path;
    }
}
