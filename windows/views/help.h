#pragma once

#include "windows/desktop/padlayout.h"
#include "windows/views/reading.h"

#include <optional>

class GamePads;
class QTextEdit;

// Help and About in one window: the buttons and keys, the settings menu,
// where the settings and the memo are kept, the version and the licences.
// F1 and the settings menu open it.
class Help : public Reading
{
    Q_OBJECT

public:
    explicit Help(ZoomedWindow &mainWindow);

    // The buttons are named as on the pads the player uses.
    void showPads(const GamePads &pads) { m_pads = &pads; }

    // Written out for the window and for the tests, with the buttons of a
    // pad of `family`, or of an Xbox pad while none has come.
    static QString text(std::optional<PadFamily> family = std::nullopt);
    // What the settings menu holds, in its order, each as the help names it
    // in a sentence: the settings' rows give their own names.
    static QStringList menuNames();

    static constexpr int key = Qt::Key_F1;

protected:
    QList<QWidget *> build(ReadingWindow &window) override;
    void fill() override;
    void retranslate() override;

private:
    static QString settingsMenuSentence();

    QTextEdit *m_text = nullptr;
    QPushButton *m_aboutQt = nullptr;
    const GamePads *m_pads = nullptr;
};
