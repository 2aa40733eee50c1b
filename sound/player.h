#pragma once

#include <QObject>
#include <QString>

// Plays the game's wave files by bare name; never waits for them.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);

    void play(const QString &file);
};
