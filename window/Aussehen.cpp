#include "window/Aussehen.h"

#include "platform/qt/ImageCanvas.h"
#include "platform/qt/QtText.h"

#include <QFontDatabase>
#include <QFrame>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace zackenstern {

namespace {

// The elements are laid out for the first of the families in kSchriftfamilien that the machine
// has, else the desktop's general font. The family is looked up once, which also spares Qt a
// fallback search for every size, and only among the installed families:
// QFontDatabase::hasFamily() would first pass each name through the font configuration's
// substitution rules, a noticeable part of start-up, and would answer yes only more often, for a
// family that is not installed but mapped to another.
const QString& schriftfamilie()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const std::string_view candidate : kSchriftfamilien) {
            const QString name = fromUtf8(candidate);
            if (installed.contains(name, Qt::CaseInsensitive)) {
                return name;
            }
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace

QFont schrift(Schrift s, double zoom)
{
    QFont font(schriftfamilie());
    font.setPixelSize(std::max(1, qRound(s.pixel * zoom / 100)));
    font.setBold(s.fett);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void setBackground(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    const QColor wanted = toQColor(color);
    // A button fills itself in the colour of its role, not the window's.
    const QPalette::ColorRole role = widget->backgroundRole();
    if (palette.color(role) == wanted && widget->autoFillBackground()) {
        return;
    }
    palette.setColor(role, wanted);
    palette.setColor(QPalette::WindowText, toQColor(kFarbeText));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setBevel(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Light, toQColor(kFarbeBevelHell));
    palette.setColor(QPalette::Dark, toQColor(kFarbeBevelSchatten));
    frame->setPalette(palette);
}

QKeySequence tastenfolge(Kuerzel kuerzel)
{
    const Qt::Key key = [&] {
        switch (kuerzel.taste) {
        case Taste::F1:
            return Qt::Key_F1;
        case Taste::F2:
            return Qt::Key_F2;
        case Taste::F3:
            return Qt::Key_F3;
        case Taste::F4:
            return Qt::Key_F4;
        case Taste::F11:
            return Qt::Key_F11;
        case Taste::Escape:
            return Qt::Key_Escape;
        case Taste::S:
            return Qt::Key_S;
        case Taste::P:
            return Qt::Key_P;
        case Taste::A:
            return Qt::Key_A;
        case Taste::Leertaste:
            return Qt::Key_Space;
        case Taste::BildAb:
            return Qt::Key_PageDown;
        case Taste::Rechts:
            return Qt::Key_Right;
        case Taste::Plus:
            return Qt::Key_Plus;
        case Taste::Gleich:
            return Qt::Key_Equal;
        case Taste::Minus:
            return Qt::Key_Minus;
        case Taste::Null:
            return Qt::Key_0;
        case Taste::Keine:
            break;
        }
        return Qt::Key_unknown;
    }();
    if (key == Qt::Key_unknown) {
        return {};
    }
    return kuerzel.strg ? QKeySequence(Qt::CTRL | key) : QKeySequence(key);
}

} // namespace zackenstern
