// The application's style makes the toolbar extension icon only when it is drawn; what it draws
// must be the wrapped style's own icon, pixel for pixel, at every size, mode and pixel ratio.

#include "window/LazyIconStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

namespace zackenstern {
namespace {

QImage painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    return image;
}

TEST(LazyIconStyleTest, ExtensionIconDrawsTheWrappedStylesPixels)
{
    // The tests start like the program, so the application's style is the wrapper.
    const auto* style = dynamic_cast<const LazyIconStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QMenuBar bar;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon lazy = style->standardIcon(which, nullptr, &bar);
        const QIcon own = style->baseStyle()->standardIcon(which, nullptr, &bar);
        EXPECT_FALSE(lazy.isNull());
        EXPECT_EQ(lazy.availableSizes(), own.availableSizes());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const int side : {8, 12, 16, 24, 32, 48}) {
                const QSize size(side, side);
                EXPECT_EQ(lazy.actualSize(size, mode), own.actualSize(size, mode)) << side;
                for (const qreal ratio : {1.0, 2.0}) {
                    const QPixmap a = lazy.pixmap(size, ratio, mode);
                    const QPixmap b = own.pixmap(size, ratio, mode);
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << side << " at " << ratio;
                    EXPECT_EQ(a.toImage(), b.toImage()) << side << " at " << ratio;
                }
            }
            for (const QRect rect : {QRect(0, 0, 16, 16), QRect(3, 5, 24, 20), QRect(0, 0, 48, 48)}) {
                EXPECT_EQ(painted(lazy, rect, mode), painted(own, rect, mode));
            }
        }
    }
}

TEST(LazyIconStyleTest, OtherIconsAreTheWrappedStyles)
{
    const auto* style = dynamic_cast<const LazyIconStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QIcon icon = style->standardIcon(QStyle::SP_DialogOkButton);
    const QIcon own = style->baseStyle()->standardIcon(QStyle::SP_DialogOkButton);
    EXPECT_EQ(icon.pixmap(16).toImage(), own.pixmap(16).toImage());
}

} // namespace
} // namespace zackenstern
