#include "headless/QtBild.h"

#include <QFile>
#include <QString>

namespace zackenstern::headless {

std::string QtBild::schreiben(const std::string& file) const
{
    if (!canvas_.image().save(QFile::decodeName(QByteArray::fromStdString(file)), "PNG")) {
        return "cannot write the picture";
    }
    return {};
}

} // namespace zackenstern::headless
