#include "windows/mainwindow.h"

#include "windows/announcer.h"
#include "windows/entryprompt.h"
#include "windows/placement.h"
#include "windows/picturearea.h"
#include "windows/picturefile.h"
#include "rules/spotnames.h"
#include "rules/twips.h"
#include "windows/help.h"
#include "windows/history.h"
#include "windows/endsignals.h"
#include "windows/itemswindow.h"
#include "windows/language.h"
#include "windows/memowindow.h"
#include "windows/volumemenu.h"

#include <QApplication>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <utility>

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

QPushButton *commandButton(QWidget *parent, const char *name, int top)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    placeAt(button, 5520, top, 1455, 375);
    return button;
}

} // namespace

MainWindow::MainWindow(Exit exit, QWidget *parent)
    : QWidget(parent)
    , m_exit(exit ? std::move(exit) : Exit(endProcess))
    , m_game(*this, m_memo)
    , m_settings(Settings::load())
{
    setObjectName(QStringLiteral("sform"));
    m_background.set(QPixmap::fromImage(readImage(QStringLiteral(":/background.bmp"), "bmp")));
    // A zoom chosen on a bigger screen shrinks to what this one holds.
    m_zoom = m_settings.zoom > 0 ? qMin(m_settings.zoom, fittingZoom()) : fittingZoom();
    zoom::setFactor(m_zoom);
    makeGameWindow(this, QString(), sformPlace.x(), sformPlace.y(), sformPlace.width(), sformPlace.height());

    // Created bottom first, so the stacking comes out as laid down.
    m_announcer = new Announcer(this);
    m_labmes = new QLabel(this);
    m_labmes->setObjectName(QStringLiteral("labmes"));
    placeAt(m_labmes, 240, 4080, 6975, 1695);
    setGothic(m_labmes, 15.75);
    m_labmes->setWordWrap(true);
    m_labmes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labmes->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    m_picm = new PictureArea(this);
    placeAt(m_picm, 240, 120, 4815, 3615);

    // What the voice says, over the bottom of the picture, for a player who
    // cannot hear it; it stays until the next click.
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    placeAt(m_caption, 240, 3210, 4815, 525);
    setGothic(m_caption, 12);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 190);"));
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caption->hide();

    m_seeing = commandButton(this, "seeing", 360);
    m_motimono = commandButton(this, "motimono", 960);
    m_memoButton = commandButton(this, "memo", 1560);
    m_memoButton->setEnabled(false);
    m_owari = commandButton(this, "owari", 2280);

    m_inputed = new QLineEdit(QStringLiteral("Text1"), this);
    m_inputed->setObjectName(QStringLiteral("inputed"));
    placeAt(m_inputed, 2280, 5160, 1455, 540);
    setGothic(m_inputed, 20.25, true);
    m_inputed->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192); color: black;"));
    m_inputed->hide();

    m_kimeru = new QPushButton(this);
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
    // Keys click the picture pixels that the rules chose, the way the mouse
    // does: a double click is a click and then the second press.
    connect(m_picm, &PictureArea::keyClicked, this, &MainWindow::clickPicture);
    connect(m_picm, &PictureArea::keyDoubleClicked, this, [this](QPoint pixel) {
        clickPicture(pixel);
        doubleClickPicture(pixel);
    });
    connect(m_inputed, &QLineEdit::returnPressed, m_kimeru, &QPushButton::click);

    connect(&m_game, &Game::changed, this, &MainWindow::display);
    connect(&m_game, &Game::entryTextChanged, this, [this] { m_numberAsked = true; });

    auto *menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] { settingsMenu()->popup(mapToGlobal(originOf(this))); });
    m_history = new History(this, m_labmes);
    m_help = new Help(this);
    VolumeMenu::apply(m_settings, m_sound);
    makeViewActions();
    m_windowedAt = geometry().topLeft();
    if (m_settings.fullscreen)
        goFullScreen();
    showZoom();

    // At logout the session asks first, then ends the game by a quit request
    // or a signal. The notes are saved at the asking, and again at the end,
    // never with a box on a closing desktop.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { savePad(false); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { savePad(false); });
    qApp->installEventFilter(this);

    m_picm->setFocus();
    retranslate();
    applySettings();
    display();
}

void MainWindow::retranslate()
{
    setWindowTitle(tr("コルバネ"));
    // The start text stands until the game says something; what the game
    // said last stays as it was said, and the next text comes in the new language.
    if (m_startTextShown) {
        m_labmes->setText(tr("「見回す」を押して初めて下さい。"));
        m_history->setOpening(m_labmes->text());
    }
    m_seeing->setText(tr("見回す"));
    m_motimono->setText(tr("持ち物"));
    m_memoButton->setText(tr("メモ帳"));
    m_owari->setText(tr("終了"));
    m_kimeru->setText(tr("Ｏ．Ｋ．"));
    m_inputed->setAccessibleName(entryprompt::boxName(m_game.state().inmode));
    if (m_captionsAction)
        m_captionsAction->setText(tr("字幕を表示"));
    for (int n = 1; n <= zoom::largest; ++n)
        m_zoomActions[n - 1]->setText(tr("%1倍で表示").arg(n));
    m_fullScreenAction->setText(tr("全画面表示"));
    if (m_settingsMenu) {
        m_settingsMenu->findChild<QAction *>(QStringLiteral("revealHotspots"))
            ->setText(tr("クリックできる所をいつも表示（Ｈキーを押している間も表示）"));
        m_settingsMenu->findChild<QAction *>(QStringLiteral("pointingCursor"))
            ->setText(tr("クリックできる所で指の形のカーソル"));
    }
    if (m_languageMenu) {
        // A player who cannot read the language shown still finds the way out.
        m_languageMenu->setTitle(tr("言語 (Language)"));
        const QList<QAction *> choices = m_languageMenu->actions();
        choices.at(0)->setText(tr("デスクトップに合わせる"));
        choices.at(1)->setText(tr("日本語"));
        choices.at(2)->setText(tr("English"));
    }
}

void MainWindow::setLanguage(const QString &choice)
{
    m_settings.language = choice;
    m_settings.save();
    useLanguage(chooseLanguage(QString(), choice, QLocale::system().uiLanguages()));
    if (m_languageMenu) {
        for (QAction *action : m_languageMenu->actions())
            action->setChecked(action->data().toString() == choice);
    }
}

MainWindow::~MainWindow() = default;

ItemsWindow *MainWindow::itemsWindow()
{
    if (!m_items) {
        m_items = new ItemsWindow(m_game, this);
        m_items->addActions(viewActions());
        placeWindow(m_items, this);
        connect(m_items, &ItemsWindow::frameClosed, this, &MainWindow::saveAndEnd);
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
        connect(m_memoWindow, &MemoWindow::frameClosed, this, &MainWindow::saveAndEnd);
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
    // What the player types next answers the prompt that just asked. The box
    // takes the focus before its new text, or a screen reader hears the text
    // change first and never says which box it is in.
    if (std::exchange(m_numberAsked, false)) {
        m_inputed->setAccessibleName(entryprompt::boxName(m_game.state().inmode));
        if (c.promptShown)
            m_inputed->setFocus(Qt::OtherFocusReason);
        m_inputed->setText(c.entryText);
        m_inputed->selectAll();
    }

    const QList<KeyStop> stops = m_game.keyStops();
    QStringList names;
    for (const KeyStop &stop : stops)
        names << (stop.hit.kind == Hit::Spot ? spotName(m_game.state().scene, stop.hit.spot) : pictureName());
    m_picm->setStops(stops, names);
    QList<QRect> outlines;
    for (int i = 0; i < hotspotCount; ++i) {
        if (c.hotspotEnabled[i])
            outlines << c.hotspots[i];
    }
    if (c.cpsShown)
        outlines << QRect(cpsPlace, c.cpsSize * twips::perPixel);
    m_picm->setOutlines(outlines);
}

void MainWindow::applySettings()
{
    m_picm->setRevealed(m_settings.revealHotspots || m_revealHeld);
    if (m_settings.pointingCursor)
        m_picm->setPointing([this](QPoint pixel) { return m_game.hitAt(pixel).kind == Hit::Spot; });
    else
        m_picm->setPointing({});
}

void MainWindow::setSetting(bool Settings::*field, bool on)
{
    m_settings.*field = on;
    m_settings.save();
    applySettings();
}

// Held, not toggled: the outlines are a glance, and the picture is the game.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == revealKey) {
        if (!event->isAutoRepeat()) {
            m_revealHeld = true;
            applySettings();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == revealKey) {
        if (!event->isAutoRepeat()) {
            m_revealHeld = false;
            applySettings();
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// A release that happened in another window never comes here.
void MainWindow::say(const QString &text)
{
    m_startTextShown = false;
    m_labmes->setText(text);
    m_history->add(text);
    // Every new text is read out, also when it is the same words again.
    m_announcer->announce(text);
}

void MainWindow::box(const QString &text)
{
    // The box stands over what the action has changed so far.
    display();
    m_history->add(text);
    QMessageBox box(QMessageBox::NoIcon, appTitle, text, QMessageBox::Ok, this);
    box.exec();
}

bool MainWindow::confirmQuit()
{
    QMessageBox box(QMessageBox::Warning, appTitle, tr("本当に終了しますか？"),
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

void MainWindow::saveAndEnd()
{
    // A failed save is asked about as at the pad's button; Cancel still ends.
    savePad(true);
    m_exit(0);
}

void MainWindow::endUnattended(int status)
{
    savePad(false);
    m_exit(status);
}

void MainWindow::endOn(EndSignals &source)
{
    connect(&source, &EndSignals::received, this, [this](int signal) { endUnattended(128 + signal); });
}

void MainWindow::savePad(bool ask)
{
    // A pad touched in this run holds findings and notes that its own button
    // may never have saved.
    if (m_memo.isCreated())
        memoWindow()->saveBeforeEnd(ask);
}

QPixmap MainWindow::loadOrDie(const QString &file)
{
    QString problem;
    const QImage image = readPicture(file, &problem);
    if (image.isNull()) {
        QMessageBox box(QMessageBox::Critical, appTitle,
                        tr("画像ファイル「%1」を読み込めませんでした。\n(%2)").arg(file, problem),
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
    const bool heard = m_sound.play(sound);
    // No clue may be only heard: without sound the caption comes whatever
    // the setting says.
    const QString caption = soundCaption(sound);
    if (!caption.isEmpty() && (m_settings.captions || !heard)) {
        m_caption->setText(caption);
        m_caption->show();
    }
}

void MainWindow::beginCommand()
{
    m_caption->hide();
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect game(originOf(this), zoom::toScreen(sformPlace).size());
    if (isFullScreen())
        p.fillRect(rect(), Qt::black);
    // The background is a pixel wider than the window.
    p.setClipRect(game);
    m_background.draw(p, game.topLeft());
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    if (isFullScreen())
        showZoom();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A key let go in another window never reaches this one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_revealHeld) {
        m_revealHeld = false;
        applySettings();
    }
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Also when the window manager takes the window in or out of fullscreen.
    if (event->type() == QEvent::WindowStateChange)
        showZoom();
}

QMenu *MainWindow::settingsMenu()
{
    if (!m_settingsMenu) {
        m_settingsMenu = new QMenu(this);
        m_settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
        m_captionsAction = m_settingsMenu->addAction(QString());
        m_captionsAction->setObjectName(QStringLiteral("captionsAction"));
        m_captionsAction->setCheckable(true);
        m_captionsAction->setChecked(m_settings.captions);
        connect(m_captionsAction, &QAction::toggled, this, [this](bool on) { setSetting(&Settings::captions, on); });

        m_languageMenu = m_settingsMenu->addMenu(QString());
        m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
        auto *group = new QActionGroup(m_languageMenu);
        for (const char *choice : {"", "ja", "en"}) {
            QAction *action = m_languageMenu->addAction(QString());
            action->setData(QString::fromLatin1(choice));
            action->setCheckable(true);
            action->setChecked(m_settings.language == QLatin1String(choice));
            group->addAction(action);
            connect(action, &QAction::triggered, this,
                    [this, action] { setLanguage(action->data().toString()); });
        }
        m_settingsMenu->addSeparator();
        for (QAction *action : m_zoomActions)
            m_settingsMenu->addAction(action);
        m_settingsMenu->addSeparator();
        m_settingsMenu->addAction(m_fullScreenAction);
        // The window may have gone to another screen since it was made.
        connect(m_settingsMenu, &QMenu::aboutToShow, this, &MainWindow::updateViewActions);
        m_settingsMenu->addSeparator();
        auto toggle = [this](const char *name, bool Settings::*field) {
            QAction *action = m_settingsMenu->addAction(QString());
            action->setObjectName(QLatin1String(name));
            action->setCheckable(true);
            action->setChecked(m_settings.*field);
            connect(action, &QAction::toggled, this, [this, field](bool on) { setSetting(field, on); });
        };
        toggle("revealHotspots", &Settings::revealHotspots);
        toggle("pointingCursor", &Settings::pointingCursor);
        m_settingsMenu->addSeparator();
        m_settingsMenu->addMenu(new VolumeMenu(m_settings, m_sound, m_settingsMenu));
        m_settingsMenu->addAction(m_history->action());
        m_settingsMenu->addAction(m_help->action());
        retranslate();
    }
    return m_settingsMenu;
}

void MainWindow::makeViewActions()
{
    auto *zooms = new QActionGroup(this);
    for (int n = 1; n <= zoom::largest; ++n) {
        auto *action = new QAction(zooms);
        action->setCheckable(true);
        action->setShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + n)));
        connect(action, &QAction::triggered, this, [this, n] { chooseZoom(n); });
        m_zoomActions[n - 1] = action;
    }
    m_fullScreenAction = new QAction(this);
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
        m_windowedAt = geometry().topLeft();
        goFullScreen();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        // Placed by its inside: the frame that the window manager puts back
        // around it is not there yet to be counted, and would walk the window
        // up and left by its own size at every round trip.
        setGeometry(QRect(m_windowedAt, size()));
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

// A request to quit, from the session or the platform, ends the game as
// Quit does, before Qt would close each window and have it ask.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Quit) {
        endUnattended(0);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    saveAndEnd();
}

void MainWindow::lookAround()
{
    beginCommand();
    m_game.lookAround();
}

void MainWindow::belongings()
{
    beginCommand();
    itemsWindow()->showModal();
}

void MainWindow::openMemo()
{
    beginCommand();
    MemoWindow *pad = memoWindow();
    // Told when the player comes to look for the old notes, not in the middle
    // of whatever finding first touched the pad.
    const QString notice = m_memo.takeNotice();
    if (!notice.isEmpty())
        box(notice);
    pad->showModal();
}

void MainWindow::quit()
{
    m_game.quit();
}

void MainWindow::ok()
{
    beginCommand();
    m_game.enterOk(m_inputed->text());
    m_announcer->announce(entryprompt::dialReading(m_game.state()));
}

void MainWindow::clickPicture(QPoint pixel)
{
    // The second press of a double click belongs to this same click and
    // leaves what it showed.
    beginCommand();
    m_game.clickAt(pixel);
}

void MainWindow::doubleClickPicture(QPoint pixel)
{
    m_game.doubleClickAt(pixel);
}
