#pragma once

#include <QMessageBox>

class ZoomedWindow;

// A message box of the game, at the zoom of the window that opens it: its
// text wraps where it would at 1x, not at the toolkit's fixed width.
class ZoomedBox : public QMessageBox
{
    Q_OBJECT

public:
    // At the zoom of `window`, over `parent`, the window itself unless told.
    ZoomedBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons, ZoomedWindow *window,
              QWidget *parent = nullptr);

    // Sizes a shown box round its text at zoom n, and wide enough that the
    // window manager shows its caption whole beside its buttons.
    static void fit(QMessageBox *box, int n);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
};

// The boxes the game does not make itself at the game's zoom too: Qt's own
// About box, at the zoom of the window it stands over, and a box that comes
// before any window (another game already plays here) at `zoom`, the zoom
// the game would start at, as no window has one yet. Watches the whole
// application.
class BoxZoom : public QObject
{
    Q_OBJECT

public:
    explicit BoxZoom(int zoom, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_zoom;
    bool m_showing = false;
};
