#pragma once

#include "geometry/Bildform.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace zackenstern {

class TForm1;

// The worksheet of the form's current step, A4 portrait: on the first page the heading
// "Zackenstern – Schritt N", lines for a name and a date, the picture as vectors, and the six
// figures with their titles as the window shows them; then the history from step 0 to N,
// continued on further pages under the repeated header row; on every page a footer with the
// program's name and version and the page number. Texts use the form's separators; the picture
// is in the form `bildform`.
//
// Draws onto `device`, whose page size and resolution the caller sets (a printer, or see
// arbeitsblattPdf), with its origin at the paper's corner (a printer's full page). The page is
// laid out on A4 with its own margins; on smaller paper it is scaled down to fit. False when
// the device took no painting (a printer that takes no job, a file that cannot be written).
bool arbeitsblattZeichnen(QPagedPaintDevice& device, const TForm1& form, Bildform bildform);

// The worksheet's heading, "Zackenstern – Schritt N", which also names the document.
QString arbeitsblattTitel(const TForm1& form);

// The worksheet as the bytes of a PDF file on paper of the size `papier`, portrait.
QByteArray arbeitsblattPdf(const TForm1& form, Bildform bildform, const QPageSize& papier = QPageSize(QPageSize::A4));

} // namespace zackenstern
