#pragma once

#include "rules/items.h"
#include "rules/stage.h"
#include "rules/state.h"

#include <QString>

enum class Click : quint8 { Single, Double };

// The building blocks of an action, named as a player would describe them.
enum class Op : quint8 {
    Say,          // the message line
    Box,          // a plain box, waited for
    Go,           // enter a scene with its picture
    Find,         // reveal a slot, greeted by a box the first time
    Note,         // once the memo pad is found: a box, then a paragraph into the pad
    NoteQuietly,  // once the memo pad is found: a paragraph, no box
    Sound,        // a sound, the effect unless another is named
    Beep,
    Burn,         // the room goes up in flames and the game ends at once
    HidePicture,  // `picm` goes, and the background shows
    Enable,       // a hotspot starts to respond
    Disable,      // a hotspot stops responding
    Screen,       // the word processor's screen lights up
    Prompt,       // the message line asks for a number, and the entry prompt opens
    ClosePrompt,
};

// Every text the player sees is a plain UTF-8 literal marked where it stands,
// QT_TRANSLATE_NOOP("Game", "…") (lupdate reads no u"…" literal), and is
// translated only as it is shown: a change of language shows in the next text,
// and the memo keeps each note in the language it was written in. Texts of
// the windows use tr() in their class; the English is in translations/.
QString shown(const char *text);

struct Step
{
    Op op = Op::Say;
    qint16 number = 0;               // the scene of a go, the slot of a find, the spot, the prompt's mode
    const char *text = nullptr;      // what is said or boxed; the paragraph of a note
    const char *box = nullptr;       // the box that announces a note
};

constexpr Step say(const char *text) { return {Op::Say, 0, text, nullptr}; }
constexpr Step box(const char *text) { return {Op::Box, 0, text, nullptr}; }
constexpr Step go(int scene) { return {Op::Go, qint16(scene), nullptr, nullptr}; }
constexpr Step find(Item item, const char *text) { return {Op::Find, slotOf(item), text, nullptr}; }
constexpr Step note(const char *text, const char *announce) { return {Op::Note, 0, text, announce}; }
constexpr Step noteQuietly(const char *text) { return {Op::NoteQuietly, 0, text, nullptr}; }
constexpr Step sound(Sound named = Sound::Effect) { return {Op::Sound, qint16(named), nullptr, nullptr}; }
constexpr Step beep() { return {Op::Beep, 0, nullptr, nullptr}; }
constexpr Step burn() { return {Op::Burn, 0, nullptr, nullptr}; }
constexpr Step hidePicture() { return {Op::HidePicture, 0, nullptr, nullptr}; }
constexpr Step enable(Hotspot spot) { return {Op::Enable, qint16(spot), nullptr, nullptr}; }
constexpr Step disable(Hotspot spot) { return {Op::Disable, qint16(spot), nullptr, nullptr}; }
constexpr Step lightScreen() { return {Op::Screen, 0, nullptr, nullptr}; }
constexpr Step prompt(Inmode mode) { return {Op::Prompt, qint16(mode), nullptr, nullptr}; }
constexpr Step closePrompt() { return {Op::ClosePrompt, 0, nullptr, nullptr}; }

// What an action asks for once it is done: the finishing step (place the
// hotspots, put the armed item away), or to leave at once and keep the item.
enum class Next : quint8 { Finish, LeaveAtOnce };
