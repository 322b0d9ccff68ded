#pragma once

#include <QString>

#include <optional>

class QByteArray;

namespace zackenstern {

// Why a file could not be written, as far as it can be told.
enum class WriteFailure {
    IsFolder,     // the name is that of a folder
    NoFolder,     // the folder it should go into does not exist
    NoPermission, // the folder or the file may not be written
    DiskFull,     // no space left
    Other,        // anything else; see the system's own text
};

struct WriteError {
    WriteFailure failure;
    QString systemText; // the system's description, possibly in English
};

// Writes `bytes` to the file `name`. A regular file, or a new one, is replaced only once
// everything is written: on failure an existing file stays as it was and no partial or
// temporary file is left. A name that is a link or a device (such as /dev/stdout) is written
// to in place. Returns what went wrong, or nothing.
std::optional<WriteError> writeFile(const QString& name, const QByteArray& bytes);

} // namespace zackenstern
