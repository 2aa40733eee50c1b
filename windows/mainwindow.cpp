#include "windows/mainwindow.h"

#include "windows/placement.h"
#include "windows/picturearea.h"
#include "windows/picturefile.h"
#include "rules/twips.h"
#include "windows/itemswindow.h"
#include "windows/memowindow.h"

#include <QApplication>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

const QString appTitle = QStringLiteral("kolvane");

// The client area, in twips.
const QRect sformPlace(1620, 1590, 7455, 5970);

// Room for the window frame, which is not there to be measured before the
// window is first shown.
const QMargins frameRoom(10, 40, 10, 10);

void endProcess(int status)
{
    // Nothing is saved and no window gets a say: the game ends where it stands.
    std::fflush(nullptr);
    std::_Exit(status);
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &text, int top)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    placeAt(button, 5520, top, 1455, 375);
    return button;
}

} // namespace

MainWindow::MainWindow(Exit exit, QWidget *parent)
    : QWidget(parent)
    , m_exit(exit ? std::move(exit) : Exit(endProcess))
    , m_game(*this)
    , m_settings(Settings::load())
{
    setObjectName(QStringLiteral("sform"));
    m_background.set(QPixmap::fromImage(readImage(QStringLiteral(":/background.bmp"), "bmp")));
    // A zoom chosen on a bigger screen shrinks to what this one holds.
    m_zoom = m_settings.zoom > 0 ? qMin(m_settings.zoom, fittingZoom()) : fittingZoom();
    zoom::setFactor(m_zoom);
    makeGameWindow(this, QStringLiteral("コルバネ"), sformPlace.x(), sformPlace.y(), sformPlace.width(),
                   sformPlace.height());

    // Created bottom first, so the stacking comes out as laid down.
    m_labmes = new QLabel(QStringLiteral("「見回す」を押して初めて下さい。"), this);
    m_labmes->setObjectName(QStringLiteral("labmes"));
    placeAt(m_labmes, 240, 4080, 6975, 1695);
    setGothic(m_labmes, 15.75);
    m_labmes->setWordWrap(true);
    m_labmes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labmes->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    m_picm = new PictureArea(this);
    placeAt(m_picm, 240, 120, 4815, 3615);

    m_seeing = commandButton(this, "seeing", QStringLiteral("見回す"), 360);
    m_motimono = commandButton(this, "motimono", QStringLiteral("持ち物"), 960);
    m_memoButton = commandButton(this, "memo", QStringLiteral("メモ帳"), 1560);
    m_memoButton->setEnabled(false);
    m_owari = commandButton(this, "owari", QStringLiteral("終了"), 2280);

    m_inputed = new QLineEdit(QStringLiteral("Text1"), this);
    m_inputed->setObjectName(QStringLiteral("inputed"));
    placeAt(m_inputed, 2280, 5160, 1455, 540);
    setGothic(m_inputed, 20.25, true);
    m_inputed->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192); color: black;"));
    m_inputed->hide();

    m_kimeru = new QPushButton(QStringLiteral("Ｏ．Ｋ．"), this);
    m_kimeru->setObjectName(QStringLiteral("kimeru"));
    m_kimeru->setAutoDefault(false);
    placeAt(m_kimeru, 3840, 5280, 1095, 375);
    m_kimeru->hide();

    setTabOrder(m_picm, m_seeing);
    setTabOrder(m_seeing, m_motimono);
    setTabOrder(m_motimono, m_memoButton);
    setTabOrder(m_memoButton, m_owari);
    setTabOrder(m_owari, m_inputed);
    setTabOrder(m_inputed, m_kimeru);

    connect(m_seeing, &QPushButton::clicked, this, &MainWindow::lookAround);
    connect(m_motimono, &QPushButton::clicked, this, &MainWindow::belongings);
    connect(m_memoButton, &QPushButton::clicked, this, &MainWindow::openMemo);
    connect(m_owari, &QPushButton::clicked, this, &MainWindow::quit);
    connect(m_kimeru, &QPushButton::clicked, this, &MainWindow::ok);
    connect(m_picm, &PictureArea::clicked, this, &MainWindow::clickPicture);
    connect(m_picm, &PictureArea::doubleClicked, this, &MainWindow::doubleClickPicture);

    connect(&m_game, &Game::changed, this, &MainWindow::display);
    connect(&m_game, &Game::entryTextChanged, m_inputed, &QLineEdit::setText);

    auto *menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] { settingsMenu()->popup(mapToGlobal(originOf(this))); });
    makeViewActions();
    m_windowedAt = pos();
    if (m_settings.fullscreen)
        goFullScreen();
    showZoom();

    m_picm->setFocus();
    display();
}

MainWindow::~MainWindow() = default;

ItemsWindow *MainWindow::itemsWindow()
{
    if (!m_items) {
        m_items = new ItemsWindow(m_game, this);
        m_items->addActions(viewActions());
        placeWindow(m_items, this);
        connect(m_items, &ItemsWindow::frameClosed, this, &MainWindow::end);
    }
    return m_items;
}

MemoWindow *MainWindow::memoWindow()
{
    if (!m_memoWindow) {
        m_memo.create();
        m_memoWindow = new MemoWindow(m_memo, this);
        m_memoWindow->addActions(viewActions());
        placeWindow(m_memoWindow, this);
        connect(m_memoWindow, &MemoWindow::frameClosed, this, &MainWindow::end);
    }
    return m_memoWindow;
}

void MainWindow::display()
{
    const Controls &c = m_game.controls();
    m_memoButton->setEnabled(c.memoFound);
    m_seeing->setEnabled(c.seeingEnabled);
    m_picm->setVisible(c.picmShown);
    m_picm->setScreenShown(c.cpsShown);
    m_inputed->setVisible(c.promptShown);
    m_kimeru->setVisible(c.promptShown);
}

void MainWindow::say(const QString &text)
{
    m_labmes->setText(text);
}

void MainWindow::box(const QString &text)
{
    // The box stands over what the action has changed so far.
    display();
    QMessageBox box(QMessageBox::NoIcon, appTitle, text, QMessageBox::Ok, this);
    box.exec();
}

bool MainWindow::confirmQuit()
{
    QMessageBox box(QMessageBox::Warning, appTitle, QStringLiteral("本当に終了しますか？"),
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::beep()
{
    QApplication::beep();
}

void MainWindow::end()
{
    m_exit(0);
}

QPixmap MainWindow::loadOrDie(const QString &file)
{
    QString problem;
    const QImage image = readPicture(file, &problem);
    if (image.isNull()) {
        QMessageBox box(QMessageBox::Critical, appTitle,
                        QStringLiteral("画像ファイル「%1」を読み込めませんでした。\n(%2)").arg(file, problem),
                        QMessageBox::Ok, this);
        box.exec();
        m_exit(EXIT_FAILURE);
        return {};
    }
    return QPixmap::fromImage(image);
}

void MainWindow::showPicture(const QString &file)
{
    m_picm->setPicture(loadOrDie(file));
}

QSize MainWindow::loadScreen(const QString &file)
{
    const QPixmap screen = loadOrDie(file);
    m_picm->setScreen(screen, twips::toPixels(cpsPlace));
    return screen.size();
}

void MainWindow::play(Sound sound)
{
    m_sound.play(soundFile(sound));
}

void MainWindow::memoAdd(const QString &paragraph)
{
    memoWindow();
    m_memo.add(paragraph);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect game(originOf(this), zoom::toScreen(sformPlace).size());
    if (isFullScreen())
        p.fillRect(rect(), Qt::black);
    // The background is a pixel wider than the window.
    p.setClipRect(game);
    p.drawPixmap(game.topLeft(), m_background.shown());
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    if (isFullScreen())
        showZoom();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Also when the window manager takes the window in or out of fullscreen.
    if (event->type() == QEvent::WindowStateChange)
        showZoom();
}

QMenu *MainWindow::settingsMenu()
{
    if (!m_settingsMenu) {
        m_settingsMenu = new QMenu(this);
        m_settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
        for (QAction *action : m_zoomActions)
            m_settingsMenu->addAction(action);
        m_settingsMenu->addSeparator();
        m_settingsMenu->addAction(m_fullScreenAction);
        // The window may have gone to another screen since it was made.
        connect(m_settingsMenu, &QMenu::aboutToShow, this, &MainWindow::updateViewActions);
    }
    return m_settingsMenu;
}

void MainWindow::makeViewActions()
{
    auto *zooms = new QActionGroup(this);
    for (int n = 1; n <= zoom::largest; ++n) {
        auto *action = new QAction(tr("%1倍で表示").arg(n), zooms);
        action->setCheckable(true);
        action->setShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + n)));
        connect(action, &QAction::triggered, this, [this, n] { chooseZoom(n); });
        m_zoomActions[n - 1] = action;
    }
    m_fullScreenAction = new QAction(tr("全画面表示"), this);
    m_fullScreenAction->setCheckable(true);
    m_fullScreenAction->setShortcut(Qt::Key_F11);
    connect(m_fullScreenAction, &QAction::triggered, this, &MainWindow::setFullScreen);
    // Escape only ever leaves fullscreen; it never ends the game.
    m_leaveFullScreen = new QAction(this);
    m_leaveFullScreen->setShortcut(Qt::Key_Escape);
    connect(m_leaveFullScreen, &QAction::triggered, this, [this] { setFullScreen(false); });
    addActions(viewActions());
}

QList<QAction *> MainWindow::viewActions() const
{
    QList<QAction *> actions(m_zoomActions.begin(), m_zoomActions.end());
    return actions << m_fullScreenAction << m_leaveFullScreen;
}

void MainWindow::updateViewActions()
{
    // Zooms that no longer fit leave the menu, and their keys stop working.
    const int fits = qMax(fittingZoom(), m_zoom);
    for (int n = 1; n <= zoom::largest; ++n) {
        m_zoomActions[n - 1]->setVisible(n <= fits);
        m_zoomActions[n - 1]->setChecked(n == m_zoom);
    }
    m_fullScreenAction->setChecked(isFullScreen());
    m_leaveFullScreen->setEnabled(isFullScreen());
}

int MainWindow::fittingZoom() const
{
    const QScreen *s = screen();
    if (!s)
        return 1;
    const qreal scale = s->devicePixelRatio();
    return zoom::fitting(s->availableGeometry().size() * scale, scale, twips::toPixels(sformPlace).size(),
                         frameRoom);
}

void MainWindow::chooseZoom(int n)
{
    m_zoom = qBound(1, n, zoom::largest);
    m_settings.zoom = m_zoom;
    m_settings.save();
    if (isFullScreen())
        setFullScreen(false);
    else
        showZoom();
}

void MainWindow::setFullScreen(bool on)
{
    m_settings.fullscreen = on;
    m_settings.save();
    if (on == isFullScreen()) {
        updateViewActions();
        return;
    }
    if (on) {
        m_windowedAt = pos();
        goFullScreen();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        move(m_windowedAt);
    }
    showZoom();
}

void MainWindow::goFullScreen()
{
    // A window of fixed size may be refused the whole screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nobody else would make it fill the screen.
    // Placing a window takes it out of fullscreen, so this comes first.
    if (const QScreen *s = screen())
        setGeometry(s->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

// Fullscreen takes the largest zoom the window holds once it fills the
// screen; a window keeps the player's.
void MainWindow::showZoom()
{
    int n = m_zoom;
    if (isFullScreen()) {
        const qreal scale = devicePixelRatio();
        n = zoom::fitting(size() * scale, scale, twips::toPixels(sformPlace).size());
    }
    zoom::setFactor(n);
    rezoom(this);
    for (QWidget *companion : {static_cast<QWidget *>(m_items), static_cast<QWidget *>(m_memoWindow)}) {
        if (companion) {
            rezoom(companion);
            placeWindow(companion, this);
        }
    }
    updateViewActions();
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    settingsMenu()->popup(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    end();
}

void MainWindow::lookAround()
{
    m_game.lookAround();
}

void MainWindow::belongings()
{
    itemsWindow()->showModal();
}

void MainWindow::openMemo()
{
    memoWindow()->showModal();
}

void MainWindow::quit()
{
    m_game.quit();
}

void MainWindow::ok()
{
    m_game.enterOk(m_inputed->text());
}

void MainWindow::clickPicture(QPoint pixel)
{
    const Hit hit = m_game.hitAt(pixel);
    if (hit.kind == Hit::Spot)
        m_game.clickHotspot(hit.spot);
    else if (hit.kind == Hit::Picture)
        m_game.clickPicture();
}

void MainWindow::doubleClickPicture(QPoint pixel)
{
    const Hit hit = m_game.hitAt(pixel);
    if (hit.kind == Hit::Spot)
        m_game.doubleClickHotspot(hit.spot);
    else if (hit.kind == Hit::Picture)
        m_game.doubleClickPicture();
}
