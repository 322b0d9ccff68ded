/*
 * Drives a headless Session through action, picture, table and locale lines and checks the string
 * each run returns, what reaches the output stream, and the files written. Each test builds a
 * Session over an ostringstream, a Trennzeichen pair and a picture backend (QtBild or RasterBild),
 * then steps the engine with ActionLine. A run returns an empty string on success and a "cannot
 * write …" message on failure. Written files are held to the same exporters (bildPng, umrissSvg,
 * verlaufCsv) rather than to fixed bytes.
 */
#include "headless/Session.h"

#include "form/VerlaufExport.h"
#include "geometry/BildDatei.h"
#include "geometry/UmrissSvg.h"
#include "platform/script/QtBild.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sstream>

namespace zackenstern::headless {
namespace {

// A driver with Qt and one without write the same bytes: the picture as "Bild speichern …" at 1x
// writes it.
TEST(Session, PictureWritesTheEnginesPictureAsPng)
{
    std::ostringstream out;
    QtBild bild;
    RasterBild ohneQt;
    // Both sessions write to the same stream, so the final empty-output check covers both of them.
    Session session(out, Trennzeichen{".", ","}, bild);
    Session sessionOhneQt(out, Trennzeichen{".", ","}, ohneQt);
    // Three steps bring both engines to step 3, the step that bildPng({3}, …) is asked for below.
    for (int i = 0; i < 3; ++i) {
        session.run(ActionLine{UserAction::Schritt});
        sessionOhneQt.run(ActionLine{UserAction::Schritt});
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath("step3.png").toStdString();
    const std::string fileOhneQt = dir.filePath("step3-ohne-qt.png").toStdString();
    EXPECT_EQ(session.run(PictureLine{file}), "");
    EXPECT_EQ(sessionOhneQt.run(PictureLine{fileOhneQt}), "");
    QImage written(QString::fromStdString(file), "PNG");
    // ASSERT stops the test on a wrong size, before the pixel comparisons can fail with less
    // useful messages.
    ASSERT_EQ(written.size(), QSize(504, 504));
    // QImage equality also compares the pixel format, so the loaded PNG is converted before it is
    // compared with the canvas.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), bild.canvas().image());
    EXPECT_EQ(written.pixel(252, 250), qRgb(255, 251, 240));
    EXPECT_EQ(written.pixel(5, 5), qRgb(128, 0, 0));
    QFile a(QString::fromStdString(file));
    QFile b(QString::fromStdString(fileOhneQt));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    // Byte-for-byte equality shows that the Qt and non-Qt backends write identical PNG files.
    EXPECT_EQ(bytes, b.readAll());
    EXPECT_EQ(bytes.toStdString(), bildPng({3}, 1, Bildform::Fenster));
    EXPECT_EQ(out.str(), "");
}

TEST(Session, APictureThatCannotBeWrittenIsReported)
{
    std::ostringstream out;
    QtBild bild;
    Session session(out, Trennzeichen{}, bild);
    // The message ends with the system's own error text for the failed open.
    EXPECT_EQ(session.run(PictureLine{"/nonexistent/dir/p.png"}),
              "cannot write the picture to '/nonexistent/dir/p.png': No such file or directory");
}

// The system would let a write-protected file be replaced, so it has no words for the refusal;
// the driver says it in its own, and the file keeps its bytes.
TEST(Session, AWriteProtectedFileIsReportedAndKept)
{
    std::ostringstream out;
    RasterBild bild;
    Session session(out, Trennzeichen{}, bild);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("m.png");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
    }
    // Only the owner's read permission is left, so the file is write-protected for the test's own
    // user.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
    EXPECT_EQ(session.run(PictureLine{file.toStdString()}),
              "cannot write the picture to '" + file.toStdString() + "': the file is write-protected");
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The unchanged three bytes show the refused write did not replace or truncate the file.
    EXPECT_EQ(kept.readAll(), "alt");
}

TEST(Session, PictureWritesSvgForANameEndingInSvgAndTableWritesTheSteps)
{
    std::ostringstream out;
    RasterBild bild;
    Session session(out, Trennzeichen{".", ","}, bild);
    for (int i = 0; i < 2; ++i) {
        session.run(ActionLine{UserAction::Schritt});
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An unreadable file yields "(missing)", so a file that was never written fails the comparison
    // with a readable value.
    const auto read = [&](const char* name) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
    };
    // The upper-case suffix still selects SVG output, so the suffix test ignores case.
    EXPECT_EQ(session.run(PictureLine{dir.filePath("step2.SVG").toStdString()}), "");
    EXPECT_EQ(read("step2.SVG"), umrissSvg(session.outline().ecken(2)));
    EXPECT_EQ(session.run(TableLine{dir.filePath("steps.csv").toStdString()}), "");
    EXPECT_EQ(read("steps.csv"), verlaufCsv(session.form().verlauf(), Trennzeichen{".", ","}));
    // A failed table write is reported in the same form as a failed picture write.
    EXPECT_EQ(session.run(TableLine{"/nonexistent/dir/t.csv"}), "cannot write the table to '/nonexistent/dir/t.csv': No such file or directory");
    EXPECT_EQ(out.str(), "");
}

TEST(Session, StateEscapesQuotesAndBackslashes)
{
    // A quote and a backslash each get a backslash in front, and the whole text is put in quotes.
    EXPECT_EQ(quoted(R"(a"b\c)"), R"("a\"b\\c")");
    std::ostringstream out;
    RasterBild bild;
    Session session(out, Trennzeichen{}, bild);
    // The first separator appears as the digit grouping and the second as the decimal mark, as the
    // expected texts below show. Both need escaping in the state text.
    session.run(LocaleLine{"\"", "\\"});
    for (int i = 0; i < 11; ++i) {
        session.run(ActionLine{UserAction::Schritt});
    }
    // On failure the whole state text is printed, so the actual label line can be seen.
    EXPECT_NE(session.stateText().find(R"(Label_DreieckeGesamtAnzahl shown "1\"048\"576")"),
              std::string::npos)
        << session.stateText();
    EXPECT_NE(session.stateText().find(R"(Label_MeterNeu shown "13\\32 m")"), std::string::npos);
}

} // namespace
} // namespace zackenstern::headless
