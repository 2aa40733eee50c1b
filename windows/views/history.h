#pragma once

#include "windows/views/reading.h"

#include <QStringList>

class QListWidget;

// The back log: every text the message line and the game's boxes showed in
// this run, oldest first, as they were shown. Reading it changes nothing in
// the game.
class History : public Reading
{
    Q_OBJECT

public:
    // The history opens from its key on the main window and from the menu
    // through action().
    explicit History(ZoomedWindow &mainWindow);

    void add(const QString &text);
    // The message line's text before the game has said anything; it stands
    // first, and follows the language until the game speaks.
    void setOpening(const QString &text);
    const QStringList &texts() const { return m_texts; }

    static constexpr int key = Qt::Key_L;

protected:
    QList<QWidget *> build(ReadingWindow &window) override;
    void fill() override;
    void retranslate() override;

private:
    QStringList m_texts;
    bool m_opening = false;
    QListWidget *m_list = nullptr;
};
