#pragma once

#include <QLabel>

namespace zackenstern {

// A label that acts as a button: it reports a click of the left button (pressed on it and
// released on it), and the pointer entering and leaving it. It decides nothing itself.
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Reports a click as the mouse does; for assistive technology.
    void click() { emit clicked(); }

signals:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click arrives as a double click; it must not count again,
    // so it is only accepted (QWidget's default would treat it as another press).
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace zackenstern
