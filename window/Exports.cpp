#include "window/Exports.h"

#include "form/Arbeitsblatt.h"
#include "form/Fenster.h"
#include "form/Lupe.h"
#include "form/TForm1.h"
#include "form/VerlaufExport.h"
#include "geometry/Umriss.h"
#include "geometry/UmrissSvg.h"
#include "platform/SaveFile.h"
#include "platform/qt/Arbeitsblatt.h"
#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cstring>
#include <optional>

namespace zackenstern {

namespace {

// The name the exports suggest for the current step, without its suffix.
QString dateiname(const TForm1& form)
{
    return QStringLiteral("zackenstern-schritt-%1").arg(form.AnzahlSchritte());
}

const BildformText& textOf(Bildform form)
{
    return kBildformTexte[static_cast<std::size_t>(form)];
}

// A save dialog's filter: "PNG-Bild, 1008 × 1008 Pixel (*.png)" and the like, with the form.
QString filterText(const QString& type, Bildform form, const char* suffix)
{
    return type + fromUtf8(textOf(form).filterZusatz) + QStringLiteral(" (*.%1)").arg(QString::fromLatin1(suffix));
}

struct PictureFilter {
    Exports::PictureKind kind;
    int ratio; // the PNG's pixels a side per pixel of the picture; 0 for the SVG
    const char* suffix;
    Bildform form;

    // What the dialog offers, such as "PNG-Bild, 1008 × 1008 Pixel (*.png)".
    QString text() const
    {
        if (ratio == 0) {
            return filterText(QStringLiteral("SVG-Vektorgrafik"), form, suffix);
        }
        return filterText(QStringLiteral("PNG-Bild, %1 × %1 Pixel").arg(kBildSeite * ratio), form, suffix);
    }
};
// The magnifier's view is as large as the picture, so the filters name the same sizes.
static_assert(kLupenSeite == kBildSeite);

// In the order the dialog offers them; the first is the default. The magnifier's view comes
// in the window's colours alone: the first kLupenFilter of them.
constexpr std::size_t kLupenFilter = 4;
constexpr std::array<PictureFilter, 8> kPictureFilters{{
    {Exports::PictureKind::Png1x, 1, "png", Bildform::Fenster},
    {Exports::PictureKind::Png2x, 2, "png", Bildform::Fenster},
    {Exports::PictureKind::Png4x, 4, "png", Bildform::Fenster},
    {Exports::PictureKind::Svg, 0, "svg", Bildform::Fenster},
    {Exports::PictureKind::Png1x, 1, "png", Bildform::Umriss},
    {Exports::PictureKind::Png2x, 2, "png", Bildform::Umriss},
    {Exports::PictureKind::Png4x, 4, "png", Bildform::Umriss},
    {Exports::PictureKind::Svg, 0, "svg", Bildform::Umriss},
}};
static_assert([] {
    for (std::size_t i = 0; i < kLupenFilter; ++i) {
        if (kPictureFilters[i].form != Bildform::Fenster) {
            return false;
        }
    }
    return true;
}(), "the magnifier's filters must be the first ones, in the window's colours");

const PictureFilter& filterNamed(const QString& name)
{
    for (const PictureFilter& f : kPictureFilters) {
        if (name == f.text()) {
            return f;
        }
    }
    return kPictureFilters.front();
}

const PictureFilter& filterOf(Exports::PictureKind kind)
{
    for (const PictureFilter& f : kPictureFilters) {
        if (f.kind == kind) {
            return f;
        }
    }
    return kPictureFilters.front();
}

QString pdfFilter(Bildform form)
{
    return filterText(QStringLiteral("PDF-Dokument"), form, "pdf");
}

QString reason(const WriteError& error, const QString& file)
{
    switch (error.failure) {
    case WriteFailure::IsFolder:
        return QStringLiteral("Unter diesem Namen gibt es dort schon einen Ordner.");
    case WriteFailure::NoFolder:
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.")
            .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    case WriteFailure::NoPermission:
        return QStringLiteral("Dort darf nicht geschrieben werden (keine Schreibberechtigung).");
    case WriteFailure::DiskFull:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case WriteFailure::Other:
        break;
    }
    return QStringLiteral("Das System meldet: %1").arg(QString::fromLocal8Bit(std::strerror(error.errorNumber)));
}

// Runs a save dialog; returns the chosen file, or nothing when cancelled.
QString ask(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

Exports::Exports(const TForm1& form) : form_(form) {}

QString Exports::startFolder(bool pictures) const
{
    if (!folder_.isEmpty() && QFileInfo(folder_).isDir()) {
        return folder_;
    }
    const auto location = pictures ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString standard = QStandardPaths::writableLocation(location);
    return QFileInfo(standard).isDir() ? standard : QDir::homePath();
}

void Exports::askAndSavePicture(QWidget* parent)
{
    const std::optional<PictureChoice> chosen = askPictureFile(parent, dateiname(form_), kPictureFilters.size());
    if (chosen) {
        savePicture(parent, chosen->file, chosen->kind, chosen->form);
    }
}

void Exports::askAndSaveLupe(QWidget* parent, const Lupe& lupe)
{
    const std::optional<PictureChoice> chosen =
        askPictureFile(parent, QString::fromStdString(lupe.dateiname()), kLupenFilter);
    if (chosen) {
        saveLupe(parent, chosen->file, chosen->kind, lupe);
    }
}

std::optional<Exports::PictureChoice> Exports::askPictureFile(QWidget* parent, const QString& stem,
                                                                std::size_t filters)
{
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"));
    dialog.setObjectName(QStringLiteral("Dialog_BildSpeichern"));
    QStringList names;
    for (std::size_t i = 0; i < filters; ++i) {
        names << kPictureFilters[i].text();
    }
    dialog.setNameFilters(names);
    dialog.setDirectory(startFolder(true));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& name) {
        dialog.setDefaultSuffix(QString::fromLatin1(filterNamed(name).suffix));
    });
    dialog.selectFile(stem + QStringLiteral(".png"));
    const QString file = ask(dialog);
    if (file.isEmpty()) {
        return std::nullopt;
    }
    // The name's own suffix decides the format; the filter chooses the form and the PNG's
    // resolution.
    const PictureFilter& chosen = filterNamed(dialog.selectedNameFilter());
    PictureKind kind = chosen.kind;
    if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        kind = PictureKind::Svg;
    } else if (kind == PictureKind::Svg) {
        kind = PictureKind::Png1x;
    }
    folder_ = QFileInfo(file).absolutePath();
    return PictureChoice{file, kind, chosen.form};
}

void Exports::askAndSaveTable(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Verlauf als CSV speichern"));
    dialog.setObjectName(QStringLiteral("Dialog_CsvSpeichern"));
    dialog.setNameFilters({QStringLiteral("CSV-Tabelle (*.csv)")});
    dialog.setDirectory(startFolder(false));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("zackenstern-verlauf.csv"));
    const QString file = ask(dialog);
    if (file.isEmpty()) {
        return;
    }
    folder_ = QFileInfo(file).absolutePath();
    saveTable(parent, file);
}

bool Exports::savePicture(QWidget* parent, const QString& file, PictureKind kind, Bildform form) const
{
    const std::uint32_t step = form_.AnzahlSchritte();
    const QByteArray bytes = kind == PictureKind::Svg
        ? QByteArray::fromStdString(umrissSvg(form_.umriss().ecken(step), form))
        : pngBytes(pictureAfterStep(step, filterOf(kind).ratio, form));
    return save(parent, file, bytes);
}

bool Exports::saveLupe(QWidget* parent, const QString& file, PictureKind kind, const Lupe& lupe) const
{
    const QByteArray bytes = kind == PictureKind::Svg
        ? QByteArray::fromStdString(lupenSvg(lupe.sicht(1)))
        : pngBytes(lupenAufnahme(lupe.sicht(1), filterOf(kind).ratio));
    return save(parent, file, bytes);
}

bool Exports::saveWorksheet(QWidget* parent, const QString& file, Bildform form) const
{
    return saveWorksheet(parent, file, form, QPageSize(QPageSize::A4));
}

bool Exports::saveWorksheet(QWidget* parent, const QString& file, Bildform form, const QPageSize& paper) const
{
    return save(parent, file, arbeitsblattPdf(form_, form, paper));
}

bool Exports::saveTable(QWidget* parent, const QString& file) const
{
    const std::string csv = verlaufCsv(form_.verlauf(), form_.kennzahlen().trennzeichen());
    return save(parent, file, QByteArray::fromStdString(csv));
}

bool Exports::save(QWidget* parent, const QString& file, const QByteArray& bytes) const
{
    const std::optional<WriteError> error =
        writeFile(QFile::encodeName(file).toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (!error) {
        return true;
    }
    showError(parent,
              QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.").arg(QDir::toNativeSeparators(file)),
              reason(*error, file));
    return false;
}

void Exports::showError(QWidget* parent, const QString& text, const QString& reason) const
{
    QMessageBox box(QMessageBox::Critical, fromUtf8(kFenstertitel), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("Speicherfehler"));
    box.setInformativeText(reason);
    box.exec();
}

void Exports::askAndPrint(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    askAndPrint(parent, printer);
}

void Exports::askAndPrint(QWidget* parent, QPrinter& printer)
{
    // Qt's dialog suggests this name with ".pdf" for printing to a file: the name that
    // "Als PDF speichern …" suggests. print() names the job and the document by the heading.
    printer.setDocName(dateiname(form_));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("Dialog_Drucken"));
    // The worksheet is printed whole: there is no selection, current page or range of pages.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);

    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Bild"));
    auto* layout = new QVBoxLayout(page);
    std::array<QRadioButton*, kBildformTexte.size()> choices{};
    for (std::size_t i = 0; i < kBildformTexte.size(); ++i) {
        choices[i] = new QRadioButton(fromUtf8(kBildformTexte[i].wahl), page);
        choices[i]->setObjectName(fromUtf8(kBildformTexte[i].name));
        layout->addWidget(choices[i]);
    }
    layout->addStretch();
    choices[0]->setChecked(true);
    dialog.setOptionTabs({page});
    // Qt's own dialog hides its pages behind "Einstellungen >>"; opened once it shows, with the
    // page "Bild" in front, the choice of the picture is in sight. A dialog without that button
    // (another platform's) stays as it is.
    QTimer::singleShot(0, &dialog, [&dialog, page] {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text().endsWith(QStringLiteral(">>"))) {
                button->click();
            }
        }
        for (QTabWidget* pages : dialog.findChildren<QTabWidget*>()) {
            if (pages->indexOf(page) >= 0) {
                pages->setCurrentWidget(page);
            }
        }
    });

    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    Bildform form = Bildform::Fenster;
    for (std::size_t i = 0; i < kBildformTexte.size(); ++i) {
        form = choices[i]->isChecked() ? kBildformTexte[i].form : form;
    }
    // "Print to file" goes through the file writer, as every other file does.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        saveWorksheet(parent, printer.outputFileName(), form, printer.pageLayout().pageSize());
        return;
    }
    print(parent, printer, form);
}

bool Exports::print(QWidget* parent, QPrinter& printer, Bildform form) const
{
    printer.setFullPage(true); // the worksheet has margins of its own
    printer.setDocName(arbeitsblattTitel(form_));
    printer.setCreator(QString::fromStdString(blattFuss()));
    if (arbeitsblattZeichnen(printer, form_, form)) {
        return true;
    }
    const QString where = printer.outputFileName().isEmpty()
        ? QStringLiteral("Der Drucker „%1“ nimmt den Auftrag nicht an.").arg(printer.printerName())
        : QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.")
              .arg(QDir::toNativeSeparators(printer.outputFileName()));
    showError(parent, QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden."), where);
    return false;
}

void Exports::askAndSaveWorksheet(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Als PDF speichern"));
    dialog.setObjectName(QStringLiteral("Dialog_PdfSpeichern"));
    QStringList filters;
    for (const BildformText& f : kBildformTexte) {
        filters << pdfFilter(f.form);
    }
    dialog.setNameFilters(filters);
    dialog.setDirectory(startFolder(false));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(dateiname(form_) + QStringLiteral(".pdf"));
    const QString file = ask(dialog);
    if (file.isEmpty()) {
        return;
    }
    const Bildform form =
        dialog.selectedNameFilter() == pdfFilter(Bildform::Umriss) ? Bildform::Umriss : Bildform::Fenster;
    folder_ = QFileInfo(file).absolutePath();
    saveWorksheet(parent, file, form);
}

} // namespace zackenstern
