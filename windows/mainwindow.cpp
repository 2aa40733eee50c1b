#include "windows/mainwindow.h"

#include "windows/placement.h"
#include "windows/picturearea.h"
#include "windows/picturefile.h"
#include "rules/spotnames.h"
#include "rules/twips.h"
#include "windows/itemswindow.h"
#include "windows/memowindow.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

const QString appTitle = QStringLiteral("kolvane");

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
    , m_game(*this, m_memo)
    , m_background(QPixmap::fromImage(readImage(QStringLiteral(":/background.bmp"), "bmp")))
    , m_settings(Settings::load())
{
    setObjectName(QStringLiteral("sform"));
    makeGameWindow(this, QStringLiteral("コルバネ"), 1620, 1590, 7455, 5970);

    // Created bottom first, so the stacking comes out as laid down.
    m_labmes = new QLabel(QStringLiteral("「見回す」を押して初めて下さい。"), this);
    m_labmes->setObjectName(QStringLiteral("labmes"));
    placeAt(m_labmes, 240, 4080, 6975, 1695);
    m_labmes->setFont(gothic(15.75));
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
    m_inputed->setFont(gothic(20.25, true));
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
    // Keys click unscaled picture pixels that the rules chose, so they skip
    // whatever turns a mouse position into one.
    connect(m_picm, &PictureArea::keyClicked, &m_game, &Game::clickAt);
    connect(m_picm, &PictureArea::keyDoubleClicked, this, [this](QPoint pixel) {
        m_game.clickAt(pixel);
        m_game.doubleClickAt(pixel);
    });
    connect(m_inputed, &QLineEdit::returnPressed, m_kimeru, &QPushButton::click);

    connect(&m_game, &Game::changed, this, &MainWindow::display);
    connect(&m_game, &Game::entryTextChanged, m_inputed, &QLineEdit::setText);

    auto *menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] { settingsMenu()->popup(mapToGlobal(QPoint(0, 0))); });

    m_picm->setFocus();
    applySettings();
    display();
}

MainWindow::~MainWindow() = default;

ItemsWindow *MainWindow::itemsWindow()
{
    if (!m_items) {
        m_items = new ItemsWindow(m_game, this);
        connect(m_items, &ItemsWindow::frameClosed, this, &MainWindow::saveAndEnd);
    }
    return m_items;
}

MemoWindow *MainWindow::memoWindow()
{
    if (!m_memoWindow) {
        m_memo.create();
        m_memoWindow = new MemoWindow(m_memo, this);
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
void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_revealHeld) {
        m_revealHeld = false;
        applySettings();
    }
    QWidget::changeEvent(event);
}

void MainWindow::say(const QString &text)
{
    m_labmes->setText(text);
    // Every new text is read out, also when it is the same words again.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(m_labmes, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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

void MainWindow::saveAndEnd()
{
    // A pad touched in this run holds findings and notes that its own button
    // may never have saved. A failed save is asked about as at that button;
    // Cancel still ends.
    if (m_memo.isCreated())
        memoWindow()->saveBeforeEnd();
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
    m_sound.play(sound);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

QMenu *MainWindow::settingsMenu()
{
    if (!m_settingsMenu) {
        m_settingsMenu = new QMenu(this);
        m_settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
        auto toggle = [this](const QString &text, const char *name, bool Settings::*field) {
            QAction *action = m_settingsMenu->addAction(text);
            action->setObjectName(QLatin1String(name));
            action->setCheckable(true);
            action->setChecked(m_settings.*field);
            connect(action, &QAction::toggled, this, [this, field](bool on) { setSetting(field, on); });
        };
        toggle(QStringLiteral("クリックできる所をいつも表示（Ｈキーを押している間も表示）"), "revealHotspots",
               &Settings::revealHotspots);
        toggle(QStringLiteral("クリックできる所で指の形のカーソル"), "pointingCursor", &Settings::pointingCursor);
    }
    return m_settingsMenu;
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    settingsMenu()->popup(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    saveAndEnd();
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
    m_game.enterOk(m_inputed->text());
}

void MainWindow::clickPicture(QPoint pixel)
{
    m_game.clickAt(pixel);
}

void MainWindow::doubleClickPicture(QPoint pixel)
{
    m_game.doubleClickAt(pixel);
}
