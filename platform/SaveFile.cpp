#include "platform/SaveFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zackenstern {

namespace {

// Links followed at most, as Linux's own limit for one path: more is a loop.
constexpr int kMostLinks = 40;
// The longest part of the file's name used in the temporary file's name, so that ".", the
// part and ".XXXXXX" stay within a name's 255 bytes.
constexpr std::size_t kLongestStem = 200;

WriteFailure failureOf(int error)
{
    switch (error) {
    case EISDIR:
        return WriteFailure::IsFolder;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    default:
        return WriteFailure::Other;
    }
}

std::optional<WriteError> failed(int error)
{
    return WriteError{failureOf(error), error};
}

// Writes all of `bytes` to `fd`, again after an interrupted or short write; false with errno
// set on failure.
bool writeAll(int fd, std::string_view bytes, WriteCall write)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO; // no progress and no reason: stop rather than spin
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder part of `path` with its final slash ("" for a name in the working folder).
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The descriptor of this program's standard output or error if `file` is where it goes
// (/dev/stdout when it is redirected to a file, or that file's own name), else -1. Replacing or
// truncating that file would cut the stream off or overwrite what the program printed.
int standardStreamOf(const struct stat& file)
{
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (::fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev && stream.st_ino == file.st_ino) {
            return fd;
        }
    }
    return -1;
}

// Creates a new file named `stem` and six more letters that no file has, for writing, and puts
// its name in `name`. It is created with 0666, so that the system applies the umask and a
// folder's default access list as it does to every new file. Returns the descriptor, or -1
// with errno set.
int createNew(const std::string& stem, std::string& name)
{
    // Names that differ at each try; O_EXCL makes sure that no file is taken over.
    static unsigned counter = 0;
    constexpr std::string_view kZeichen = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long zahl = static_cast<unsigned long long>(now.tv_nsec) * 7919u
            + static_cast<unsigned long long>(::getpid()) * 104729u + ++counter;
        name = stem;
        for (int i = 0; i < 6; ++i, zahl /= kZeichen.size()) {
            name += kZeichen[zahl % kZeichen.size()];
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Follows `name` through symbolic links and puts the name of the file they end at, which need
// not exist yet, in its place; a relative link counts from the link's own folder. Returns 0,
// or the errno that stopped it.
int followLinks(std::string& name)
{
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat entry {};
        if (::lstat(name.c_str(), &entry) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(entry.st_mode)) {
            return 0;
        }
        // lstat's size of a link is a hint only (/proc's links show 0 or 64).
        std::string target(static_cast<std::size_t>(entry.st_size) + 256, '\0');
        ssize_t size = 0;
        while ((size = ::readlink(name.c_str(), target.data(), target.size())) >= 0
               && static_cast<std::size_t>(size) == target.size()) {
            target.resize(2 * target.size()); // cut short: read it again with more room
        }
        if (size < 0) {
            return errno;
        }
        target.resize(static_cast<std::size_t>(size));
        name = !target.empty() && target.front() == '/' ? target : folderOf(name) + target;
    }
    return ELOOP;
}

std::optional<WriteError> writeInPlace(const std::string& name, std::string_view bytes, WriteCall write)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return failed(errno);
    }
    const bool written = writeAll(fd, bytes, write);
    const int error = errno;
    if (::close(fd) != 0 && written) {
        return failed(errno);
    }
    return written ? std::nullopt : failed(error);
}

// Gives the temporary file `fd` the permissions of the file it replaces, `old`.
void setPermissions(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & static_cast<mode_t>(0777);
    // Only root can give the file its old owner, and only a member of the group its old group;
    // rights meant for that group must not go to another one.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        mode &= ~static_cast<mode_t>(S_IRWXG);
    }
    // Where a file system keeps no permissions fchmod fails; the file then stays its owner's
    // alone (mkstemp's 0600), which is no wider than the old one.
    static_cast<void>(::fchmod(fd, mode));
}

std::optional<WriteError> replace(const std::string& name, const struct stat* old, std::string_view bytes,
                                  WriteCall write)
{
    const std::string folder = folderOf(name);
    const std::string stem = folder + "." + name.substr(folder.size(), kLongestStem) + ".";
    // A file that is replaced keeps its permissions; the temporary file is its owner's alone
    // until it has them. A new file gets what the system gives new files.
    std::string temporary = stem + "XXXXXX";
    const int fd = old != nullptr ? ::mkstemp(temporary.data()) : createNew(stem, temporary);
    if (fd < 0) {
        return failed(errno);
    }
    if (old != nullptr) {
        setPermissions(fd, *old);
    }
    // The data must be on the disk before the rename makes it the file; otherwise a power cut
    // can leave an empty file where the old one was.
    bool done = writeAll(fd, bytes, write) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), name.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return failed(error);
    }
    // The rename itself reaches the disk with the folder. Some systems cannot sync a folder;
    // the file is complete either way.
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

} // namespace

std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes)
{
    return writeFile(name, bytes, ::write);
}

std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes, WriteCall write)
{
    if (name.empty()) {
        return failed(ENOENT);
    }
    // stat follows the links, so `existing` describes the file they end at.
    struct stat existing {};
    const bool exists = ::stat(name.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return failed(errno);
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        return failed(EISDIR);
    }
    if (exists && S_ISREG(existing.st_mode)) {
        if (const int stream = standardStreamOf(existing); stream >= 0) {
            // Where the program's own output goes on: after what it has written so far.
            return writeAll(stream, bytes, write) ? std::nullopt : failed(errno);
        }
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return writeInPlace(name, bytes, write);
    }
    std::string target = name;
    if (const int error = followLinks(target); error != 0) {
        return failed(error);
    }
    if (target.back() == '/') {
        return failed(EISDIR); // a new name that can only be a folder's
    }
    return replace(target, exists ? &existing : nullptr, bytes, write);
}

} // namespace zackenstern
