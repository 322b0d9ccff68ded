#pragma once

#include "form/Eingabe.h"

#include <QLabel>

namespace zackenstern {

// A label that acts as a button: it reports a press of the left button released on it, with
// the press's place in a quick series (the second press of a double click is the second) and
// the pointer's kind, and the pointer entering and leaving it. Which of these is a click is the
// form's rule (istKlick); the label decides nothing itself.
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Reports a click as the mouse does; for assistive technology.
    void click() { emit clicked(1, ZeigerArt::Maus); }

signals:
    void clicked(int klickzahl, zackenstern::ZeigerArt art);
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click arrives as a double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressed_ = false;
    int klickzahl_ = 1; // of the press being held
};

} // namespace zackenstern
