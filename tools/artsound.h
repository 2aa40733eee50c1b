#pragma once

#include <QByteArray>
#include <QString>

// The three wave files the game plays: 16-bit mono PCM at 22050 Hz.
namespace Art {

inline constexpr int sampleRate = 22050;

QByteArray chimeWav(); // the effect: found, used, revealed
QByteArray tapeWav();  // a cassette winding
// "Right. Twenty nine." spoken by espeak-ng; empty with *error set when the
// speech synthesiser is missing or fails.
QByteArray voiceWav(QString *error);

} // namespace Art
