/*
 * Tests writeFile, which returns an empty optional on success and otherwise an error holding a
 * WriteFailure and the system's text. The first test checks that a second write replaces the
 * content, and that writing through a symbolic link changes the target while the link stays a
 * link. The second test provokes four kinds of failure and checks that the folder is left exactly
 * as it was.
 */
#include "platform/qt/SaveFile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace zackenstern {
namespace {

QByteArray contents(const QString& name)
{
    QFile file(name);
    // An unreadable file yields a marker text, so a comparison with the expected content fails
    // visibly instead of matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(WriteFile, ReplacesAFileWholeAndWritesThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("bild.svg"));
    // The optional holds a value only on failure, so EXPECT_FALSE asserts that the write
    // succeeded.
    EXPECT_FALSE(writeFile(name, "erst"));
    EXPECT_FALSE(writeFile(name, "dann"));
    EXPECT_EQ(contents(name), "dann");

    const QString link = dir.filePath(QStringLiteral("verweis.svg"));
    ASSERT_TRUE(QFile::link(name, link));
    EXPECT_FALSE(writeFile(link, "durch"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(name), "durch");
    // Only the file and the link remain, so no temporary file is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2);
}

// Each failure names its cause and leaves the folder as it was: no partial or temporary file.
TEST(WriteFile, AFailureNamesItsCauseAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("ordner.png")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("gesperrt")));
    // The owner may read and enter this folder but not write to it, so creating a file inside must
    // fail with NoPermission.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("gesperrt")),
                                      QFile::ReadOwner | QFile::ExeOwner));
    struct Case {
        QString name;
        WriteFailure failure;
        bool asRoot; // root may write into any folder
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("ordner.png")), WriteFailure::IsFolder, true},
        {dir.filePath(QStringLiteral("fehlt/bild.png")), WriteFailure::NoFolder, true},
        {dir.filePath(QStringLiteral("gesperrt/bild.png")), WriteFailure::NoPermission, false},
        {QStringLiteral("/dev/full"), WriteFailure::DiskFull, true},
    };
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const Case& c : cases) {
        // Folder permissions do not stop root, so the NoPermission case is skipped when running as
        // root.
        if (!c.asRoot && geteuid() == 0) {
            continue;
        }
        const auto error = writeFile(c.name, QByteArray(100000, 'x'));
        ASSERT_TRUE(error.has_value()) << c.name.toStdString();
        EXPECT_EQ(error->failure, c.failure) << c.name.toStdString();
        EXPECT_FALSE(error->systemText.isEmpty());
    }
    // The listings before and after must match, and the two folders used as targets must stay
    // empty.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("ordner.png"))).isEmpty());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("gesperrt"))).isEmpty());
}

} // namespace
} // namespace zackenstern
