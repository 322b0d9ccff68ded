#include "window/Exports.h"

#include "form/Fenster.h"
#include "form/TForm1.h"
#include "form/VerlaufExport.h"
#include "geometry/Umriss.h"
#include "geometry/UmrissSvg.h"
#include "platform/SaveFile.h"
#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <array>
#include <cstring>

namespace zackenstern {

namespace {

struct PictureFilter {
    Exports::PictureKind kind;
    int ratio; // the PNG's pixels a side per pixel of the picture; 0 for the SVG
    const char* suffix;

    // What the dialog offers, such as "PNG-Bild, 1008 × 1008 Pixel (*.png)".
    QString text() const
    {
        if (ratio == 0) {
            return QStringLiteral("SVG-Vektorgrafik (*.svg)");
        }
        return QStringLiteral("PNG-Bild, %1 × %1 Pixel (*.png)").arg(kBildSeite * ratio);
    }
};

// In the order the dialog offers them; the first is the default.
constexpr std::array<PictureFilter, 4> kPictureFilters{{
    {Exports::PictureKind::Png1x, 1, "png"},
    {Exports::PictureKind::Png2x, 2, "png"},
    {Exports::PictureKind::Png4x, 4, "png"},
    {Exports::PictureKind::Svg, 0, "svg"},
}};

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
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"));
    dialog.setObjectName(QStringLiteral("Dialog_BildSpeichern"));
    QStringList filters;
    for (const PictureFilter& f : kPictureFilters) {
        filters << f.text();
    }
    dialog.setNameFilters(filters);
    dialog.setDirectory(startFolder(true));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& name) {
        dialog.setDefaultSuffix(QString::fromLatin1(filterNamed(name).suffix));
    });
    dialog.selectFile(QStringLiteral("zackenstern-schritt-%1.png").arg(form_.AnzahlSchritte()));
    const QString file = ask(dialog);
    if (file.isEmpty()) {
        return;
    }
    // The name's own suffix decides the format; the filter chooses the PNG's resolution.
    const PictureFilter& chosen = filterNamed(dialog.selectedNameFilter());
    PictureKind kind = chosen.kind;
    if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        kind = PictureKind::Svg;
    } else if (kind == PictureKind::Svg) {
        kind = PictureKind::Png1x;
    }
    folder_ = QFileInfo(file).absolutePath();
    savePicture(parent, file, kind);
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

bool Exports::savePicture(QWidget* parent, const QString& file, PictureKind kind) const
{
    const std::uint32_t step = form_.AnzahlSchritte();
    const QByteArray bytes = kind == PictureKind::Svg
        ? QByteArray::fromStdString(umrissSvg(form_.umriss().ecken(step)))
        : pngBytes(pictureAfterStep(step, filterOf(kind).ratio));
    return save(parent, file, bytes);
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
    QMessageBox box(QMessageBox::Critical, fromUtf8(kFenstertitel),
                    QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.")
                        .arg(QDir::toNativeSeparators(file)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("Speicherfehler"));
    box.setInformativeText(reason(*error, file));
    box.exec();
    return false;
}

void Exports::askAndPrint(QWidget*)
{
}

void Exports::askAndSaveWorksheet(QWidget*)
{
}

} // namespace zackenstern
