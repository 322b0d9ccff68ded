// The magnifier's window: opened by F4 or by a click on the picture, its keys and limits, clicks
// in its view, following the main window's steps, zoom, its picture files, and that it leaves
// the main window as it was.

#include "tests/window/WindowFixture.h"
#include "tests/window/Dialogs.h"

#include "platform/qt/PictureFiles.h"
#include "window/LupeWindow.h"
#include "window/PictureView.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

namespace zackenstern::testing {
namespace {

class LupeWindowTest : public MainWindowTest {
protected:
    LupeWindow* lupe() { return window().findChild<LupeWindow*>(); }
    template <typename T = QWidget>
    T* teil(LupenElement e)
    {
        auto* w = lupe()->findChild<T*>(QString::fromUtf8(eintrag(e).name.data(), eintrag(e).name.size()));
        EXPECT_NE(w, nullptr) << eintrag(e).name;
        return w;
    }
    QString textVon(LupenElement e) { return teil<QLabel>(e)->text(); }
    QImage ausschnitt()
    {
        return teil(LupenElement::Ausschnitt)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The view's colour at (x, y) of its own pixels, at any device pixel ratio.
    QColor farbeBei(int x, int y)
    {
        const QImage bild = ausschnitt();
        return bild.pixelColor(QPoint(x, y) * bild.devicePixelRatio());
    }
    void tasteInLupe(Qt::Key k)
    {
        QApplication::setActiveWindow(lupe());
        QTest::keyClick(lupe(), k);
    }
    // Clicks the picture of the main window at (x, y) of its own pixels at the zoom.
    void klickInsBild(int x, int y) { QTest::mouseClick(element<QWidget>("Image1"), Qt::LeftButton, {}, QPoint(x, y)); }
    // A click names the centre of the device pixel under the pointer.
    double halbesPixel() { return 0.5 / window().devicePixelRatioF(); }
    double mitteX() { return lupe()->lupe().mitteX().toDouble(); }
    double mitteY() { return lupe()->lupe().mitteY().toDouble(); }
    void backToMain()
    {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    // What the main window shows and holds: nothing the magnifier does may change it.
    struct Hauptfenster {
        FormElements elements;
        std::uint32_t schritte;
        Umriss::Puffer ecken;
        std::uint64_t bild;
        double zoom;
        bool operator==(const Hauptfenster&) const = default;
    };
    Hauptfenster hauptfenster()
    {
        return {program->form.elements(), program->form.AnzahlSchritte(), program->umriss.Eckpunkte(),
                program->picture.changes(), window().zoom()};
    }
};

TEST_F(LupeWindowTest, F4OpensItAtTheFactorOneWithTheWindowsIcon)
{
    EXPECT_EQ(lupe(), nullptr); // built when first opened
    key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(lupe(), nullptr);
    key(Qt::Key_F4);
    ASSERT_NE(lupe(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lupe()));
    EXPECT_FALSE(lupe()->isModal());
    EXPECT_EQ(lupe()->windowTitle(), "Lupe – Zackenstern");
    EXPECT_EQ(lupe()->windowIcon().cacheKey(), window().windowIcon().cacheKey());
    EXPECT_EQ(teil(LupenElement::Ausschnitt)->size(), QSize(504, 504));
    EXPECT_EQ(textVon(LupenElement::Vergroesserung), "Vergrößerung: 3^0 = 1-fach");
    EXPECT_TRUE(teil<QRadioButton>(LupenElement::WahlGrenzfigur)->isChecked());
    EXPECT_TRUE(lupe()->screen()->availableGeometry().contains(lupe()->frameGeometry()));

    // At the factor 1 about the picture's centre it shows the main picture's figure: the start
    // triangle's inside in cream, its outside in maroon.
    EXPECT_EQ(farbeBei(252, 300), QColor(255, 251, 240));
    EXPECT_EQ(farbeBei(20, 480), QColor(128, 0, 0));

    tasteInLupe(Qt::Key_Escape);
    EXPECT_FALSE(lupe()->isVisible());
}

// A click on the picture centres the Lupe there; a closed Lupe opens, an open one only follows.
TEST_F(LupeWindowTest, AClickOnThePictureOpensItThere)
{
    klickInsBild(460, 372);
    ASSERT_NE(lupe(), nullptr);
    EXPECT_TRUE(lupe()->isVisible());
    EXPECT_EQ(mitteX(), 460 + halbesPixel());
    EXPECT_EQ(mitteY(), 372 + halbesPixel());

    window().setZoom(200);
    klickInsBild(200, 600);
    EXPECT_EQ(mitteX(), 100 + halbesPixel() / 2);
    EXPECT_EQ(mitteY(), 300 + halbesPixel() / 2);
    EXPECT_EQ(window().findChildren<LupeWindow*>().size(), 1);

    lupe()->close();
    klickInsBild(10, 20);
    EXPECT_TRUE(lupe()->isVisible());
}

// + and - change the factor by 3 within its limits, where the buttons are disabled; a click in
// the view moves the point clicked into its middle.
TEST_F(LupeWindowTest, KeysAndButtonsStopAtTheLimitsAndAClickMovesTheCentre)
{
    key(Qt::Key_F4);
    auto* kleiner = teil<QPushButton>(LupenElement::Verkleinern);
    auto* groesser = teil<QPushButton>(LupenElement::Vergroessern);
    EXPECT_FALSE(kleiner->isEnabled());
    tasteInLupe(Qt::Key_Minus);
    EXPECT_EQ(lupe()->lupe().stufe(), 0);

    tasteInLupe(Qt::Key_Plus);
    EXPECT_EQ(textVon(LupenElement::Vergroesserung), "Vergrößerung: 3^1 = 3-fach");
    QTest::mouseClick(teil(LupenElement::Ausschnitt), Qt::LeftButton, {}, QPoint(282, 192));
    EXPECT_NEAR(mitteX(), 252 + (30 + halbesPixel()) / 3, 1e-12);
    EXPECT_NEAR(mitteY(), 252 - (60 - halbesPixel()) / 3, 1e-12);

    for (int i = 1; i < kLupeGroessteStufe; ++i) {
        groesser->click();
    }
    EXPECT_FALSE(groesser->isEnabled());
    tasteInLupe(Qt::Key_Plus);
    EXPECT_EQ(lupe()->lupe().stufe(), kLupeGroessteStufe);
    EXPECT_EQ(textVon(LupenElement::Vergroesserung), "Vergrößerung: 3^31 = 617.673.396.283.947-fach");
    tasteInLupe(Qt::Key_Minus);
    EXPECT_EQ(lupe()->lupe().stufe(), kLupeGroessteStufe - 1);
    EXPECT_TRUE(groesser->isEnabled());
}

// The view "Schritt N" redraws after each step and reset of the main window; the limit figure
// stays as it is drawn.
TEST_F(LupeWindowTest, FollowsTheMainWindowsSteps)
{
    key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lupe()));
    const QImage grenzfigur = ausschnitt();
    teil<QRadioButton>(LupenElement::WahlSchritt)->click();
    EXPECT_EQ(teil<QRadioButton>(LupenElement::WahlSchritt)->text(), "Schritt 0");
    const QImage leer = ausschnitt();
    EXPECT_EQ(farbeBei(252, 300), QColor(128, 0, 0));

    window().handle([&] { program->form.Label_SchrittClick(); });
    EXPECT_EQ(teil<QRadioButton>(LupenElement::WahlSchritt)->text(), "Schritt 1");
    EXPECT_EQ(farbeBei(252, 300), QColor(255, 251, 240));
    EXPECT_NE(ausschnitt(), grenzfigur);
    EXPECT_TRUE(textVon(LupenElement::Erklaerung).startsWith("Schritt 1 besteht aus geraden Kanten"));

    window().handle([&] { program->form.NeueAnimation(); });
    EXPECT_EQ(ausschnitt(), leer);
    teil<QRadioButton>(LupenElement::WahlGrenzfigur)->click();
    EXPECT_EQ(ausschnitt(), grenzfigur);
    window().handle([&] { program->form.Label_SchrittClick(); });
    EXPECT_EQ(ausschnitt(), grenzfigur);
}

// It zooms with the main window, also from its own keys, and draws its view at that size.
TEST_F(LupeWindowTest, ZoomsWithTheMainWindow)
{
    key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lupe()));
    QApplication::setActiveWindow(lupe());
    QTest::keyClick(lupe(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window().zoom(), 125);
    EXPECT_EQ(teil(LupenElement::Ausschnitt)->size(), QSize(630, 630));
    EXPECT_EQ(ausschnitt().size(), QSize(630, 630) * lupe()->devicePixelRatio());
    EXPECT_TRUE(lupe()->screen()->availableGeometry().contains(lupe()->frameGeometry()));
    window().setZoom(100);
    EXPECT_EQ(teil(LupenElement::Ausschnitt)->size(), QSize(504, 504));
}

// The main window's factory makes the magnifier's elements from kLupenElemente: each of its
// kind, where the table puts it at every zoom, named as the table names it, and the choices one
// group.
TEST_F(LupeWindowTest, EveryElementIsMadeAsItsTableSaysAtEveryZoom)
{
    key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lupe()));
    for (const double zoom : {100.0, 150.0}) {
        window().setZoom(zoom);
        const auto skaliert = [zoom](int pixel) { return qRound(pixel * zoom / 100); };
        for (const ElementEintrag& e : kLupenElemente) {
            QWidget* w = teil(e.element.als<LupenElement>());
            ASSERT_NE(w, nullptr);
            const QPoint ort = e.art == Art::Grund ? QPoint(0, 0) : QPoint(skaliert(e.x), skaliert(e.y));
            EXPECT_EQ(w->geometry(), QRect(ort, QSize(skaliert(e.breite), skaliert(e.hoehe))))
                << e.name << " at " << zoom << " %";
            const bool text = e.art == Art::Text || e.art == Art::Erklaerung;
            const bool vonSeinerArt = e.art == Art::Knopf ? qobject_cast<QPushButton*>(w) != nullptr
                                      : e.art == Art::Wahl ? qobject_cast<QRadioButton*>(w) != nullptr
                                      : e.art == Art::Bild ? qobject_cast<PictureView*>(w) != nullptr
                                      : text               ? qobject_cast<QLabel*>(w) != nullptr
                                                           : e.art == Art::Grund;
            EXPECT_TRUE(vonSeinerArt) << e.name;
            if (e.zugang == Zugang::Name) {
                EXPECT_EQ(w->accessibleName().toStdString(), e.zugangsname) << e.name;
            }
        }
    }
    const QButtonGroup* gruppe = teil<QRadioButton>(LupenElement::WahlSchritt)->group();
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(teil<QRadioButton>(LupenElement::WahlGrenzfigur)->group(), gruppe);
    EXPECT_TRUE(gruppe->exclusive());
    window().setZoom(100);
}

// "Bild speichern …" offers the PNG in three resolutions, drawn at each, and lupenSvg.
TEST_F(LupeWindowTest, SavesItsViewAsPngOrSvg)
{
    klickInsBild(460, 372);
    for (int i = 0; i < 4; ++i) {
        tasteInLupe(Qt::Key_Plus);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Lupe& zustand = lupe()->lupe();
    const struct {
        QString filter;
        QString file;
        QByteArray expected;
    } cases[] = {
        {QStringLiteral("PNG-Bild, 2016 × 2016 Pixel (*.png)"), QStringLiteral("fein.png"),
         pngBytes(lupenAufnahme(zustand.sicht(1), 4))},
        {QStringLiteral("SVG-Vektorgrafik (*.svg)"), QStringLiteral("vektor"),
         QByteArray::fromStdString(lupenSvg(zustand.sicht(1)))},
    };
    for (const auto& c : cases) {
        QString suggested;
        QStringList filters;
        whenModalShows(lupe(), [&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            suggested = name ? name->text() : QStringLiteral("(no name field)");
            filters = static_cast<QFileDialog*>(modal)->nameFilters();
            choose(modal, c.filter, dir.filePath(c.file));
        });
        QApplication::setActiveWindow(lupe());
        QTest::keyClick(lupe(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(suggested, "zackenstern-lupe-grenzfigur-3hoch4.png");
        EXPECT_EQ(filters.size(), 4);
        const QString saved = dir.filePath(c.file) + (c.file.endsWith(".png") ? "" : ".svg");
        EXPECT_EQ(contents(saved), c.expected) << c.file.toStdString();
    }
    const QImage fein(dir.filePath(QStringLiteral("fein.png")));
    EXPECT_EQ(fein.size(), QSize(2016, 2016));
}

// Whatever the magnifier does, the main window's figures, outline, picture and zoom stay.
TEST_F(LupeWindowTest, LeavesTheMainWindowAsItWas)
{
    for (int i = 0; i < 3; ++i) {
        window().handle([&] { program->form.Label_SchrittClick(); });
    }
    const Hauptfenster vorher = hauptfenster();
    klickInsBild(300, 200);
    for (const LupenElement e : {LupenElement::Vergroessern, LupenElement::Ecke, LupenElement::Verkleinern}) {
        teil<QPushButton>(e)->click();
    }
    teil<QRadioButton>(LupenElement::WahlSchritt)->click();
    QTest::mouseClick(teil(LupenElement::Ausschnitt), Qt::LeftButton, {}, QPoint(10, 400));
    tasteInLupe(Qt::Key_Plus);
    lupe()->close();
    EXPECT_TRUE(hauptfenster() == vorher);
    EXPECT_EQ(text("Label_Schrittzahl"), "3");
}

TEST_F(LupeWindowTest, EndingTheProgramClosesIt)
{
    key(Qt::Key_F4);
    ASSERT_TRUE(lupe()->isVisible());
    backToMain();
    key(Qt::Key_Escape);
    EXPECT_FALSE(lupe()->isVisible());
}

} // namespace
} // namespace zackenstern::testing
