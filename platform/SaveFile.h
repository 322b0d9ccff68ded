#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zackenstern {

// Why a file could not be written, told from the C library's errno.
enum class WriteFailure {
    IsFolder,     // EISDIR: the name is that of a folder
    NoFolder,     // ENOENT, ENOTDIR: the folder does not exist, or the path runs through a file
    NoPermission, // EACCES, EPERM, EROFS: the folder or the file may not be written
    DiskFull,     // ENOSPC, EDQUOT: no space left, or the quota is used up
    Other,        // anything else; std::strerror(errorNumber) tells what
};

struct WriteError {
    WriteFailure failure = WriteFailure::Other;
    int errorNumber = 0; // the errno that failed the write
};

// Writes `bytes` to the file `name` whole or not at all, the way editors do: into a temporary
// file in the same folder, synced to the disk, then renamed over the file. A symbolic link
// (or a chain of them) stays a link; the file it ends at is replaced. An existing file keeps
// its permissions (never more than it had); a new one gets what the system gives new files
// (0666 less the umask, or a folder's default access list). On failure an existing file is
// unchanged and the folder holds what it held before.
//
// A name that exists but is no regular file and no folder (a device such as /dev/stdout or
// /dev/null, a FIFO) is written in place instead: it stands for a stream, not for a file to
// replace. So is a file that is this program's standard output or error: the bytes go on
// after what the program has written there, so a caller flushes its own output first.
//
// Plain POSIX, so every front end writes its files with it, WebAssembly under node included.
// Returns what went wrong, or nothing.
std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes);

// The call that puts bytes into a descriptor, as ::write. Tests pass a stand-in to fail a write
// (a full disk) or interrupt it, which a real file system does not do on demand.
using WriteCall = ssize_t (*)(int descriptor, const void* bytes, std::size_t size);
std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes, WriteCall write);

} // namespace zackenstern
