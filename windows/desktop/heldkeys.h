#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QObject>

class QKeyEvent;

// Return, Enter and Space press a spot, a button or a box once for each time
// the key goes down, however long it is held. The desktop does not always
// say which presses are a held key's: X sends each repeat as a release and a
// press at one instant, and the toolkit flags the pair as a repeat only when
// the press has already come in as it reads the release, which on a busy
// machine it often has not. So the keys are watched as they reach a window,
// and a press is a repeat when it comes while the key is down, or at the
// very time of its release; such a press never reaches anything it would
// press. Where the keys type or scroll they go on repeating as ever.
//
// A box that a press opens blocks the window the key went down on, and the
// toolkit drops whatever the desktop still sends that window, most often the
// release of a key tapped to open the box. X's releases are read as X sends
// them, before anything is dropped, so such a key is known to be up.
//
// With a screen reader, the toolkit's bridge to it holds back each key the
// desktop sends, asks the screen reader about it and then hands the window
// a copy: one that no longer says when the key went, and none at all if the
// window has closed meanwhile. So the keys are judged as the desktop sends
// them, ahead of the bridge, and a copy passes as its key was judged. The
// bridge puts itself ahead again whenever the screen reader starts to listen
// for something new; a copy is how that shows, and the keys are watched
// first again from the next one on.
class HeldKeys : public QObject, public QAbstractNativeEventFilter
{
public:
    // Watches the keys of the whole program from now on, ahead of whatever
    // else watches them yet.
    static void watch();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HeldKeys(QObject *parent);
    // Takes the press or release into account: whether it is the key held.
    bool repeats(const QKeyEvent *event);
    // Puts the watch ahead of the others again, once the event at hand has
    // been through them all.
    void comeFirst();

    struct Key
    {
        bool down = false;
        quint64 seen = 0;     // when a press or a release of it came last
        quint64 released = 0; // when it came up last
        quint32 code = 0;     // the desktop's own number for it
        // When X said it came up, whether a window took that or not; kept
        // until a press or a release of it comes after them.
        QList<quint64> cameUp;
    };
    QHash<int, Key> m_keys;
    bool m_comingFirst = false;
};
