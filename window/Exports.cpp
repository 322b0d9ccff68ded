/*
 * Turns the form's picture, the magnifier's view, the worksheet and the history into files or a
 * print job. Each askAnd… method runs a dialog, reads the chosen filter back as a kind and a
 * Bildform, stores the chosen folder in folder_ and then calls a save… method. That method builds
 * the whole file in memory and hands it to save(), which writes it through writeFile and turns a
 * WriteError into a German error box. Filters are matched by their exact text, so filterText must
 * give the same string when a dialog is filled and when its choice is read back. The print path
 * leaves the dialog either through saveWorksheet, for a PDF file, or through print(), for a
 * printer.
 */
#include "window/Exports.h"

#include "form/Arbeitsblatt.h"
#include "form/Exportdateien.h"
#include "form/Fenster.h"
#include "form/Lupe.h"
#include "form/TForm1.h"
#include "form/VerlaufExport.h"
#include "geometry/BildDatei.h"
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
    return fromUtf8(dateiStamm(form.AnzahlSchritte()));
}

// A save dialog's filter: the type's text and " (*.png)" or the like.
QString filterText(const std::string& type, std::string_view suffix)
{
    // For a type text "T" and the suffix "png" the result is "T (*.png)".
    return fromUtf8(type) + QStringLiteral(" (*.%1)").arg(fromUtf8(suffix));
}

QString filterText(const BildDatei& datei)
{
    return filterText(bildDateiText(datei), datei.endung);
}

// Compares whole filter texts. A name that matches no entry, such as an empty
// selectedNameFilter(), falls back to the first entry of kBildDateien, so a caller always gets an
// entry it can use.
const BildDatei& filterNamed(const QString& name)
{
    for (const BildDatei& f : kBildDateien) {
        if (name == filterText(f)) {
            return f;
        }
    }
    return kBildDateien.front();
}

// Where several entries share a kind, the first one found is returned; the callers use only its
// faktor, the PNG's scale.
const BildDatei& filterOf(Exports::PictureKind kind)
{
    for (const BildDatei& f : kBildDateien) {
        if (f.art == kind) {
            return f;
        }
    }
    return kBildDateien.front();
}

QString pdfFilter(Bildform form)
{
    // Indexes kBildformTexte by the enum's value, so that table must list its entries in the order
    // of Bildform's values.
    return filterText("PDF-Dokument" + std::string(kBildformTexte[static_cast<std::size_t>(form)].filterZusatz), "pdf");
}

// Known failures get a fixed sentence. Other, and any value the switch does not name, falls
// through to the system's strerror text for errorNumber, decoded from the local 8-bit encoding.
// NoFolder names the absolute parent folder of `file`.
QString reason(const WriteError& error, const QString& file)
{
    switch (error.failure) {
    case WriteFailure::IsFolder:
        return QStringLiteral("Unter diesem Namen gibt es dort schon einen Ordner.");
    case WriteFailure::NoFolder:
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.")
            .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    case WriteFailure::WriteProtected:
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    case WriteFailure::NoPermission:
        return QStringLiteral("Dort darf nicht geschrieben werden (keine Schreibberechtigung).");
    case WriteFailure::DiskFull:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case WriteFailure::Other:
        break;
    }
    return QStringLiteral("Das System meldet: %1").arg(QString::fromLocal8Bit(std::strerror(error.errorNumber)));
}

// What to do with the name chosen in a save dialog.
enum class NameChoice {
    Write,       // a new file, or one the user lets replace
    ChooseAgain, // show the dialog again
    GiveUp,
};

// Asks about a chosen name that is taken: whether the file may be replaced, or, when it is
// write-protected, that another name is needed.
NameChoice askAboutExisting(QWidget* parent, const QString& file)
{
    const QString shown = QDir::toNativeSeparators(file);
    // Write protection is tested first: a write-protected file also exists, and it must never be
    // offered for replacement. In that box anything but the button for another name ends the whole
    // save as cancelled.
    if (writeProtected(QFile::encodeName(file).toStdString())) {
        QMessageBox box(QMessageBox::Warning, fromUtf8(kFenstertitel),
                        QStringLiteral("Die Datei „%1“ ist schreibgeschützt.").arg(shown), QMessageBox::NoButton,
                        parent);
        box.setObjectName(QStringLiteral("Frage_Schreibschutz"));
        box.setInformativeText(QStringLiteral("Sie kann nicht ersetzt werden. Wählen Sie einen anderen Namen."));
        QPushButton* other = box.addButton(QStringLiteral("Anderen Namen wählen …"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(other);
        box.exec();
        return box.clickedButton() == other ? NameChoice::ChooseAgain : NameChoice::GiveUp;
    }
    // A name that is still free is written without a question.
    if (!QFileInfo::exists(file)) {
        return NameChoice::Write;
    }
    QMessageBox box(QMessageBox::Question, fromUtf8(kFenstertitel),
                    QStringLiteral("Die Datei „%1“ gibt es schon.").arg(shown), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("Frage_Ersetzen"));
    box.setInformativeText(QStringLiteral("Soll sie ersetzt werden?"));
    QPushButton* replace = box.addButton(QStringLiteral("Ersetzen"), QMessageBox::AcceptRole);
    QPushButton* other = box.addButton(QStringLiteral("Anderen Namen wählen …"), QMessageBox::RejectRole);
    // The default and the escape button both choose another name, so neither Enter nor Escape
    // replaces a file; only a click on "Ersetzen" does.
    box.setDefaultButton(other);
    box.setEscapeButton(other);
    box.exec();
    return box.clickedButton() == replace ? NameChoice::Write : NameChoice::ChooseAgain;
}

// Runs a save dialog until the name chosen may be written; returns it, or nothing when
// cancelled. Qt's own question before a file is replaced does not know write protection, so
// the dialog asks none and askAboutExisting asks after the choice; "another name" shows the
// dialog again as it was left.
QString ask(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without this option Qt would ask its own question, which does not know write protection, and
    // the user could be asked twice about one file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Each pass calls exec() again on the same dialog, so it reopens in the folder and with the
    // filter the user left. A rejected dialog, or one accepted with no file selected, ends the
    // loop like a cancel.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString file = dialog.selectedFiles().constFirst();
        switch (askAboutExisting(dialog.parentWidget(), file)) {
        case NameChoice::Write:
            return file;
        case NameChoice::ChooseAgain:
            break;
        case NameChoice::GiveUp:
            return {};
        }
    }
    // An empty string means cancelled; every caller tests isEmpty() before it writes.
    return {};
}

} // namespace

Exports::Exports(const TForm1& form) : form_(form) {}

QString Exports::startFolder(bool pictures) const
{
    // The folder last saved to wins while it is still a folder. If it was removed during the run,
    // the standard pictures or documents location is used, and the home folder where that does not
    // exist either.
    if (!folder_.isEmpty() && QFileInfo(folder_).isDir()) {
        return folder_;
    }
    const auto location = pictures ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString standard = QStandardPaths::writableLocation(location);
    return QFileInfo(standard).isDir() ? standard : QDir::homePath();
}

void Exports::askAndSavePicture(QWidget* parent)
{
    const std::optional<PictureChoice> chosen = askPictureFile(parent, dateiname(form_), kBildDateien.size());
    if (chosen) {
        savePicture(parent, chosen->file, chosen->kind, chosen->form);
    }
}

void Exports::askAndSaveLupe(QWidget* parent, const Lupe& lupe)
{
    // The magnifier offers only the first kLupenBildDateien entries of kBildDateien. saveLupe
    // takes no Bildform, so only the file and the kind are passed on.
    const std::optional<PictureChoice> chosen = askPictureFile(parent, fromUtf8(lupe.dateiname()), kLupenBildDateien);
    if (chosen) {
        saveLupe(parent, chosen->file, chosen->kind, lupe);
    }
}

std::optional<Exports::PictureChoice> Exports::askPictureFile(QWidget* parent, const QString& stem,
                                                                std::size_t filters)
{
    QFileDialog dialog(parent, fromUtf8(kBildDialogTitel));
    dialog.setObjectName(QStringLiteral("Dialog_BildSpeichern"));
    QStringList names;
    // `filters` must not exceed kBildDateien.size(); the names are taken from the front of that
    // table in its order.
    for (std::size_t i = 0; i < filters; ++i) {
        names << filterText(kBildDateien[i]);
    }
    dialog.setNameFilters(names);
    dialog.setDirectory(startFolder(true));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the default suffix in step with the filter, so a name typed without a suffix gets the
    // suffix of the filter chosen at that moment. The connection ends with the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& name) {
        dialog.setDefaultSuffix(fromUtf8(filterNamed(name).endung));
    });
    dialog.selectFile(stem + QStringLiteral(".png"));
    const QString file = ask(dialog);
    if (file.isEmpty()) {
        return std::nullopt;
    }
    // The name's own suffix decides the format; the filter chooses the form and the PNG's
    // resolution.
    const BildDatei& chosen = filterNamed(dialog.selectedNameFilter());
    PictureKind kind = chosen.art;
    // For example, an SVG filter with the name "a.png" gives Png1x, and a PNG filter with "A.SVG"
    // gives Svg; in both cases the form still comes from the filter.
    if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        kind = PictureKind::Svg;
    } else if (kind == PictureKind::Svg) {
        kind = PictureKind::Png1x;
    }
    // The folder is remembered only after a name has been accepted, never for a cancelled dialog.
    folder_ = QFileInfo(file).absolutePath();
    return PictureChoice{file, kind, chosen.form};
}

void Exports::askAndSaveTable(QWidget* parent)
{
    QFileDialog dialog(parent, fromUtf8(kCsvDialogTitel));
    dialog.setObjectName(QStringLiteral("Dialog_CsvSpeichern"));
    dialog.setNameFilters({filterText(std::string(kCsvArt), "csv")});
    dialog.setDirectory(startFolder(false));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(fromUtf8(kCsvDateiname));
    const QString file = ask(dialog);
    if (file.isEmpty()) {
        return;
    }
    folder_ = QFileInfo(file).absolutePath();
    saveTable(parent, file);
}

bool Exports::savePicture(QWidget* parent, const QString& file, PictureKind kind, Bildform form) const
{
    // The picture's content is taken once, and the whole file is built in memory before anything
    // is written.
    const Bildinhalt inhalt = form_.bildinhalt();
    const QByteArray bytes = kind == PictureKind::Svg
        ? QByteArray::fromStdString(bildSvg(inhalt, form))
        : QByteArray::fromStdString(bildPng(inhalt, filterOf(kind).faktor, form));
    return save(parent, file, bytes);
}

bool Exports::saveLupe(QWidget* parent, const QString& file, PictureKind kind, const Lupe& lupe) const
{
    const QByteArray bytes = kind == PictureKind::Svg
        ? QByteArray::fromStdString(lupenSvg(lupe.sicht(kLupenSvgGeraetepixel)))
        : pngBytes(lupenAufnahme(lupe.sicht(1), filterOf(kind).faktor));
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
    // The CSV uses the separator that the form's kennzahlen() give, not a fixed one.
    const std::string csv = verlaufCsv(form_.verlauf(), form_.kennzahlen().trennzeichen());
    return save(parent, file, QByteArray::fromStdString(csv));
}

bool Exports::save(QWidget* parent, const QString& file, const QByteArray& bytes) const
{
    // The name is passed in the file system's local encoding. A null result means everything was
    // written; otherwise the error names its failure and errno.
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
    // Starts the dialog on A4 portrait with zero margins, at high resolution, and leaves the rest
    // to the overload that takes a printer.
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

    // A page of radio buttons, one for each entry of kBildformTexte, in the table's order;
    // choices[i] belongs to kBildformTexte[i].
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
    // The first choice starts checked. The buttons share one parent and so exclude each other,
    // which means exactly one is checked when the dialog closes.
    choices[0]->setChecked(true);
    dialog.setOptionTabs({page});
    // Qt's own dialog hides its pages behind "Einstellungen >>"; opened once it shows, with the
    // page "Bild" in front, the choice of the picture is in sight. A dialog without that button
    // (another platform's) stays as it is.
    QTimer::singleShot(0, &dialog, [&dialog, page] {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // The button is found by its text ending in ">>" and is clicked once, which opens the
            // hidden pages.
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
        // The checked button's form is kept. If none were checked, Fenster would stay.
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
    // Page coordinates start at the paper's corner rather than inside the printer's margins.
    printer.setFullPage(true); // the worksheet has margins of its own
    printer.setDocName(arbeitsblattTitel(form_));
    printer.setCreator(QString::fromStdString(blattFuss()));
    if (arbeitsblattZeichnen(printer, form_, form)) {
        return true;
    }
    // Without an output file the printer's name is given as the reason; with one, the file's name.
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
    // Only the Umriss filter gives Umriss; every other text, including one that matches no filter,
    // gives Fenster.
    const Bildform form =
        dialog.selectedNameFilter() == pdfFilter(Bildform::Umriss) ? Bildform::Umriss : Bildform::Fenster;
    folder_ = QFileInfo(file).absolutePath();
    saveWorksheet(parent, file, form);
}

} // namespace zackenstern
