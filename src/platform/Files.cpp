#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

/// Where a chain of links ends, whether or not a file is there yet.
std::optional<fs::path> followLinks(fs::path path)
{
    constexpr int longestChain = 40;
    for (int link = 0; link < longestChain; ++link) {
        std::error_code notALink;
        const fs::path next = fs::read_symlink(path, notALink);
        if (notALink)
            return path;
        path = path.parent_path() / next;
    }
    return std::nullopt;
}

/// Creates a new file in the target's folder, with the permissions any new file would get.
int createBeside(const fs::path& target, fs::path& created)
{
    for (int attempt = 0;; ++attempt) {
        created = target.parent_path() / (".fretwright-" + std::to_string(getpid()) + "-" + std::to_string(attempt));
        const int file = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// The kernel's pseudo-files say nothing true of their size, and reading one may wait for an event that never comes.
bool isPseudoFileSystem(const struct statfs& system)
{
    return system.f_type == PROC_SUPER_MAGIC || system.f_type == SYSFS_MAGIC;
}

/// The bytes of a file up to its size when it was opened; none when a read fails or would have to wait.
std::optional<std::string> readAtMost(int file, std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(file, bytes.data() + done, size - done);
        if (got == 0)
            break;
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (errno != EINTR)
            return std::nullopt;
    }
    bytes.resize(done);
    return bytes;
}

} // namespace

std::optional<std::string> readFile(const fs::path& path)
{
    // Far above any score, and low enough that opening a film by mistake does not exhaust the memory.
    constexpr std::intmax_t largestFile = 1 << 30;
    // Only a regular file is opened at all: opening a device can have effects of its own. The open does not wait for
    // the writer of a pipe put there since, and the checks are made again on what was opened.
    if (!isFile(path))
        return std::nullopt;
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat facts {};
    struct statfs system {};
    std::optional<std::string> bytes;
    if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size <= largestFile &&
        fstatfs(file, &system) == 0 && !isPseudoFileSystem(system))
        bytes = readAtMost(file, static_cast<std::size_t>(facts.st_size));
    close(file);
    return bytes;
}

bool writeFileSafely(const fs::path& path, std::string_view bytes)
{
    const auto target = followLinks(path);
    if (!target)
        return false;
    struct stat old {};
    const bool exists = stat(target->c_str(), &old) == 0;
    // A rename would get round a write protection, and would replace a device or a pipe.
    if (exists && (!S_ISREG(old.st_mode) || access(target->c_str(), W_OK) != 0))
        return false;

    fs::path temporary;
    const int file = createBeside(*target, temporary);
    if (file < 0)
        return false;
    if (exists)
        fchmod(file, old.st_mode & ALLPERMS); // some file systems have no permissions to keep
    const bool written = writeAll(file, bytes) && fsync(file) == 0;
    if (close(file) == 0 && written && rename(temporary.c_str(), target->c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

bool isFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<FileFacts> regularFileFacts(const fs::path& path)
{
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    return FileFacts{facts.st_size, facts.st_mtime};
}

std::vector<std::string> listFileStems(const fs::path& folder, std::string_view extension)
{
    std::vector<std::string> stems;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        if (entry->path().extension() == extension && isFile(entry->path()))
            stems.push_back(entry->path().stem());
    std::ranges::sort(stems);
    return stems;
}

} // namespace platform
