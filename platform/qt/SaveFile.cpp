/*
 * Writes a byte buffer to a named file and, on failure, tells the likely cause. Links and existing
 * entries that are neither file nor folder are written in place through QFile with truncation;
 * everything else goes through QSaveFile, which replaces the target only when commit succeeds.
 * Both paths hand a failed device to cause, which inspects the file system as it is after the
 * failure.
 */
#include "platform/qt/SaveFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zackenstern {

namespace {

template <typename File>
bool writeAll(File& file, const QByteArray& bytes)
{
    // A short write counts as failure, so a partly written buffer never reaches flush or commit.
    return file.write(bytes) == bytes.size();
}

// Tells the likely cause from what is there now; the failed device's error tells a full disk.
WriteError cause(const QString& name, const QFileDevice& device)
{
    const QFileInfo target(name);
    const QFileInfo folder(target.absolutePath());
    WriteFailure failure = WriteFailure::Other;
    // Order matters: a folder name or a missing parent is reported before the device's error,
    // which alone tells a full disk.
    if (target.isDir()) {
        failure = WriteFailure::IsFolder;
    } else if (!folder.isDir()) {
        failure = WriteFailure::NoFolder;
    } else if (device.error() == QFileDevice::ResourceError) {
        failure = WriteFailure::DiskFull;
    } else if (!folder.isWritable() || (target.exists() && !target.isWritable())) {
        failure = WriteFailure::NoPermission;
    }
    return {failure, device.errorString()};
}

} // namespace

std::optional<WriteError> writeFile(const QString& name, const QByteArray& bytes)
{
    const QFileInfo target(name);
    // Writing in place keeps the link or device entry and reaches what it points to, instead of
    // putting a new regular file in its place.
    if (target.isSymLink() || (target.exists() && !target.isFile() && !target.isDir())) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && writeAll(file, bytes) && file.flush()) {
            return std::nullopt;
        }
        return cause(name, file);
    }
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) && writeAll(file, bytes) && file.commit()) {
        return std::nullopt;
    }
    // Without a commit the temporary file goes with `file`.
    return cause(name, file);
}

} // namespace zackenstern
