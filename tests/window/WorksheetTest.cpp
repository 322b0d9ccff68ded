// The worksheet from the menu "Animation": printed through Qt's print dialog and saved as PDF,
// each in the window's colours or as the outline alone; and the picture's outline form.

#include "tests/PopplerText.h"
#include "tests/window/Dialogs.h"
#include "tests/window/WindowFixture.h"

#include "geometry/UmrissSvg.h"
#include "platform/qt/Arbeitsblatt.h"
#include "platform/qt/PictureFiles.h"
#include "window/Exports.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace zackenstern::testing {
namespace {

// A printer that prints to a PDF file, never to paper.
void toFile(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

// On the first page, rendered at a pixel per point: the picture's colours where the window
// has maroon and cream, and whether the area is grey alone (black, white and the shades
// between that antialiasing makes). The picture's 300 points stand at (42, 117).
struct Bildflaeche {
    QRgb ecke = 0;
    QRgb mitte = 0;
    bool grau = true;
    bool schwarz = false;
};

Bildflaeche bildflaeche(const QImage& seite)
{
    Bildflaeche b{seite.pixel(50, 125), seite.pixel(42 + 150, 117 + 150)};
    for (int y = 118; y < 117 + 299; ++y) {
        for (int x = 43; x < 42 + 299; ++x) {
            const QRgb p = seite.pixel(x, y);
            b.grau = b.grau && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            b.schwarz = b.schwarz || qRed(p) < 64;
        }
    }
    return b;
}

class WorksheetTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            click("Label_Schritt");
        }
        ASSERT_TRUE(dir.isValid());
    }

    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // What the worksheet saved as PDF in `form` holds, for comparison.
    std::vector<std::string> savedText(Bildform form)
    {
        QFile file(QString::fromStdString(path("gespeichert.pdf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(arbeitsblattPdf(program->form, form));
        file.close();
        return pdfSeiten(path("gespeichert.pdf"));
    }

    void expectForm(const std::string& pdf, Bildform form)
    {
        const Bildflaeche b = bildflaeche(pdfSeite1(pdf, path("seite")));
        if (form == Bildform::Umriss) {
            EXPECT_EQ(b.ecke, qRgb(255, 255, 255));
            EXPECT_EQ(b.mitte, qRgb(255, 255, 255));
            EXPECT_TRUE(b.grau) << "black on white alone";
            EXPECT_TRUE(b.schwarz) << "the outline";
        } else {
            EXPECT_EQ(b.ecke, qRgb(128, 0, 0));
            EXPECT_EQ(b.mitte, qRgb(255, 251, 240));
        }
    }

    QTemporaryDir dir;
};

// Painted onto a printer, the worksheet holds the same texts as the one saved as PDF, and its
// picture is in the form asked for.
TEST_F(WorksheetTest, PrintsTheSamePagesAsThePdfInEitherForm)
{
    Exports exports(program->form);
    for (const Bildform form : {Bildform::Fenster, Bildform::Umriss}) {
        QPrinter printer(QPrinter::HighResolution);
        toFile(printer, QString::fromStdString(path("gedruckt.pdf")));
        ASSERT_TRUE(exports.print(&window(), printer, form));
        const std::vector<std::string> printed = pdfSeiten(path("gedruckt.pdf"));
        ASSERT_FALSE(printed.empty());
        EXPECT_NE(printed.front().find("Zackenstern – Schritt 3"), std::string::npos);
        EXPECT_EQ(printed, savedText(form));
        expectForm(path("gedruckt.pdf"), form);
    }
}

// "Drucken …" shows Qt's print dialog with the page "Bild" in sight, where the outline is
// chosen.
TEST_F(WorksheetTest, ThePrintDialogOffersTheOutline)
{
    QPrinter printer(QPrinter::HighResolution);
    toFile(printer, QString::fromStdString(path("dialog.pdf")));
    QString tab;
    bool inSight = false;
    whenModalShows(&window(), [&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* umriss = dialog->findChild<QRadioButton*>(QStringLiteral("Bildform_Umriss"));
        ASSERT_NE(umriss, nullptr);
        tab = umriss->parentWidget()->windowTitle();
        inSight = umriss->isVisible();
        umriss->click();
        dialog->accept();
    });
    Exports(program->form).askAndPrint(&window(), printer);
    EXPECT_EQ(tab, "Bild");
    EXPECT_TRUE(inSight) << "the page in front, not behind \"Einstellungen >>\"";
    EXPECT_EQ(pdfSeiten(path("dialog.pdf")), savedText(Bildform::Umriss));
    expectForm(path("dialog.pdf"), Bildform::Umriss);
}

// "Als PDF speichern …" suggests the step's name; the filter chooses the form.
TEST_F(WorksheetTest, SavesThePdfInTheChosenForm)
{
    const struct {
        QString filter;
        const char* file;
        Bildform form;
    } cases[] = {
        {QStringLiteral("PDF-Dokument (*.pdf)"), "farbig", Bildform::Fenster},
        {QStringLiteral("PDF-Dokument, nur Umriss schwarz auf weiß (*.pdf)"), "umriss", Bildform::Umriss},
    };
    for (const auto& c : cases) {
        QString suggested;
        whenModalShows(&window(), [&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            suggested = name ? name->text() : QStringLiteral("(no name field)");
            choose(modal, c.filter, QString::fromStdString(path(c.file)));
        });
        action("MainMenu_SpielPdf")->trigger();
        EXPECT_EQ(suggested, "zackenstern-schritt-3.pdf");
        const std::string saved = path(c.file) + ".pdf";
        EXPECT_EQ(pdfSeiten(saved), savedText(c.form));
        expectForm(saved, c.form);
    }
}

// "Bild speichern …" offers the outline form at every resolution and as SVG.
TEST_F(WorksheetTest, SavesThePictureAsItsOutline)
{
    const std::uint32_t step = program->form.AnzahlSchritte();
    const struct {
        QString filter;
        const char* file;
        QByteArray expected;
    } cases[] = {
        {QStringLiteral("PNG-Bild, 2016 × 2016 Pixel, nur Umriss schwarz auf weiß (*.png)"), "umriss.png",
         pngBytes(pictureAfterStep({step}, 4, Bildform::Umriss))},
        {QStringLiteral("SVG-Vektorgrafik, nur Umriss schwarz auf weiß (*.svg)"), "umriss",
         QByteArray::fromStdString(umrissSvg(program->umriss.ecken(step), Bildform::Umriss))},
    };
    for (const auto& c : cases) {
        whenModalShows(&window(),
                       [&](QWidget* modal) { choose(modal, c.filter, QString::fromStdString(path(c.file))); });
        action("MainMenu_SpielBildSpeichern")->trigger();
        const QString saved = QString::fromStdString(path(c.file)) + (c.expected.startsWith("<?xml") ? ".svg" : "");
        EXPECT_EQ(contents(saved), c.expected) << c.file;
    }
}

// A worksheet that cannot be written says which file and why; nothing is left behind.
TEST_F(WorksheetTest, AFailedWorksheetShowsWhyAndLeavesNoFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blatt.pdf")));
    Exports exports(program->form);
    const QString folder = QString::fromStdString(path("blatt.pdf"));
    const QString missing = QString::fromStdString(path("fehlt/gedruckt.pdf"));
    const struct {
        std::function<bool()> write;
        QString text;
        QString reason;
    } cases[] = {
        {[&] { return exports.saveWorksheet(&window(), folder, Bildform::Umriss); },
         QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.").arg(folder),
         QStringLiteral("Unter diesem Namen gibt es dort schon einen Ordner.")},
        {[&] {
             QPrinter printer;
             toFile(printer, missing);
             return exports.print(&window(), printer, Bildform::Fenster);
         },
         QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden."),
         QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(missing)},
    };
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const auto& c : cases) {
        bool written = true;
        const ShownBox shown = boxDuring(&window(), [&] { written = c.write(); });
        EXPECT_FALSE(written);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.why, c.reason);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

} // namespace
} // namespace zackenstern::testing
