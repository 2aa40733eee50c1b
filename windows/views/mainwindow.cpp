#include "windows/views/mainwindow.h"

#include "rules/game.h"
#include "rules/memopad.h"
#include "windows/views/announcer.h"
#include "windows/views/entryprompt.h"
#include "windows/views/itemswindow.h"
#include "windows/views/memowindow.h"
#include "windows/views/messageline.h"
#include "windows/picture/pictureaccess.h"
#include "windows/picture/picturearea.h"
#include "windows/desktop/picturefile.h"
#include "base/pictureplaces.h"
#include "windows/desktop/settings.h"
#include "windows/picture/spot.h"
#include "windows/views/windowplaces.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include <utility>

namespace {

QString keyName(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

QPushButton *MainWindow::commandButton(const char *name, int top)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    placeAt(button, 5520, top, 1455, 375);
    return button;
}

MainWindow::MainWindow(Game &game, MemoPad &memo, const Settings &settings, QWidget *parent)
    : ZoomedWindow(windowPlaces::sform, parent)
    , m_game(game)
    , m_memo(memo)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("sform"));
    installPictureAccess();
    m_background.set(readImage(QStringLiteral(":/background.bmp"), "bmp"));

    // Created bottom first, so the stacking comes out as laid down.
    auto *announcer = new Announcer(this);
    auto *labmes = new QLabel(this);
    labmes->setObjectName(QStringLiteral("labmes"));
    placeAt(labmes, 240, 4080, 6975, 1695);
    setGothic(labmes, 15.75);
    labmes->setWordWrap(true);
    labmes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labmes->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    m_picm = new PictureArea(*this);
    placeAt(m_picm, places::picm.x(), places::picm.y(), places::picm.width(), places::picm.height());

    // What the voice says, over the bottom of the picture, for a player who
    // cannot hear it; it stays until the next click.
    auto *caption = new QLabel(this);
    caption->setObjectName(QStringLiteral("caption"));
    placeAt(caption, 240, 3210, 4815, 525);
    setGothic(caption, 12);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 190);"));
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->hide();

    // What the picture shows, over its top, for a player who wants it in
    // words; its height follows the words.
    auto *description = new QLabel(this);
    description->setObjectName(QStringLiteral("description"));
    placeAt(description, 240, 120, 4815, 525);
    setGothic(description, 10.5);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 190);"));
    description->setAttribute(Qt::WA_TransparentForMouseEvents);
    description->hide();

    m_seeing = commandButton("seeing", 360);
    m_motimono = commandButton("motimono", 960);
    m_memoButton = commandButton("memo", 1560);
    m_memoButton->setEnabled(false);
    m_owari = commandButton("owari", 2280);

    m_inputed = new NumberBox(QStringLiteral("Text1"), this);
    m_inputed->setObjectName(QStringLiteral("inputed"));
    placeAt(m_inputed, 2280, 5160, 1455, 540);
    m_inputed->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192); color: black;"));
    m_inputed->hide();

    m_kimeru = new QPushButton(this);
    m_kimeru->setObjectName(QStringLiteral("kimeru"));
    m_kimeru->setAutoDefault(false);
    placeAt(m_kimeru, 3840, 5280, 1095, 375);
    m_kimeru->hide();

    m_line = new MessageLine(*this, {labmes, caption, description, announcer, m_picm}, m_settings,
                             m_game.state().scene);

    connect(m_seeing, &QPushButton::clicked, this, &MainWindow::lookAround);
    connect(m_motimono, &QPushButton::clicked, this, &MainWindow::belongings);
    connect(m_memoButton, &QPushButton::clicked, this, &MainWindow::openMemo);
    connect(m_owari, &QPushButton::clicked, &m_game, &Game::quit);
    connect(m_kimeru, &QPushButton::clicked, this, &MainWindow::ok);
    // The second press of a double click belongs to the click before it and
    // leaves what that showed.
    connect(m_picm, &PictureArea::spotClicked, this, [this](Hotspot spot) {
        m_line->newCommand();
        m_game.clickHotspot(spot);
    });
    connect(m_picm, &PictureArea::spotDoubleClicked, &m_game, &Game::doubleClickHotspot);
    connect(m_picm, &PictureArea::pictureClicked, this, [this] {
        m_line->newCommand();
        m_game.clickPicture();
    });
    connect(m_picm, &PictureArea::pictureDoubleClicked, &m_game, &Game::doubleClickPicture);
    connect(m_picm, &PictureArea::stopsChanged, this, &MainWindow::orderTabs);
    connect(m_inputed, &QLineEdit::returnPressed, m_kimeru, &QPushButton::click);
    // Back to the spot the player asked from, as Tab would come to it.
    connect(m_inputed, &NumberBox::left, this, [this] {
        QWidget *back = m_picm->focusWidget() ? m_picm->focusWidget() : m_picm;
        (m_picm->isVisible() ? back : m_seeing)->setFocus(Qt::OtherFocusReason);
    });

    connect(&m_game, &Game::changed, this, &MainWindow::display);
    connect(&m_game, &Game::entryTextChanged, this, [this] { m_numberAsked = true; });

    auto *menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] { emit menuRequested(mapToGlobal(origin()), true); });
    commandKey(m_seeing, lookAroundKey);
    commandKey(m_motimono, belongingsKey);
    commandKey(m_memoButton, memoKey);
    commandKey(m_owari, quitKey);
    m_hint = new QAction(this);
    m_hint->setObjectName(QStringLiteral("hintAction"));
    m_hint->setShortcut(hintKey);
    addAction(m_hint);
    connect(m_hint, &QAction::triggered, this, &MainWindow::hintRequested);

    retranslate();
    applySettings();
    display();
    m_picm->setFocus();
}

MainWindow::~MainWindow() = default;

// The key presses the button as a click does, and only while it can be
// clicked.
void MainWindow::commandKey(QPushButton *button, QKeyCombination key)
{
    auto *action = new QAction(this);
    action->setObjectName(button->objectName() + QStringLiteral("Key"));
    action->setShortcut(key);
    addAction(action);
    connect(action, &QAction::triggered, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

// The picture's stops first, then the buttons and the entry prompt.
void MainWindow::orderTabs()
{
    QList<QWidget *> chain(m_picm->stops().begin(), m_picm->stops().end());
    chain << m_seeing << m_motimono << m_memoButton << m_owari << m_inputed << m_kimeru;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::retranslate()
{
    setWindowTitle(tr("コルバネ"));
    m_seeing->setText(tr("見回す"));
    m_motimono->setText(tr("持ち物"));
    m_memoButton->setText(tr("メモ帳"));
    m_owari->setText(tr("終了"));
    m_seeing->setToolTip(tr("部屋の次の眺めに向きを変えます（%1）").arg(keyName(lookAroundKey)));
    m_motimono->setToolTip(tr("持っている物を見ます（%1）").arg(keyName(belongingsKey)));
    m_memoButton->setToolTip(tr("メモ帳を開きます（%1）").arg(keyName(memoKey)));
    m_owari->setToolTip(tr("ゲームを終えます（%1）").arg(keyName(quitKey)));
    m_kimeru->setText(tr("Ｏ．Ｋ．"));
    m_hint->setText(tr("ヒント"));
    m_inputed->setAccessibleName(entryprompt::boxName(m_game.state().inmode));
}

ItemsWindow *MainWindow::itemsWindow()
{
    if (!m_items) {
        m_items = new ItemsWindow(m_game, this);
        m_items->addActions(m_shared);
        m_items->follow(*this);
        connect(m_items, &ItemsWindow::frameClosed, this, &MainWindow::closeRequested);
        // The item in hand is used where the player clicks next: on the
        // picture, or, while it is hidden, after Look around.
        connect(m_items, &ItemsWindow::used, this, [this] {
            if (m_picm->isHidden())
                m_seeing->setFocus(Qt::OtherFocusReason);
            else
                m_picm->setFocus(Qt::OtherFocusReason);
        });
    }
    return m_items;
}

MemoWindow *MainWindow::memoWindow()
{
    if (!m_memoWindow) {
        m_memo.create();
        m_memoWindow = new MemoWindow(m_memo, this);
        m_memoWindow->addActions(m_shared);
        m_memoWindow->follow(*this);
        connect(m_memoWindow, &MemoWindow::frameClosed, this, &MainWindow::closeRequested);
    }
    return m_memoWindow;
}

QList<ZoomedWindow *> MainWindow::companions() const
{
    QList<ZoomedWindow *> made;
    if (m_items)
        made << m_items;
    if (m_memoWindow)
        made << m_memoWindow;
    return made;
}

void MainWindow::shareActions(const QList<QAction *> &actions)
{
    m_shared = actions;
    addActions(actions);
    for (ZoomedWindow *companion : companions())
        companion->addActions(actions);
}

void MainWindow::display()
{
    const Controls &c = m_game.controls();
    // A new scene is told before the focus moves on in it, so a screen
    // reader says where the player is before what they stand on.
    m_line->describe(m_game.state().scene, c.picmShown);
    m_memoButton->setEnabled(c.memoFound);
    m_seeing->setEnabled(c.seeingEnabled);
    // Looking behind hides the picture with the focus in it; the focus goes
    // where it is seen, and to what shows the picture again.
    const bool focusHidden = !c.picmShown && !m_picm->isHidden()
                             && (m_picm == focusWidget() || m_picm->isAncestorOf(focusWidget()));
    m_picm->setVisible(c.picmShown);
    if (focusHidden)
        (m_seeing->isEnabled() ? m_seeing : m_motimono)->setFocus(Qt::OtherFocusReason);
    m_picm->display(c, m_game.state().scene);
    // Its bold face is loaded when a puzzle first asks for a number, not
    // before the window shows.
    if (c.promptShown && !std::exchange(m_promptSet, true))
        setGothic(m_inputed, 20.25, true);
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
        m_inputed->keep(c.entryText);
        m_inputed->selectAll();
    }
}

void MainWindow::applySettings()
{
    m_picm->setRevealed(m_settings.revealHotspots || m_revealHeld);
    m_picm->setPointing(m_settings.pointingCursor);
    // A setting read where the window paints shows at once.
    update();
}

void MainWindow::setRevealHeld(bool held)
{
    m_revealHeld = held;
    applySettings();
}

// Held, not toggled: the outlines are a glance, and the picture is the game.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != revealKey)
        return ZoomedWindow::keyPressEvent(event);
    if (!event->isAutoRepeat())
        setRevealHeld(true);
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != revealKey)
        return ZoomedWindow::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        setRevealHeld(false);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect game(origin(), zoom::toScreen(windowPlaces::sform, zoom()).size());
    if (isFullScreen())
        p.fillRect(rect(), Qt::black);
    // The background is a pixel wider than the window.
    p.setClipRect(game);
    m_background.draw(p, game.topLeft(), zoom(), event->region());
}

void MainWindow::zoomChanged()
{
    m_picm->zoomChanged();
}

void MainWindow::changeEvent(QEvent *event)
{
    ZoomedWindow::changeEvent(event);
    // A key let go in another window never reaches this one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_revealHeld)
        setRevealHeld(false);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closeRequested();
}

void MainWindow::lookAround()
{
    m_line->newCommand();
    m_game.lookAround();
}

void MainWindow::belongings()
{
    m_line->newCommand();
    itemsWindow()->showModal();
}

void MainWindow::openMemo()
{
    m_line->newCommand();
    MemoWindow *pad = memoWindow();
    // Told when the player comes to look for the old notes, not in the middle
    // of whatever finding first touched the pad.
    const QString notice = m_memo.takeNotice();
    if (!notice.isEmpty())
        m_line->box(notice);
    pad->showModal();
}

void MainWindow::ok()
{
    m_line->newCommand();
    m_inputed->keep(m_inputed->text());
    m_game.enterOk(m_inputed->text());
    m_line->announce(entryprompt::dialReading(m_game.state()));
}
