#pragma once

#include <QString>

class QByteArray;
class QWidget;

namespace zackenstern {

class TForm1;

// The picture and the history as files: the save dialogs, the writing and the error box.
// Remembers the folder last saved to for the rest of the run.
class Exports final {
public:
    enum class PictureKind { Png1x, Png2x, Png4x, Svg };

    // `form` must outlive this object.
    explicit Exports(const TForm1& form);

    // Asks where to save the picture after the latest step, suggesting
    // "zackenstern-schritt-N.png"; the chosen filter sets the kind and, for PNG, the resolution.
    void askAndSavePicture(QWidget* parent);
    // Shows the print dialog, then prints the worksheet of the current step.
    void askAndPrint(QWidget* parent);
    // Asks where to save the worksheet of the current step as PDF, then saves it.
    void askAndSaveWorksheet(QWidget* parent);
    // Asks where to save the history as CSV, then saves it.
    void askAndSaveTable(QWidget* parent);

    // Writes without asking. A failure is shown in an error box over `parent` that names the
    // file and the reason; nothing else changes and no partial file is left.
    bool savePicture(QWidget* parent, const QString& file, PictureKind kind) const;
    bool saveTable(QWidget* parent, const QString& file) const;

private:
    bool save(QWidget* parent, const QString& file, const QByteArray& bytes) const;
    QString startFolder(bool pictures) const;

    const TForm1& form_;
    QString folder_;
};

} // namespace zackenstern
