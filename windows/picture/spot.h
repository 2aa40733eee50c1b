#pragma once

#include "windows/zoom/placement.h"

#include <QRect>
#include <QWidget>

// One thing of the picture area that a click can meet: a hotspot, the word
// processor's screen, or the bare picture under them all. It stands at its
// place in twips and shows its picture, if it has one; whether it takes
// clicks, focus and which name a screen reader hears is set on it like on
// any widget. Clicks themselves are the picture area's to hand on.
class Spot : public QWidget
{
    Q_OBJECT

public:
    Spot(const QString &name, QWidget *parent);

    // Twips inside the picture area.
    const QRect &place() const { return m_place; }
    void setPlace(const QRect &twips);
    // The window's zoom changed: the place and the picture follow it.
    void zoomChanged();

    // What a screen reader hears it called. Asked for when wanted, as a
    // name that changes with the scene is no news of its own.
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // Whether a screen reader has met it as it stands: one that has not
    // knows no name of it to forget.
    bool knownToReaders() const { return m_known; }
    void setKnownToReaders(bool known) { m_known = known; }

    void setPicture(const QImage &picture);
    // An outline, for a player who wants to see where the spots are.
    void setOutlined(bool outlined);
    // The focus frame: the picture area says which spot the keys are on.
    void setFramed(bool framed);
    bool framed() const { return m_framed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPlace();

    QRect m_place;
    QString m_name;
    ZoomedPicture m_picture;
    bool m_outlined = false;
    bool m_framed = false;
    bool m_known = false;
};
