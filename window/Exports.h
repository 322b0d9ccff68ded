#pragma once

#include "form/Exportdateien.h"
#include "geometry/Bildform.h"

#include <QString>

#include <cstddef>
#include <optional>

class QByteArray;
class QPageSize;
class QPrinter;
class QWidget;

namespace zackenstern {

class Lupe;
class TForm1;

// The picture, the magnifier's view, the worksheet and the history as files, and the worksheet
// printed: the save and print dialogs, the writing and the error box. Remembers the folder last saved to for the rest
// of the run. The picture and the worksheet come in either Bildform; the dialogs offer both,
// the window's colours first. Every save dialog asks before it replaces a file, and for a
// write-protected one (see writeProtected) says so and offers to choose another name instead.
class Exports final {
public:
    using PictureKind = Bildart;

    // `form` must outlive this object.
    explicit Exports(const TForm1& form);

    // Asks where to save the picture after the latest step, suggesting
    // "zackenstern-schritt-N.png"; the chosen filter sets the kind, the form and, for PNG, the
    // resolution.
    void askAndSavePicture(QWidget* parent);
    // Shows Qt's print dialog, with a page "Bild" to choose the picture's form, then prints
    // the worksheet of the current step. Printed to a PDF file, it is written like the other
    // files. The second form starts the dialog from `printer` (in tests, a PDF file).
    void askAndPrint(QWidget* parent);
    void askAndPrint(QWidget* parent, QPrinter& printer);
    // Asks where to save the worksheet of the current step as PDF, suggesting
    // "zackenstern-schritt-N.pdf"; the chosen filter sets the form.
    void askAndSaveWorksheet(QWidget* parent);
    // Asks where to save the magnifier's view, suggesting lupe.dateiname() with ".png", and
    // offers the picture's kinds in the window's colours.
    void askAndSaveLupe(QWidget* parent, const Lupe& lupe);
    // Asks where to save the history as CSV, then saves it.
    void askAndSaveTable(QWidget* parent);

    // Writes without asking. A failure is shown in an error box over `parent` that names the
    // file and the reason; nothing else changes and no partial file is left.
    bool savePicture(QWidget* parent, const QString& file, PictureKind kind, Bildform form = Bildform::Fenster) const;
    // The magnifier's view: a PNG drawn afresh at its resolution, or lupenSvg as the window
    // shows it at 100 % and the driver writes it, refined to pieces below a unit (the whole
    // figure in 192 KB; refined for finer pixels it takes four times as much).
    bool saveLupe(QWidget* parent, const QString& file, PictureKind kind, const Lupe& lupe) const;
    // The worksheet on A4, or shrunk to fit `paper`.
    bool saveWorksheet(QWidget* parent, const QString& file, Bildform form) const;
    bool saveWorksheet(QWidget* parent, const QString& file, Bildform form, const QPageSize& paper) const;
    bool saveTable(QWidget* parent, const QString& file) const;
    // Prints the worksheet onto `printer` as it is set up, from the paper's corner. A printer
    // that takes no job is shown in an error box over `parent`.
    bool print(QWidget* parent, QPrinter& printer, Bildform form) const;

private:
    struct PictureChoice {
        QString file;
        PictureKind kind;
        Bildform form;
    };
    // Asks for a picture file, suggesting `stem` with ".png", and offers the first `filters`
    // kinds; nothing when cancelled. Remembers the folder.
    std::optional<PictureChoice> askPictureFile(QWidget* parent, const QString& stem, std::size_t filters);
    bool save(QWidget* parent, const QString& file, const QByteArray& bytes) const;
    void showError(QWidget* parent, const QString& text, const QString& reason) const;
    QString startFolder(bool pictures) const;

    const TForm1& form_;
    QString folder_;
};

} // namespace zackenstern
