#pragma once

#include "game/game.h"
#include "game/stage.h"

#include <QStringList>

// A stage that writes down everything the rules ask of the windows, in order.
class Recorder : public Stage
{
public:
    QStringList log;
    bool answerQuit = false;
    QSize screenSize{164, 115};

    void say(const QString &text) override { log << QStringLiteral("say ") + text; }
    void box(const QString &text) override { log << QStringLiteral("box ") + text; }
    bool confirmQuit() override
    {
        log << QStringLiteral("quit?");
        return answerQuit;
    }
    void beep() override { log << QStringLiteral("beep"); }
    void end() override { log << QStringLiteral("end"); }
    void saveAndEnd() override { log << QStringLiteral("save and end"); }
    void showPicture(const QString &file) override { log << QStringLiteral("picture ") + file; }
    QSize loadScreen(const QString &file) override
    {
        log << QStringLiteral("screen ") + file;
        return screenSize;
    }
    void play(const QString &file) override { log << QStringLiteral("play ") + file; }
    void memoAdd(const QString &paragraph) override { log << QStringLiteral("memo ") + paragraph; }
    void setEntryText(const QString &text) override { log << QStringLiteral("entry ") + text; }

    // Only the entries of one kind, without their tag.
    QStringList only(const QString &kind) const
    {
        QStringList out;
        for (const QString &line : log) {
            if (line.startsWith(kind + u' '))
                out << line.mid(kind.size() + 1);
        }
        return out;
    }

    QStringList take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }
};
