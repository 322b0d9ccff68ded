#include "window/LazyIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace zackenstern {

namespace {

// An icon engine that asks the style for the icon on its first use and from then on draws what
// the style's own icon draws. Every size passes through in device pixels, as QIcon hands them to
// its engine, so the pixels are the style's at any device pixel ratio.
class LaterIcon final : public QIconEngine {
public:
    // QPointer holds no pointer to const; the widget is only handed back to the style as one.
    LaterIcon(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(const_cast<QWidget*>(widget))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A ratio of 1 hands `size` to the style's engine unchanged.
        return icon().pixmap(size, 1.0, mode, state);
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }

    QIconEngine* clone() const override { return new LaterIcon(*this); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QString iconName() override { return icon().name(); }

    bool isNull() override { return icon().isNull(); }

private:
    LaterIcon(const LaterIcon&) = default;

    QIcon& icon()
    {
        if (!icon_) {
            // The style may have gone with the application's style; the current one stands in.
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, nullptr, widget_);
        }
        return *icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    std::optional<QIcon> icon_;
};

} // namespace

LazyIconStyle::LazyIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The menu bar asks without a style option; one with an option is drawn at once anyway.
    const bool extension = icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
    if (extension && option == nullptr) {
        return QIcon(new LaterIcon(baseStyle(), icon, widget));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace zackenstern
