// What a desktop expects of the window beyond its looks at 96 dpi: names and roles for screen
// readers, a picture drawn at the screen's resolution, and the program's icon.

#include "tests/window/WindowFixture.h"

#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace zackenstern::testing {
namespace {

using DesktopTest = MainWindowTest;

QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(a, nullptr) << widget->objectName().toStdString();
    return a;
}

TEST_F(DesktopTest, EveryElementHasAGermanNameAndItsRole)
{
    click("Label_Schritt");
    QTest::mouseMove(&window(), QPoint(5, 5));
    click("Label_Schritt");
    key(Qt::Key_F1); // the instruction panel's elements exist once it was shown
    struct Case {
        const char* element;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {"Label_Schritt", QAccessible::Button, "Schritt 3"},
        {"Label_Automatik", QAccessible::Button, "Automatik ein"},
        {"Label_AnleitungOK", QAccessible::Button, "OK"},
        {"Label_Schrittzahl", QAccessible::StaticText, "Schrittzahl: 2"},
        {"Label_DreieckeNeuAnzahl", QAccessible::StaticText, "neue Dreiecke: 3"},
        {"Label_DreieckeGesamtAnzahl", QAccessible::StaticText, "Dreiecke insgesamt: 4"},
        {"Label_MeterNeu", QAccessible::StaticText, "neuer Umfang: 1,00 m"},
        {"Label_MeterGesamt", QAccessible::StaticText, "Gesamt-Umfang: 4,000 m"},
        {"Label_QMeterNeu", QAccessible::StaticText, "neue Fläche: 0,144337567297406 m²"},
        {"Label_QMeterGesamt", QAccessible::StaticText, "Gesamt-Fläche: 0,577350269189626 m²"},
        {"Image1", QAccessible::Graphic, "Bild der Schneeflocke"},
        {"Panel_Neu", QAccessible::Border, "Der letzte Schritt"},
        {"Panel1", QAccessible::Border, "Insgesamt"},
        {"Memo_Anleitung", QAccessible::EditableText, "Anleitungstext"},
        {"Label_Schritte", QAccessible::StaticText, "Schrittzahl"},
        {"Label_DreieckeNeu", QAccessible::StaticText, "neue Dreiecke"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* a = accessible(element<QWidget>(c.element));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role) << c.element;
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.element;
    }
    EXPECT_EQ(accessible(element<QWidget>("Image1"))->text(QAccessible::Description),
              "Cremefarbene Schneeflocke nach Schritt 2 mit 12 Ecken auf weinrotem Grund");
    // None of this makes a label take the keyboard focus.
    for (const char* name : {"Label_Schritt", "Label_Automatik", "Label_AnleitungOK", "Label_Schrittzahl"}) {
        EXPECT_EQ(label(name)->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(DesktopTest, PressActionsStepAndSwitchAutomaticMode)
{
    QAccessibleActionInterface* step = accessible(label("Label_Schritt"))->actionInterface();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    step->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(text("Label_Schrittzahl"), "1");

    accessible(label("Label_Automatik"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(text("Label_Automatik"), "Automatik aus");
    step->doAction(QAccessibleActionInterface::pressAction()); // hidden now: nothing happens
    EXPECT_EQ(text("Label_Schrittzahl"), "1");
}

// At ratio 1 the window shows exactly the engine's picture; above 1 the same polygons are drawn
// at the screen's resolution, so the edges are finer than an enlarged 504 x 504 raster.
TEST_F(DesktopTest, PictureIsDrawnAtTheScreensResolution)
{
    for (int i = 0; i < 4; ++i) {
        click("Label_Schritt");
        QTest::mouseMove(&window(), QPoint(5, 5 + i));
    }
    ImageCanvas engine;
    Umriss umriss(engine);
    umriss.UmrissZuruecksetzen();
    for (std::uint32_t n = 1; n <= 4; ++n) {
        umriss.UmrissSchritt(n);
    }
    const QImage& shown = program->picture.image();
    const qreal ratio = window().devicePixelRatio();
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    if (ratio == 1.0) {
        EXPECT_EQ(shown, engine.image());
        return;
    }
    ASSERT_EQ(shown.size(), QSize(504, 504) * ratio);
    const QImage enlarged = engine.image().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += shown.pixel(x, y) != enlarged.pixel(x, y) ? 1 : 0;
        }
    }
    const int pixels = shown.width() * shown.height();
    EXPECT_GT(differing, 0) << "the picture is only an enlarged raster";
    EXPECT_LT(differing, pixels / 50) << "the picture is not the same figure";
}

TEST_F(DesktopTest, TheWindowCarriesTheProgramsIcon)
{
    const QIcon icon = window().windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The sizes of title bars and task bars, each pixel for pixel the launcher's PNG of that size.
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 5);
    for (const QSize& size : sizes) {
        const QImage png(QStringLiteral(ZACKENSTERN_ICON_DIR "/%1x%1/apps/zackenstern.png").arg(size.width()));
        ASSERT_FALSE(png.isNull()) << size.width();
        EXPECT_EQ(icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  png.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size.width();
    }
    const QImage small = icon.pixmap(QSize(16, 16)).toImage(); // 16 px a side per logical pixel
    const int side = small.width();
    EXPECT_EQ(QColor(small.pixel(side / 2, side / 16)), QColor(128, 0, 0)); // maroon tile
    EXPECT_EQ(QColor(small.pixel(side / 2, side / 2)), QColor(255, 251, 240)); // cream snowflake
}

TEST_F(DesktopTest, QtsOwnTextsAreGerman)
{
    // The instruction box's context menu and the buttons of standard dialogs.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), "&Kopieren");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

} // namespace
} // namespace zackenstern::testing
