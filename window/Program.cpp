#include "window/Program.h"

#include "platform/UserSeparators.h"

#include <QApplication>
#include <QLibraryInfo>

namespace zackenstern {

Program::Program(int tickIntervalMs)
    : picture(qGuiApp->devicePixelRatio()), timer1(tickIntervalMs)
{
    kennzahlen.setTrennzeichen(leseBenutzerTrennzeichen());
    if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexte);
    }
}

Program::~Program()
{
    QCoreApplication::removeTranslator(&qtTexte);
}

} // namespace zackenstern
