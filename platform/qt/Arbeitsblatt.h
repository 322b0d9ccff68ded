#pragma once

#include "geometry/Bildform.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace zackenstern {

class TForm1;

// The worksheet of the form's current step with the picture in the form `bildform`, as the
// form lays it out (form/ArbeitsblattSeiten.h), its texts measured on `device`: drawn onto
// `device`, whose page size and resolution the caller sets (a printer, or see arbeitsblattPdf),
// with its origin at the paper's corner (a printer's full page). On paper smaller than A4 the
// page is scaled down to fit. False when the device took no painting (a printer that takes no
// job, a file that cannot be written).
bool arbeitsblattZeichnen(QPagedPaintDevice& device, const TForm1& form, Bildform bildform);

// The worksheet's heading, "Zackenstern – Schritt N", which also names the document.
QString arbeitsblattTitel(const TForm1& form);

// The worksheet as the bytes of a PDF file on paper of the size `papier`, portrait.
QByteArray arbeitsblattPdf(const TForm1& form, Bildform bildform, const QPageSize& papier = QPageSize(QPageSize::A4));

} // namespace zackenstern
