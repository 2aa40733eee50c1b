#pragma once

#include "rules/game.h"
#include "rules/memopad.h"
#include "rules/stage.h"

#include <QStringList>

// Log lines as the recorder writes them, so an expected log reads like the
// action's row.
inline QString says(const char16_t *text) { return QStringLiteral("say ") + QString::fromUtf16(text); }
inline QString boxes(const char16_t *text) { return QStringLiteral("box ") + QString::fromUtf16(text); }
inline QString notes(const char16_t *text) { return QStringLiteral("memo ") + QString::fromUtf16(text); }
inline QString plays(Sound sound)
{
    switch (sound) {
    case Sound::Effect:
        return QStringLiteral("play effect");
    case Sound::Tape:
        return QStringLiteral("play tape");
    case Sound::Voice:
        return QStringLiteral("play voice");
    }
    return {};
}

// A stage that writes down everything the rules ask of the windows, in order.
class Recorder : public Stage
{
public:
    // A pad whose file never exists: the rules' tests touch no disk.
    MemoPad pad{QStringLiteral("/nonexistent/kolvane/kolvamemo.txt")};
    QStringList log;

    Recorder()
    {
        QObject::connect(&pad, &MemoPad::added, &pad, [this](const QString &paragraph) { log << QStringLiteral("memo ") + paragraph; });
    }

    bool answerQuit = false;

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
    void loadScreen(const QString &file) override { log << QStringLiteral("screen ") + file; }
    void play(Sound sound) override { log << plays(sound); }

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
