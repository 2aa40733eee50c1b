#include "windows/viewcontrol.h"

#include "windows/views/mainwindow.h"
#include "windows/views/windowplaces.h"
#include "windows/desktop/settings.h"
#include "base/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QScreen>

namespace {

// Room for the window frame, which is not there to be measured before the
// window is first shown.
constexpr QMargins frameRoom(10, 40, 10, 10);

} // namespace

ViewControl::ViewControl(MainWindow &window, Settings &settings, Opening opening, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_settings(settings)
{
    m_chosen = startingZoom(m_settings.zoom, m_window.screen());

    auto *zooms = new QActionGroup(this);
    for (int n = 1; n <= zoom::largest; ++n) {
        auto *action = new QAction(zooms);
        action->setCheckable(true);
        action->setShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + n)));
        connect(action, &QAction::triggered, this, [this, n] { chooseZoom(n); });
        m_zoomActions[n - 1] = action;
    }
    m_fullScreen = new QAction(this);
    m_fullScreen->setCheckable(true);
    m_fullScreen->setShortcut(Qt::Key_F11);
    connect(m_fullScreen, &QAction::triggered, this, &ViewControl::setFullScreen);
    // Escape only ever leaves fullscreen; it never ends the game.
    m_leaveFullScreen = new QAction(this);
    m_leaveFullScreen->setShortcut(Qt::Key_Escape);
    connect(m_leaveFullScreen, &QAction::triggered, this, [this] { setFullScreen(false); });
    // The keys of every program that zooms; Ctrl+= for the keyboards that
    // have + on the same key, over it.
    m_zoomIn = new QAction(this);
    m_zoomIn->setShortcuts(QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal));
    connect(m_zoomIn, &QAction::triggered, this, [this] { zoomBy(1); });
    m_zoomOut = new QAction(this);
    m_zoomOut->setShortcuts(QKeySequence::ZoomOut);
    connect(m_zoomOut, &QAction::triggered, this, [this] { zoomBy(-1); });
    m_fit = new QAction(this);
    m_fit->setShortcut(Qt::CTRL | Qt::Key_0);
    connect(m_fit, &QAction::triggered, this, &ViewControl::fitZoom);
    m_window.shareActions(actions());

    m_windowedAt = m_window.geometry().topLeft();
    if (opening == Opening::FirstTime && smallForAWindow(m_window.screen()))
        m_settings.fullscreen = true;
    if (m_settings.fullscreen || opening == Opening::FullScreen)
        goFullScreen();
    show();
    // Also when the window manager takes the window in or out of fullscreen.
    m_window.installEventFilter(this);
}

QList<QAction *> ViewControl::actions() const
{
    QList<QAction *> all(m_zoomActions.begin(), m_zoomActions.end());
    return all << m_fullScreen << m_leaveFullScreen << m_zoomIn << m_zoomOut << m_fit;
}

void ViewControl::updateActions()
{
    const int fits = qMax(fittingZoom(), m_chosen);
    for (int n = 1; n <= zoom::largest; ++n) {
        m_zoomActions[n - 1]->setVisible(n <= fits);
        m_zoomActions[n - 1]->setChecked(n == m_chosen);
    }
    m_fullScreen->setChecked(m_window.isFullScreen());
    m_leaveFullScreen->setEnabled(m_window.isFullScreen());
}

int ViewControl::fittingZoom() const
{
    return fittingZoom(m_window.screen());
}

int ViewControl::fittingZoom(const QScreen *s)
{
    if (!s)
        return 1;
    const qreal scale = s->devicePixelRatio();
    return zoom::fitting(s->availableGeometry().size() * scale, scale,
                         twips::toPixels(windowPlaces::sform).size(), frameRoom);
}

int ViewControl::startingZoom(int chosen, const QScreen *screen)
{
    // A zoom chosen on a bigger screen shrinks to what this one holds.
    const int fits = fittingZoom(screen);
    return chosen > 0 ? qMin(chosen, fits) : fits;
}

bool ViewControl::smallForAWindow(const QScreen *screen)
{
    if (!screen)
        return false;
    const qreal scale = screen->devicePixelRatio();
    return smallForAWindow(screen->availableGeometry().size() * scale, screen->geometry().size() * scale, scale);
}

bool ViewControl::smallForAWindow(QSize available, QSize whole, qreal scale)
{
    const QSize game = twips::toPixels(windowPlaces::sform).size();
    return zoom::fitting(available, scale, game, frameRoom) == 1 && zoom::fitting(whole, scale, game) > 1;
}

void ViewControl::chooseZoom(int n)
{
    useZoom(n, true);
}

void ViewControl::zoomBy(int steps)
{
    const int n = m_window.zoom() + steps;
    if (n >= 1 && n <= fittingZoom())
        chooseZoom(n);
}

void ViewControl::fitZoom()
{
    useZoom(fittingZoom(), false);
}

void ViewControl::useZoom(int n, bool chosen)
{
    m_chosen = qBound(1, n, zoom::largest);
    m_settings.zoom = chosen ? m_chosen : 0;
    m_settings.save();
    if (m_window.isFullScreen())
        setFullScreen(false);
    else
        show();
}

void ViewControl::setFullScreen(bool on)
{
    m_settings.fullscreen = on;
    m_settings.save();
    if (on == m_window.isFullScreen()) {
        updateActions();
        return;
    }
    if (on) {
        m_windowedAt = m_window.geometry().topLeft();
        goFullScreen();
    } else {
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowFullScreen);
        // Placed by its inside: the frame that the window manager puts back
        // around it is not there yet to be counted, and would walk the window
        // up and left by its own size at every round trip.
        m_window.setGeometry(QRect(m_windowedAt, m_window.size()));
    }
    show();
}

void ViewControl::goFullScreen()
{
    // A window of fixed size may be refused the whole screen.
    m_window.setMinimumSize(0, 0);
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nobody else would make it fill the screen.
    // Placing a window takes it out of fullscreen, so this comes first.
    if (const QScreen *s = m_window.screen())
        m_window.setGeometry(s->geometry());
    m_window.setWindowState(m_window.windowState() | Qt::WindowFullScreen);
}

// The one place the zoom reaches the windows: the main window takes it, and
// the others follow the main window. Fullscreen takes the largest zoom the
// window holds once it fills the screen; a window keeps the player's.
void ViewControl::show()
{
    int n = m_chosen;
    if (m_window.isFullScreen()) {
        const qreal scale = m_window.devicePixelRatio();
        n = zoom::fitting(m_window.size() * scale, scale, twips::toPixels(m_window.place()).size());
    }
    m_window.setZoom(n);
    updateActions();
}

bool ViewControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange || (event->type() == QEvent::Resize && m_window.isFullScreen()))
        show();
    return QObject::eventFilter(watched, event);
}
