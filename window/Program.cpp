/*
 * Sets up the run's parts, the user's separators and Qt's German texts.
 */
#include "window/Program.h"

#include "platform/UserSeparators.h"

#include <tuple>

#include <QApplication>
#include <QLibraryInfo>

namespace zackenstern {

Program::Program(int tickIntervalMs)
    : Programmteile(std::tuple{qGuiApp->devicePixelRatio()}, std::tuple{tickIntervalMs}, std::tuple{})
{
    kennzahlen.setTrennzeichen(leseBenutzerTrennzeichen());
    // Loads qtbase_de_DE from Qt's translation path; installs it only if found.
    if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexte);
    }
}

Program::~Program()
{
    // Uninstalled before qtTexte is destroyed.
    QCoreApplication::removeTranslator(&qtTexte);
}

} // namespace zackenstern
