#include "windows/gameassembly.h"

#include "sound/sounds.h"
#include "windows/desktop/endsignals.h"
#include "windows/desktop/gamepads.h"
#include "windows/desktop/heldkeys.h"
#include "windows/views/help.h"
#include "windows/views/history.h"
#include "windows/views/itemswindow.h"
#include "windows/views/mainwindow.h"
#include "windows/views/memowindow.h"
#include "windows/views/messageline.h"
#include "windows/views/readingwindow.h"
#include "windows/views/settingsmenu.h"
#include "windows/picture/picturearea.h"
#include "windows/views/volumemenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void endProcess(int status)
{
    // Nothing is saved and no window gets a say: the game ends where it stands.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

GameAssembly::GameAssembly(const Settings &settings, Language &language, Exit exit, ViewControl::Opening opening)
    : m_settings(settings)
    , m_language(language)
    , m_exit(exit ? std::move(exit) : Exit(endProcess))
    , m_game(*this, m_memo)
    , m_window(std::make_unique<MainWindow>(m_game, m_memo, m_settings))
    , m_view(std::make_unique<ViewControl>(*m_window, m_settings, opening))
{
    connect(m_window.get(), &MainWindow::closeRequested, this, &GameAssembly::saveAndEnd);
    connect(m_window.get(), &MainWindow::menuRequested, this, [this](QPoint at, bool byKey) {
        SettingsMenu *menu = settingsMenu();
        // Screen readers take a popup menu for no part of the program and
        // never name it: opened by a key, it says so, and stands on its
        // first entry, as a desktop's menu does, for the reader to read.
        if (byKey)
            messageLine().announce(menu->accessibleName());
        menu->popup(at);
        if (byKey)
            menu->focusFirst();
    });
    connect(m_window.get(), &MainWindow::hintRequested, this, &GameAssembly::hint);
    VolumeMenu::apply(m_settings, m_sound);
    m_help = new Help(*m_window);

    m_pads = new GamePads(this);
    m_pads->setPlace([this] { return padPlace(); });
    // Two presses soon after each other on the picture are a double click,
    // as a mouse's are, the second going where the first went.
    m_pads->setPressAgain([this] { return m_window->pictureArea().secondPress(); });
    m_help->showPads(*m_pads);

    // At logout the session asks first, then ends the game by a quit request
    // or a signal. The notes are saved at the asking, and again at the end,
    // never with a box on a closing desktop.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { savePad(false); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { savePad(false); });
    qApp->installEventFilter(this);
    HeldKeys::watch();
}

GameAssembly::~GameAssembly() = default;

SettingsMenu *GameAssembly::settingsMenu()
{
    if (!m_menu) {
        const auto &zooms = m_view->zoomActions();
        m_menu = new SettingsMenu(m_settings, m_language, {zooms.begin(), zooms.end()}, m_view->fullScreenAction(),
                                  m_sound, m_window->hintAction(), {history().action(), m_help->action()},
                                  m_window.get());
        // The window may have gone to another screen since it was made.
        connect(m_menu, &QMenu::aboutToShow, m_view.get(), &ViewControl::updateActions);
        m_window->dressPopup(m_menu);
        connect(m_menu, &SettingsMenu::shownChanged, m_window.get(), &MainWindow::applySettings);
        connect(m_menu, &SettingsMenu::shownChanged, &messageLine(), &MessageLine::applySettings);
    }
    return m_menu;
}

History &GameAssembly::history()
{
    return messageLine().history();
}

MessageLine &GameAssembly::messageLine()
{
    return m_window->messageLine();
}

void GameAssembly::hint()
{
    messageLine().say(m_hints.ask(m_game));
}

void GameAssembly::say(const QString &text)
{
    messageLine().say(text);
}

void GameAssembly::box(const QString &text)
{
    // The box stands over what the action has changed so far.
    m_window->display();
    messageLine().box(text);
}

bool GameAssembly::confirmQuit()
{
    return messageLine().confirmQuit();
}

void GameAssembly::beep()
{
    QApplication::beep();
}

void GameAssembly::end()
{
    m_ending = true;
    m_exit(0);
}

void GameAssembly::saveAndEnd()
{
    endSaving(EXIT_SUCCESS);
}

void GameAssembly::endSaving(int status)
{
    // A failed save is asked about as at the pad's button; Cancel still ends.
    savePad(true);
    m_exit(status);
}

void GameAssembly::endUnattended(int status)
{
    // The fire's end, once under way, finishes by itself, the lock along, and
    // saves nothing.
    if (m_ending)
        return;
    savePad(false);
    m_exit(status);
}

void GameAssembly::endOn(EndSignals &source)
{
    connect(&source, &EndSignals::received, this, [this](int signal) { endUnattended(128 + signal); });
    // Qt ends the process as soon as this returns: it must run now, here.
    connect(&source, &EndSignals::displayLost, this, [this] { endUnattended(EXIT_FAILURE); },
            Qt::DirectConnection);
}

void GameAssembly::savePad(bool ask)
{
    // A pad touched in this run holds findings and notes that its own button
    // may never have saved.
    if (m_memo.isCreated())
        m_window->memoWindow()->saveBeforeEnd(ask);
}

void GameAssembly::startPadsAfterFirstFrame(const QString &library)
{
    m_padsAfterFrame = library;
}

PadPlace GameAssembly::padPlace() const
{
    if (QApplication::activePopupWidget())
        return PadPlace::Menu;
    const QWidget *focus = QApplication::focusWidget();
    const QWidget *window = focus ? focus->window() : QApplication::activeWindow();
    if (window == m_window.get())
        return qobject_cast<const QLineEdit *>(focus) ? PadPlace::NumberBox : PadPlace::Picture;
    if (qobject_cast<const ItemsWindow *>(window))
        return PadPlace::Belongings;
    if (qobject_cast<const MemoWindow *>(window))
        return PadPlace::MemoPad;
    if (qobject_cast<const ReadingWindow *>(window))
        return PadPlace::Reading;
    return PadPlace::Box;
}

// A request to quit, from the session or the platform, ends the game as
// Quit does, before Qt would close each window and have it ask.
bool GameAssembly::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Quit) {
        endUnattended(0);
        return true;
    }
    // Painted, the frame goes out as soon as the paint is done.
    if (m_padsAfterFrame && watched == m_window.get() && event->type() == QEvent::Paint) {
        QTimer::singleShot(0, m_pads, [pads = m_pads, library = *m_padsAfterFrame] { pads->start(library); });
        m_padsAfterFrame.reset();
    }
    return QObject::eventFilter(watched, event);
}

// A picture the game cannot show ends it once its box has named the file;
// the notes are kept as on Quit all the same.
void GameAssembly::showPicture(const QString &file)
{
    if (!m_window->pictureArea().showPicture(file))
        endSaving(EXIT_FAILURE);
}

void GameAssembly::loadScreen(const QString &file)
{
    if (!m_window->pictureArea().loadScreen(file))
        endSaving(EXIT_FAILURE);
}

void GameAssembly::play(Sound sound)
{
    const bool heard = m_sound.play(sound);
    // No clue may be only heard: without sound the caption comes whatever
    // the setting says.
    const QString caption = soundCaption(sound);
    if (!caption.isEmpty() && (m_settings.captions || !heard))
        messageLine().showCaption(caption);
}
