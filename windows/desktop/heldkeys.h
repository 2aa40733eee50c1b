#pragma once

#include <QHash>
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
class HeldKeys : public QObject
{
public:
    // Watches the keys of the whole program from now on; once is enough.
    static void watch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HeldKeys(QObject *parent);
    // Takes the press or release into account: whether it is the key held.
    bool repeats(const QKeyEvent *event);

    struct Key
    {
        bool down = false;
        quint64 seen = 0;     // when a press or a release of it came last
        quint64 released = 0; // when it came up last
    };
    QHash<int, Key> m_keys;
};
