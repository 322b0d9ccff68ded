#pragma once

#include "form/Fenster.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace zackenstern {

class Bedienung;

// The menu bar made from kMenues: every entry a QAction with its keys, held by the window too
// so that its keys work in full screen, where the menu bar is hidden. It shows each entry as the
// form's Bedienung says (shown, enabled, checked, text) and holds back the keys of an entry
// whose keys do not act now. What an entry does is the Bedienung's: a triggered entry only
// reports its command.
class MenuActions final : public QObject {
    Q_OBJECT

public:
    // Builds the menus into `window`'s menu bar. `bedienung` must outlive this; `chosen` runs
    // the command of a triggered entry.
    MenuActions(QMainWindow& window, const Bedienung& bedienung, std::function<void(Befehl)> chosen);

    // Every entry as the Bedienung says now.
    void apply();
    // The menus' font at `zoom` percent: the desktop's menu font, scaled.
    void setZoom(double zoom);
    // A secondary window takes the keys of the entries that act only in a window (the zoom
    // steps), so that it zooms with the main window.
    void addWindowKeysTo(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& window_;
    const Bedienung& bedienung_;
    std::vector<std::pair<QAction*, const MenueEintrag*>> actions_;
};

} // namespace zackenstern
