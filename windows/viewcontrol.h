#pragma once

#include "windows/zoom/placement.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <array>

class MainWindow;
struct Settings;
class QAction;
class QScreen;

// How big the game is shown: the player's zoom, kept in the settings, or in
// fullscreen the largest that fills the screen, given to the main window,
// which the others follow. Its keys (Ctrl+1 ... Ctrl+9, Ctrl+plus and
// Ctrl+minus, Ctrl+0, F11, and Escape to leave fullscreen) work in every
// window.
class ViewControl : public QObject
{
    Q_OBJECT

public:
    // How the game comes up.
    enum class Opening {
        AsSaved,    // in fullscreen or not, as the settings say
        FullScreen, // in fullscreen, for a launcher, whatever they say
        // The very first start, with nothing saved: in fullscreen on a screen
        // that holds the game larger so than in a window (see
        // smallForAWindow), such as a handheld's, which is then kept with the
        // player's first choice; else as saved.
        FirstTime,
    };

    ViewControl(MainWindow &window, Settings &settings, Opening opening = Opening::AsSaved, QObject *parent = nullptr);

    // The zoom out of fullscreen; the player's choice is remembered.
    void chooseZoom(int n);
    // One step larger or smaller than the game is shown, as far as the
    // screen holds a window; out of fullscreen, and remembered.
    void zoomBy(int steps);
    // The largest zoom the screen holds a window at, and from now on
    // whatever the screen holds, as before the player chose one.
    void fitZoom();
    void setFullScreen(bool on);
    // The largest zoom at which the main window fits the screen's free area.
    int fittingZoom() const;
    static int fittingZoom(const QScreen *screen);
    // The zoom the game starts at on `screen`: the player's, shrunk to what
    // the screen holds, or the largest that fits.
    static int startingZoom(int chosen, const QScreen *screen);
    // Whether a screen shows the game larger in fullscreen than in a window,
    // where a window holds it only at 1x: one of `whole` device pixels,
    // `available` of them for windows, at the desktop's `scale`.
    static bool smallForAWindow(const QScreen *screen);
    static bool smallForAWindow(QSize available, QSize whole, qreal scale);

    const std::array<QAction *, zoom::largest> &zoomActions() const { return m_zoomActions; }
    QAction *fullScreenAction() const { return m_fullScreen; }
    QList<QAction *> actions() const;
    // Zooms that no longer fit leave the menu, and their keys stop working.
    void updateActions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goFullScreen();
    void show();
    void useZoom(int n, bool chosen);

    MainWindow &m_window;
    Settings &m_settings;
    // The player's zoom out of fullscreen: the settings keep it only once
    // chosen, and it shrinks on a screen that cannot hold it.
    int m_chosen = 1;
    QPoint m_windowedAt; // where the window's inside stood out of fullscreen
    std::array<QAction *, zoom::largest> m_zoomActions{};
    QAction *m_fullScreen = nullptr;
    QAction *m_leaveFullScreen = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_fit = nullptr;
};
