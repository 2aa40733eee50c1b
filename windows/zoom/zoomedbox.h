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

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_zoom;
};
