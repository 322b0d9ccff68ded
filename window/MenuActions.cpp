/*
 * Builds the menu bar from kMenues and keeps each created QAction paired with its entry. The
 * Bedienung is asked for that entry's state each time apply() shows it and each time a shortcut
 * arrives. Triggering only passes the entry's Befehl to `chosen`. A Menue entry must come before
 * the entries that name it, because those look it up by name.
 */
#include "window/MenuActions.h"

#include "form/Bedienung.h"
#include "platform/qt/QtText.h"
#include "window/Aussehen.h"
#include "window/DesktopFrame.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <string_view>

namespace zackenstern {

namespace {

// The entry's shortcut first, as the menu shows it, then its further keys.
QList<QKeySequence> tastenfolgen(const MenueEintrag& m)
{
    QList<QKeySequence> folgen;
    // The displayed shortcut goes first, since the menu shows the first sequence of the list;
    // unused slots with Taste::Keine are dropped.
    for (const Kuerzel k : {m.kuerzel, m.auchTasten[0], m.auchTasten[1]}) {
        if (k.taste != Taste::Keine) {
            folgen.push_back(tastenfolge(k));
        }
    }
    return folgen;
}

} // namespace

MenuActions::MenuActions(QMainWindow& window, const Bedienung& bedienung, std::function<void(Befehl)> chosen)
    : QObject(&window), window_(window), bedienung_(bedienung)
{
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(fromUtf8(kMenueleiste));
    bar->setAccessibleName(fromUtf8(kMenueleisteZugang));
    bar->setFont(QApplication::font()); // menus keep the desktop's menu font

    // Keyed by the menu's name; `at` below throws if an entry names a menu not yet made.
    std::map<std::string_view, QMenu*> menus;
    for (const MenueEintrag& m : kMenues) {
        if (m.befehl == Befehl::Menue) {
            QMenu* menu = bar->addMenu(fromUtf8(m.text));
            menu->setObjectName(fromUtf8(m.name));
            menus[m.name] = menu;
            continue;
        }
        QAction* action = nullptr;
        if (m.menue.empty()) {
            action = bar->addAction(fromUtf8(m.text)); // a command on the menu bar itself
        } else {
            QMenu* menu = menus.at(m.menue);
            if (m.trennerDavor) {
                menu->addSeparator();
            }
            action = menu->addAction(fromUtf8(m.text));
        }
        action->setObjectName(fromUtf8(m.name));
        action->setShortcuts(tastenfolgen(m));
        // Only the shown text loses the shortcut; the keys still act.
        if (!m.kuerzelGezeigt) {
            action->setShortcutVisibleInContextMenu(false);
        }
        action->setCheckable(m.schalter != Schalter::Keiner);
        window.addAction(action);
        action->installEventFilter(this); // for its keys, which may not act now
        connect(action, &QAction::triggered, this, [chosen, befehl = m.befehl] { chosen(befehl); });
        // The entry pointer lets apply() and eventFilter() ask the Bedienung about this action
        // later.
        actions_.push_back({action, &m});
    }
}

void MenuActions::apply()
{
    for (const auto& [action, m] : actions_) {
        const MenueZustand z = bedienung_.zustand(*m);
        action->setVisible(z.gezeigt);
        action->setEnabled(z.aktiv);
        action->setChecked(z.markiert);
        if (const QString text = QString::fromStdString(z.text); action->text() != text) {
            action->setText(text);
        }
    }
}

void MenuActions::setZoom(double zoom)
{
    const QFont menuFont = desktopFont(zoom);
    window_.menuBar()->setFont(menuFont);
    // Every QMenu below the menu bar, submenus included, takes the same font.
    for (QMenu* menu : window_.menuBar()->findChildren<QMenu*>()) {
        menu->setFont(menuFont);
    }
}

void MenuActions::addWindowKeysTo(QWidget& window) const
{
    for (const auto& [action, m] : actions_) {
        if (m->nurImFenster) {
            window.addAction(action);
        }
    }
}

bool MenuActions::eventFilter(QObject* watched, QEvent* event)
{
    // The entry stays as it is, shortcut text included; only its key does nothing now.
    if (event->type() == QEvent::Shortcut) {
        for (const auto& [action, m] : actions_) {
            // Returning true swallows the Shortcut event, so the action is not triggered while its
            // entry stays enabled.
            if (watched == action && !bedienung_.zustand(*m).tastenAktiv) {
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zackenstern
