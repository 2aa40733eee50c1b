#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers every message box that comes up while it lives, writing down what
// each one said, so a test that meets a box can never stall.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
        m_timer.start(5);
    }

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    // Leaves alone the boxes of other games that a test plays at the same
    // time: each game's answerer takes only those over its own windows.
    void answerOnlyOver(QWidget *window) { m_over = window; }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    // Looks at each box as it stands, before it is answered.
    std::function<void(QMessageBox *)> seen;

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !standsOverItsGame(box))
            return;
        texts << box->text();
        titles << box->windowTitle();
        icons << box->icon();
        if (seen)
            seen(box);
        QAbstractButton *button = box->button(m_answer);
        if (!button)
            button = box->buttons().value(0);
        button->click();
    }

    bool standsOverItsGame(const QWidget *box) const
    {
        if (!m_over)
            return true;
        for (const QWidget *under = box->parentWidget(); under; under = under->parentWidget()) {
            if (under == m_over)
                return true;
        }
        return false;
    }

    QMessageBox::StandardButton m_answer;
    QPointer<QWidget> m_over;
    QTimer m_timer;
};
