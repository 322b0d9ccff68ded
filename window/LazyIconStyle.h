#pragma once

#include <QProxyStyle>

namespace zackenstern {

// The application's style as Qt chose it (from the desktop, -style or QT_STYLE_OVERRIDE), with
// one change nobody can see: the toolbar extension icon, which every menu bar asks for when it
// is built, is made only when it is first drawn. Qt's styles make it from image files, and the
// first image file read loads every image-format plugin: a noticeable part of start-up, for an
// icon that shows only when the window is too narrow for the menu bar's entries.
class LazyIconStyle final : public QProxyStyle {
public:
    // Takes `base` over, as QProxyStyle does; pass QApplication::style() to wrap the current style.
    explicit LazyIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace zackenstern
