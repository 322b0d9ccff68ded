#pragma once

#include <QByteArray>

class QPagedPaintDevice;

namespace zackenstern {

class TForm1;

// How the worksheet shows the picture: in the window's colours, or as the outline alone in
// black on white, which saves ink and leaves the figure to colour in.
enum class Blattfarben { Fenster, Umriss };

// The worksheet of the form's current step, A4 portrait: on the first page the heading
// "Zackenstern – Schritt N", lines for a name and a date, the picture as vectors, and the six
// figures with their titles as the window shows them; then the history from step 0 to N,
// continued on further pages under the repeated header row; on every page a footer with the
// program's name and version and the page number. Texts use the form's separators.
//
// Draws onto `device`, whose page size and resolution the caller sets (a printer, or see
// arbeitsblattPdf).
void arbeitsblattZeichnen(QPagedPaintDevice& device, const TForm1& form, Blattfarben farben);

// The worksheet as the bytes of a PDF file.
QByteArray arbeitsblattPdf(const TForm1& form, Blattfarben farben);

} // namespace zackenstern
