#include "windows/views/itemswindow.h"
#include "windows/views/mainwindow.h"
#include "windows/views/memowindow.h"
#include "windows/views/messageline.h"
#include "windows/picture/picturearea.h"
#include "windows/zoom/placement.h"
#include "windows/picture/spot.h"
#include "windows/viewcontrol.h"
#include "windows/views/settingsmenu.h"
#include "windows/zoom/zoomedbox.h"
#include "windows/zoom/zoomedstyle.h"
#include "base/twips.h"
#include "gamewindow.h"
#include "onescreen.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTimer>

#include <functional>

// Zoom, fullscreen and the settings menu on the real windows, offscreen, on
// a screen of 2560 x 1440 where the main window fits at 3x.
class ViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theLargestZoomThatFitsIsChosen_data();
    void theLargestZoomThatFitsIsChosen();
    void onlyAScreenTooSmallForAWindowStartsInFullscreen_data();
    void onlyAScreenTooSmallForAWindowStartsInFullscreen();
    void theStandardZoomKeysStepAndFit();
    void aClickReachesTheSpotUnderItAtEveryZoom_data();
    void aClickReachesTheSpotUnderItAtEveryZoom();
    void everyPicturePixelBecomesABlock();
    void theScreenShowsWhatQtPaintsAfterRepaintsOfAFewPixels();
    void twipsRoundEdgesSoTouchingSpotsStillTouch();
    void aChangeOfZoomKeepsTheGameAndMultipliesTheLayout();
    void fullscreenCentresTheGameOnBlackAndEscapeOnlyLeavesIt();
    void theMenuOffersWhatFitsWithItsKeysAndNotOnThePicture();
    void boxesAndMenusComeAtTheGamesZoom();
    void boxesAndMenusAreTwiceTheirSizeAtTwiceTheZoom();
    void theFocusFrameAndTheOutlinesGrowWithTheZoom_data();
    void theFocusFrameAndTheOutlinesGrowWithTheZoom();
    void everyMenuEntryIsShownWholeAtEveryZoom();
    void marksAreTheir1xSelvesInBlocks();
    void boxesTheGameDoesNotMakeComeAtItsZoomToo();
    void choicesAreKeptForTheNextStart();

private:
    // The game at 1x, standing in a scene.
    Game &atOneInScene(int scene);
    // At 1x, at the word processor with its screen lit: both pictures shown.
    void withTheScreenLit();

    GameWindow *m_play = nullptr;
    MainWindow *m_window = nullptr;
};

namespace {

const QSize screenSize(2560, 1440);
const QMargins frame(10, 40, 10, 10);
const QSize sform(497, 398);

// The geometry and font size of every child of a window, to hold one zoom
// against another.
struct WindowLayout
{
    QSize window;
    QList<QRect> places;
    QList<int> fontPixels;
};

WindowLayout layoutOf(QWidget *window)
{
    WindowLayout out{window->size(), {}, {}};
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        QRect place = child->geometry();
        // The picture's description is as tall as its words wrap.
        if (child->objectName() == u"description")
            place.setHeight(0);
        out.places << place;
        out.fontPixels << QFontInfo(child->font()).pixelSize();
    }
    return out;
}

WindowLayout times(const WindowLayout &layout, int n)
{
    WindowLayout out{layout.window * n, {}, {}};
    for (const QRect &r : layout.places)
        out.places << QRect(r.topLeft() * n, r.size() * n);
    for (int p : layout.fontPixels)
        out.fontPixels << p * n;
    return out;
}

void compareLayouts(const WindowLayout &actual, const WindowLayout &expected)
{
    QCOMPARE(actual.window, expected.window);
    QCOMPARE(actual.places, expected.places);
    QCOMPARE(actual.fontPixels, expected.fontPixels);
}

// The offscreen platform leaves a new window inactive, and keys reach only
// the active one's shortcuts.
bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Where the right dial of the safe lies at 1x, inside the safe.
const QRect dial = twips::toPixels(QRect(3000, 2160, 500, 375));

} // namespace

void ViewTest::init()
{
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
    m_window = &m_play->window();
}

void ViewTest::cleanup()
{
    delete m_play;
}

Game &ViewTest::atOneInScene(int scene)
{
    m_play->view().chooseZoom(1);
    Game &game = m_window->game();
    game.walkInto(scene);
    return game;
}

void ViewTest::withTheScreenLit()
{
    Game &game = atOneInScene(5);
    m_play->assembly().showPicture(QStringLiteral("pic5.rle"));
    m_play->assembly().loadScreen(QStringLiteral("picword.rle"));
    game.controls().cpsShown = true;
    m_window->display();
}

void ViewTest::theLargestZoomThatFitsIsChosen_data()
{
    // The screen as the desktop has it, in device pixels, and its scale.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("zoom");

    QTest::newRow("laptop 1366x768") << QSize(1366, 768) << 1.0 << 1;
    QTest::newRow("smaller than the window") << QSize(640, 480) << 1.0 << 1;
    QTest::newRow("full HD") << QSize(1920, 1080) << 1.0 << 2;
    QTest::newRow("full HD at 200%") << QSize(1920, 1080) << 2.0 << 1;
    QTest::newRow("1440p") << QSize(2560, 1440) << 1.0 << 3;
    QTest::newRow("4K") << QSize(3840, 2160) << 1.0 << 5;
    QTest::newRow("4K at 150%") << QSize(3840, 2160) << 1.5 << 3;
    QTest::newRow("4K at 200%") << QSize(3840, 2160) << 2.0 << 2;
    QTest::newRow("4K at 125%") << QSize(3840, 2160) << 1.25 << 4;
    QTest::newRow("ultrawide, as tall as full HD") << QSize(3440, 1080) << 1.0 << 2;
    QTest::newRow("portrait full HD") << QSize(1080, 1920) << 1.0 << 2;
    QTest::newRow("2x with the frame exactly") << QSize(994 + 20, 796 + 50) << 1.0 << 2;
    QTest::newRow("a pixel short of 2x") << QSize(994 + 19, 796 + 50) << 1.0 << 1;
    QTest::newRow("8K stops at the last key") << QSize(7680, 4320) << 1.0 << 9;
}

void ViewTest::theLargestZoomThatFitsIsChosen()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, scale);
    QFETCH(int, zoom);
    QCOMPARE(zoom::fitting(screen, scale, sform, frame), zoom);
}

// At the first start, the game fills a screen where a window would show it
// at 1x and fullscreen larger, as a handheld's; any other keeps to a window.
void ViewTest::onlyAScreenTooSmallForAWindowStartsInFullscreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("fullscreen");

    QTest::newRow("handheld 1280x800") << QSize(1280, 800) << QSize(1280, 800) << 1.0 << true;
    QTest::newRow("handheld 1280x800 under a panel") << QSize(1280, 760) << QSize(1280, 800) << 1.0 << true;
    QTest::newRow("1920x1200 at 200%") << QSize(1920, 1200) << QSize(1920, 1200) << 2.0 << false;
    QTest::newRow("laptop 1366x768: 1x either way") << QSize(1366, 738) << QSize(1366, 768) << 1.0 << false;
    QTest::newRow("1920x1200: 2x in a window") << QSize(1920, 1170) << QSize(1920, 1200) << 1.0 << false;
    QTest::newRow("1440p") << QSize(2560, 1410) << QSize(2560, 1440) << 1.0 << false;
}

void ViewTest::onlyAScreenTooSmallForAWindowStartsInFullscreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, screen);
    QFETCH(qreal, scale);
    QFETCH(bool, fullscreen);
    QCOMPARE(ViewControl::smallForAWindow(available, screen, scale), fullscreen);
}

// Ctrl+plus and Ctrl+minus step through what a window can show, Ctrl+0 goes
// to the largest and follows the screen from then on, as before any choice.
void ViewTest::theStandardZoomKeysStepAndFit()
{
    MainWindow &window = *m_window;
    QVERIFY(activate(&window));
    const Settings &settings = m_play->assembly().settings();
    const auto key = [&window](Qt::Key k) { QTest::keyClick(&window, k, Qt::ControlModifier); };
    QCOMPARE(window.zoom(), 3);
    key(Qt::Key_Minus);
    QCOMPARE(window.zoom(), 2);
    QCOMPARE(settings.zoom, 2);
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    QCOMPARE(window.zoom(), 1);
    key(Qt::Key_Plus);
    key(Qt::Key_Equal);
    QCOMPARE(window.zoom(), 3);
    key(Qt::Key_Plus);
    QCOMPARE(window.zoom(), 3);
    QCOMPARE(settings.zoom, 3);

    m_play->view().chooseZoom(1);
    key(Qt::Key_0);
    QCOMPARE(window.zoom(), 3);
    QCOMPARE(settings.zoom, 0);

    // From fullscreen, a step down is a window.
    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(window.isFullScreen());
    key(Qt::Key_Minus);
    QVERIFY(!window.isFullScreen());
    QCOMPARE(window.zoom(), 2);
}

void ViewTest::aClickReachesTheSpotUnderItAtEveryZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("fullscreen");

    QTest::newRow("1x") << 1 << false;
    QTest::newRow("2x") << 2 << false;
    QTest::newRow("3x") << 3 << false;
    QTest::newRow("fullscreen, 3x and centred") << 3 << true;
}

void ViewTest::aClickReachesTheSpotUnderItAtEveryZoom()
{
    QFETCH(int, zoom);
    QFETCH(bool, fullscreen);
    Game &game = atOneInScene(9);
    if (fullscreen) {
        QTest::keyClick(m_window, Qt::Key_F11);
        QVERIFY(m_window->isFullScreen());
    } else {
        m_play->view().chooseZoom(zoom);
    }
    QTRY_COMPARE(m_window->zoom(), zoom);

    // The dial's first and last screen pixels open its prompt; the next ones
    // over are the safe's, which closes it.
    const QRect onScreen(dial.topLeft() * zoom, dial.size() * zoom);
    const QList<std::pair<QPoint, bool>> clicks{
        {onScreen.topLeft(), true},
        {onScreen.topLeft() - QPoint(1, 0), false},
        {onScreen.bottomRight(), true},
        {onScreen.bottomRight() + QPoint(0, 1), false},
        {onScreen.bottomRight(), true},
        {onScreen.bottomRight() + QPoint(1, 0), false},
    };
    for (const auto &[at, prompt] : clicks) {
        m_play->clickAt(at);
        QVERIFY2(game.controls().promptShown == prompt, qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
    }
}

void ViewTest::everyPicturePixelBecomesABlock()
{
    withTheScreenLit();
    const QImage one = m_play->picm()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(one.size(), QSize(321, 241));

    for (int n : {2, 3, 9}) {
        m_play->view().chooseZoom(n);
        const QImage shown = m_play->picm()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), one.size() * n);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != one.pixel(x / n, y / n))
                    QFAIL(qPrintable(QStringLiteral("x%1: pixel %2,%3 differs").arg(n).arg(x).arg(y)));
            }
        }
    }
}

// The pictures go straight into the window's image on the screen, not
// through Qt's drawing, which grab() still uses: the two must agree, also
// after a repaint of a few pixels under the caption and the outlines, which
// must be left as they were beside them.
void ViewTest::theScreenShowsWhatQtPaintsAfterRepaintsOfAFewPixels()
{
    MainWindow &window = *m_window;
    withTheScreenLit();
    m_play->assembly().messageLine().showCaption(QStringLiteral("caption"));
    QTest::keyPress(&window, Qt::Key(MainWindow::revealKey));
    auto *picture = m_play->picm()->findChild<QWidget *>(QStringLiteral("picture"));
    QVERIFY(picture);
    const auto onScreen = [&window] {
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto paintedByQt = [&window] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };

    for (int n : {1, 3}) {
        m_play->view().chooseZoom(n);
        window.repaint();
        QCOMPARE(onScreen().size(), window.size());
        QVERIFY(onScreen() == paintedByQt());
        // Edges that cut through blocks, one across the caption.
        for (const QRect &part : {QRect(7, 5, 40, 31), QRect(101, 520, 13, 200), QRect(0, 0, 1, 1)}) {
            picture->repaint(part);
            QVERIFY2(onScreen() == paintedByQt(), qPrintable(QStringLiteral("x%1, after a repaint at %2,%3")
                                                                 .arg(n).arg(part.x()).arg(part.y())));
        }
    }
}

void ViewTest::twipsRoundEdgesSoTouchingSpotsStillTouch()
{
    const QRect left = twips::toPixels(QRect(600, 600, 1095, 1215));
    const QRect right = twips::toPixels(QRect(1695, 600, 975, 1215));
    QCOMPARE(left.right() + 1, right.left());
    QCOMPARE(twips::toPixels(QRect(240, 120, 4815, 3615)), QRect(16, 8, 321, 241));
}

void ViewTest::aChangeOfZoomKeepsTheGameAndMultipliesTheLayout()
{
    MainWindow &window = *m_window;
    Game &game = atOneInScene(9);
    game.controls().memoFound = true;
    m_play->clickAt(dial.center());
    auto *inputed = window.findChild<QLineEdit *>(QStringLiteral("inputed"));
    inputed->selectAll();
    QTest::keyClicks(inputed, QStringLiteral("42"));
    const QString message = m_play->message();

    m_play->press("memo");
    MemoWindow *pad = window.memoWindow();
    QVERIFY(activate(pad));
    auto *text = pad->findChild<QPlainTextEdit *>();
    QTest::keyClicks(text, QStringLiteral("unsaved"));
    QTextCursor cursor = text->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 3);
    text->setTextCursor(cursor);
    const QString typed = text->toPlainText();
    const WindowLayout main = layoutOf(&window);
    const WindowLayout memo = layoutOf(pad);
    const int scrollBar = text->verticalScrollBar()->width();

    // The key works in the memo pad, over which it is pressed.
    QTest::keyClick(text, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(m_window->zoom(), 2);
    QVERIFY(pad->isVisible());
    QCOMPARE(text->toPlainText(), typed);
    QCOMPARE(text->textCursor().position(), cursor.position());
    QCOMPARE(m_play->message(), message);
    QVERIFY(inputed->isVisible());
    QCOMPARE(inputed->text(), QStringLiteral("42"));
    QCOMPARE(game.state().inmode, Inmode::RightDial);
    compareLayouts(layoutOf(&window), times(main, 2));
    compareLayouts(layoutOf(pad), times(memo, 2));
    QTRY_COMPARE(text->verticalScrollBar()->width(), scrollBar * 2);

    m_play->view().chooseZoom(1);
    compareLayouts(layoutOf(&window), main);
    compareLayouts(layoutOf(pad), memo);
    QCOMPARE(text->toPlainText(), typed);
}

void ViewTest::fullscreenCentresTheGameOnBlackAndEscapeOnlyLeavesIt()
{
    MainWindow &window = *m_window;
    m_play->view().chooseZoom(1);
    window.game().run(find(Item::Matches, ""));
    m_play->press("motimono");
    ItemsWindow *items = window.itemsWindow();
    QVERIFY(activate(items));
    QTest::mouseClick(items->findChild<QLabel *>(QStringLiteral("Image6")), Qt::LeftButton);
    const WindowLayout belongings = layoutOf(items);
    const QRect picm = m_play->picm()->geometry();

    // F11 works over the belongings window too, which stays up.
    QTest::keyClick(items, Qt::Key_F11);
    QVERIFY(window.isFullScreen());
    QTRY_COMPARE(window.size(), screenSize);
    const QPoint origin((2560 - 3 * 497) / 2, (1440 - 3 * 398) / 2);
    QCOMPARE(m_play->picm()->geometry(), QRect(picm.topLeft() * 3 + origin, picm.size() * 3));
    QVERIFY(items->isVisible());
    compareLayouts(layoutOf(items), times(belongings, 3));
    // Where it stands beside the window, 17 by 9 pixels from its corner.
    QCOMPARE(items->geometry().topLeft(), origin + QPoint(-17, 9) * 3);
    auto *picmono = items->findChild<QLabel *>(QStringLiteral("picmono"));
    QCOMPARE(picmono->pixmap().size(), QSize(150, 150));

    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.pixelColor(origin - QPoint(1, 1)), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(origin.x() + 3 * 497, origin.y() + 3 * 398), QColor(Qt::black));
    QVERIFY(shown.pixelColor(origin + QPoint(3 * 400, 3 * 300)) != QColor(Qt::black)); // the background

    QTest::keyClick(items, Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());
    QTRY_COMPARE(window.size(), sform);
    compareLayouts(layoutOf(items), belongings);
    QVERIFY(items->isVisible());
    QCOMPARE(window.game().selitem(), 6);
    // In a window, Escape in the belongings is their 戻る, and nothing more.
    QTest::keyClick(items, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());
    QVERIFY(m_play->exits().isEmpty());
    QVERIFY(!items->isVisible());
    QCOMPARE(window.game().selitem(), 0);
}

void ViewTest::theMenuOffersWhatFitsWithItsKeysAndNotOnThePicture()
{
    QMenu *menu = m_play->assembly().settingsMenu();
    QStringList offered;
    for (QAction *action : menu->actions()) {
        // The switches without a key (captions, language, volume) are left out.
        if (action->isVisible() && !action->isSeparator() && !action->shortcut().isEmpty())
            offered << action->shortcut().toString();
    }
    QCOMPARE(offered, QStringList({"Ctrl+1", "Ctrl+2", "Ctrl+3", "F11", "?", "L", "F1"}));

    QContextMenuEvent onPicture(QContextMenuEvent::Mouse, QPoint(20, 20), m_play->picm()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(m_play->picm(), &onPicture);
    QVERIFY(!menu->isVisible());
    QPushButton *seeing = m_play->button("seeing");
    QContextMenuEvent onButton(QContextMenuEvent::Mouse, QPoint(5, 5), seeing->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(seeing, &onButton);
    QVERIFY(menu->isVisible());
    QVERIFY(!menu->activeAction());
    menu->hide();
    // Opened by a key, it stands on its first entry, for the keys and for a
    // screen reader to say.
    QTest::keyClick(m_window, Qt::Key_F10);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    QCOMPARE(menu->accessibleName(), u"設定メニュー"_qs);
    menu->hide();
}

void ViewTest::boxesAndMenusComeAtTheGamesZoom()
{
    const qreal points = QApplication::font().pointSizeF();
    QCOMPARE(m_window->zoom(), 3);
    QMenu *menu = m_play->assembly().settingsMenu();
    QCOMPARE(menu->font().pointSizeF(), points * 3);
    for (const char *sub : {"languageMenu", "volumeMenu"})
        QCOMPARE(menu->findChild<QMenu *>(QLatin1String(sub))->font().pointSizeF(), points * 3);

    qreal boxText = 0;
    QTimer::singleShot(0, [&boxText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxText = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font().pointSizeF();
        box->button(QMessageBox::No)->click();
    });
    m_play->press("owari");
    QCOMPARE(boxText, points * 3);

    m_play->view().chooseZoom(1);
    QCOMPARE(menu->font().pointSizeF(), points);
}

// Not only the text: frames, margins, buttons, icons and scroll bars too, so
// that at 2x a box or menu is its 1x self twice over.
void ViewTest::boxesAndMenusAreTwiceTheirSizeAtTwiceTheZoom()
{
    QMenu *menu = m_play->assembly().settingsMenu();
    QMenu *languages = menu->findChild<QMenu *>(QStringLiteral("languageMenu"));
    QScrollBar *scrollBar = m_window->memoWindow()->findChild<QPlainTextEdit *>()->verticalScrollBar();
    const auto boxSize = [](const std::function<void()> &open) {
        QSize size;
        QTimer::singleShot(0, [&size] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            size = box->size();
            QAbstractButton *no = box->button(QMessageBox::No);
            (no ? no : box->buttons().constFirst())->click();
        });
        open();
        return size;
    };
    // Long enough to wrap at 2x if boxes wrapped where the toolkit does.
    const QString longText(36, QChar(0x3042));
    const auto sizes = [&] {
        const QSize quitBox = boxSize([this] { m_play->press("owari"); });
        const QSize longBox = boxSize([&] { m_play->assembly().box(longText); });
        menu->popup(QPoint(0, 0));
        const QSize menuSize = menu->size();
        menu->hide();
        return QList<QSize>{quitBox, longBox, menuSize, languages->sizeHint(), QSize(scrollBar->sizeHint().width(), 0)};
    };
    m_play->view().chooseZoom(1);
    const QList<QSize> once = sizes();
    m_play->view().chooseZoom(2);
    const QList<QSize> twice = sizes();
    const QStringList what{"the Quit box", "a long box", "the settings menu", "the language menu",
                           "the memo's scroll bar"};
    for (int i = 0; i < what.size(); ++i) {
        const QSize expected = once[i] * 2;
        QVERIFY2(!once[i].isEmpty() || i == 4, qPrintable(what[i]));
        QVERIFY2(qAbs(twice[i].width() - expected.width()) <= 4 && qAbs(twice[i].height() - expected.height()) <= 4,
                 qPrintable(QStringLiteral("%1: %2 x %3 at 2x, %4 x %5 at 1x")
                                .arg(what[i])
                                .arg(twice[i].width())
                                .arg(twice[i].height())
                                .arg(once[i].width())
                                .arg(once[i].height())));
    }
}

void ViewTest::theFocusFrameAndTheOutlinesGrowWithTheZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("1x") << 1;
    QTest::newRow("3x") << 3;
}

// Bands of colour, each as wide as the zoom, from the edge of a spot inwards:
// one of them shows on any picture, dark or light.
void ViewTest::theFocusFrameAndTheOutlinesGrowWithTheZoom()
{
    QFETCH(int, zoom);
    m_play->view().chooseZoom(zoom);
    m_window->game().walkInto(9);
    QVERIFY(activate(m_window));
    auto *area = static_cast<PictureArea *>(m_play->picm());
    area->setFocus(Qt::OtherFocusReason);
    QTest::keyPress(m_window, MainWindow::revealKey);

    const auto bandsOf = [zoom](Spot *spot, int count) {
        const QImage shown = spot->grab().toImage();
        QList<QRgb> out;
        const int y = shown.height() / 2;
        for (int band = 0; band < count; ++band) {
            const QRgb colour = shown.pixel(band * zoom, y);
            for (int x = band * zoom; x < (band + 1) * zoom; ++x) {
                if (shown.pixel(x, y) != colour)
                    return QList<QRgb>();
            }
            out << (colour & RGB_MASK);
        }
        return out;
    };
    Spot *framed = area->stops().first();
    QVERIFY(framed->framed());
    QCOMPARE(bandsOf(framed, 3), (QList<QRgb>{0x000000, 0xffffff, 0x000000}));
    Spot *outlined = area->stops().last() == framed ? nullptr : area->stops()[1];
    QVERIFY(outlined && !outlined->framed());
    QCOMPARE(bandsOf(outlined, 2), (QList<QRgb>{0x000000, 0xffff00}));
    QTest::keyRelease(m_window, MainWindow::revealKey);
}

namespace {

// The option a menu draws an entry with, which it keeps to itself.
struct MenuOptions : QMenu
{
    static QStyleOptionMenuItem of(const QMenu *menu, const QAction *action)
    {
        QStyleOptionMenuItem option;
        (menu->*(&MenuOptions::initStyleOption))(&option, action);
        return option;
    }
};

// The entry's words drawn in `width`, without its key, its arrow or its highlight.
QImage drawnEntry(const QMenu *menu, const QAction *action, int width)
{
    QStyleOptionMenuItem option = MenuOptions::of(menu, action);
    option.text = action->text();
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.state &= ~QStyle::State_Selected;
    option.rect = QRect(QPoint(0, 0), QSize(width, menu->actionGeometry(const_cast<QAction *>(action)).height()));
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    menu->style()->drawControl(QStyle::CE_MenuItem, &option, &painter, menu);
    return image;
}

} // namespace

// Drawn in the row the menu gives it, an entry looks as it would with room
// to spare: none has the middle of its words cut out.
void ViewTest::everyMenuEntryIsShownWholeAtEveryZoom()
{
    QMenu *settings = m_play->assembly().settingsMenu();
    for (const int zoom : {1, 2, 3, 5}) {
        m_play->view().chooseZoom(zoom);
        for (QMenu *menu : {settings, settings->findChild<QMenu *>(QStringLiteral("languageMenu")),
                            settings->findChild<QMenu *>(QStringLiteral("volumeMenu"))}) {
            menu->adjustSize();
            for (const QAction *action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                const int width = menu->actionGeometry(const_cast<QAction *>(action)).width();
                const QImage inRow = drawnEntry(menu, action, width);
                QVERIFY2(inRow == drawnEntry(menu, action, width * 2).copy(inRow.rect()),
                         qPrintable(QStringLiteral("at %1x: %2").arg(zoom).arg(action->text())));
            }
        }
    }
}

// The marks a style draws at a size of its own whatever room it is given:
// the menus' check marks and dots, the submenus' arrows, the scroll bars'
// arrows. At 3x each is as large as three times its 1x self, within a pixel
// at 1x, and all of it whole 3 x 3 blocks, wherever the style puts it.
void ViewTest::marksAreTheir1xSelvesInBlocks()
{
    QMenu *settings = m_play->assembly().settingsMenu();
    QAction *outlines = nullptr;
    for (QAction *action : settings->actions()) {
        if (action->isCheckable() && !action->actionGroup())
            outlines = action;
    }
    QVERIFY(outlines);
    QAction *zoom = m_play->view().zoomActions()[0];
    QAction *languages = settings->findChild<QMenu *>(QStringLiteral("languageMenu"))->menuAction();
    // An entry as its menu draws it, and the part of it that holds the mark.
    const auto entry = [settings](QAction *action, int n, bool atRight) {
        settings->adjustSize();
        QStyleOptionMenuItem option = MenuOptions::of(settings, action);
        option.state &= ~QStyle::State_Selected;
        option.rect = QRect(QPoint(0, 0), settings->actionGeometry(action).size());
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        settings->style()->drawControl(QStyle::CE_MenuItem, &option, &painter, settings);
        // The mark, clear of the words: what is not the entry's background
        // in the first or last three quarters of a square as high as it.
        const int high = option.rect.height();
        const int wide = high / n * 3 / 4 * n;
        const QImage part = image.copy(atRight ? option.rect.width() - wide : 0, 0, wide, high);
        QRect mark;
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                if (part.pixel(x, y) != part.pixel(0, 0))
                    mark |= QRect(x, y, 1, 1);
            }
        }
        return part.copy(mark);
    };
    const auto bar = [](int n) {
        QStyleOptionSlider option;
        option.palette = QApplication::palette();
        option.rect = QRect(0, 0, 16 * n, 120 * n);
        option.orientation = Qt::Vertical;
        option.maximum = 100;
        option.pageStep = 20;
        option.sliderPosition = option.sliderValue = 40;
        option.subControls = QStyle::SC_All;
        option.state |= QStyle::State_Enabled;
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ZoomedStyle::at(n)->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
        return image;
    };
    struct Mark
    {
        const char *what;
        std::function<QImage(int)> drawn;
    };
    const QList<Mark> marks = {
        {"a checked entry", [&](int n) { return entry(outlines, n, false); }},
        {"a chosen zoom", [&](int n) { return entry(zoom, n, false); }},
        {"a submenu's arrow", [&](int n) { return entry(languages, n, true); }},
        {"a scroll bar", bar},
    };
    for (const Mark &mark : marks) {
        m_play->view().chooseZoom(1);
        outlines->setChecked(true);
        const QImage once = mark.drawn(1);
        m_play->view().chooseZoom(3);
        outlines->setChecked(true);
        zoom->setChecked(true);
        const QImage thrice = mark.drawn(3);
        const QImage sampled = thrice.scaled(thrice.size() / 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QSize off = thrice.size() - once.size() * 3;
        QVERIFY2(qAbs(off.width()) <= 3 && qAbs(off.height()) <= 3 && zoom::pixels(sampled, 3) == thrice, mark.what);
    }
}

// Qt's About box, and a box that comes before any window (another game
// already plays in the folder), come at the game's zoom too; and every box is
// wide enough at 1x for the window manager to show its caption beside its
// buttons.
void ViewTest::boxesTheGameDoesNotMakeComeAtItsZoomToo()
{
    BoxZoom boxZoom(2);
    qApp->installEventFilter(&boxZoom);
    const auto shown = [](const std::function<void()> &open) {
        QSize size;
        qreal points = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // As the box stands once it has answered what it was asked.
            QCoreApplication::sendPostedEvents(box);
            size = box->size();
            points = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font().pointSizeF();
            box->buttons().constFirst()->click();
        });
        open();
        return std::pair(size, points);
    };
    const qreal points = QApplication::font().pointSizeF();
    QCOMPARE(m_window->zoom(), 3);
    const auto [about, aboutPoints] = shown([this] { QMessageBox::aboutQt(m_window); });
    QCOMPARE(aboutPoints, points * 3);
    // Its long text wraps where it would at 1x, not in a narrow column.
    QVERIFY2(about.width() >= 400 * 3, qPrintable(QString::number(about.width())));

    const auto [alone, alonePoints] = shown([] {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("kolvane"), QStringLiteral("?"), QMessageBox::Ok);
        box.exec();
    });
    QCOMPARE(alonePoints, points * 2);

    m_play->view().chooseZoom(1);
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics metrics(title);
    // The caption, and an icon and three buttons as wide as a line is high.
    const int captioned = metrics.horizontalAdvance(QStringLiteral("kolvane")) + 4 * metrics.height();
    for (const auto &open : QList<std::function<void()>>{[this] { m_play->assembly().box(QStringLiteral("?")); },
                                                          [] {
                                                              QMessageBox box(QMessageBox::NoIcon,
                                                                              QStringLiteral("kolvane"),
                                                                              QStringLiteral("?"), QMessageBox::Ok);
                                                              box.exec();
                                                          }}) {
        const int width = shown(open).first.width();
        QVERIFY2(width >= captioned, qPrintable(QStringLiteral("%1 pixels for %2").arg(width).arg(captioned)));
    }
    qApp->removeEventFilter(&boxZoom);
}

void ViewTest::choicesAreKeptForTheNextStart()
{
    // Each window below reads the settings the one before it left.
    const auto start = [] {
        return std::make_unique<GameAssembly>(Settings::load(), GameWindow::language(), [](int) { QFAIL("the game ended"); });
    };
    QCOMPARE(m_window->zoom(), 3);
    QCOMPARE(m_play->assembly().settings().zoom, 0); // chosen for the screen, not by the player
    // A first start on a screen that holds a window well is in a window.
    QVERIFY(!std::make_unique<GameAssembly>(Settings::load(), GameWindow::language(), [](int) {},
                                            ViewControl::Opening::FirstTime)
                 ->window()
                 .isFullScreen());

    m_play->view().chooseZoom(2);
    m_play->view().setFullScreen(true);
    auto next = start();
    QVERIFY(next->window().isFullScreen());
    next->view().setFullScreen(false);
    next.reset();

    next = start();
    QVERIFY(!next->window().isFullScreen());
    QCOMPARE(next->window().size(), sform * 2);

    // A zoom chosen on a bigger screen comes down to what this one holds.
    next->view().chooseZoom(5);
    next = start();
    QCOMPARE(next->window().size(), sform * 3);
    QCOMPARE(next->settings().zoom, 5);
}

int main(int argc, char *argv[])
{
    return execOnOneScreen<ViewTest>(screenSize, argc, argv);
}

#include "tst_view.moc"
