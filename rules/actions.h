#pragma once

#include "rules/state.h"

#include <array>
#include <initializer_list>
#include <span>

class Game;

enum class Click : quint8 { Single, Double };

// The building blocks of an action, named as a player would describe them.
enum class Op : quint8 { Say, Box, Go, Find, Note, Sound };

struct Step
{
    Op op = Op::Say;
    qint16 number = 0;               // the scene of a go, the slot of a find
    const char16_t *text = nullptr;  // what is said or boxed; the paragraph of a note
    const char16_t *box = nullptr;   // the box that announces a note
    const char *picture = nullptr;   // the picture of a go
};

constexpr Step say(const char16_t *text) { return {Op::Say, 0, text, nullptr, nullptr}; }
constexpr Step box(const char16_t *text) { return {Op::Box, 0, text, nullptr, nullptr}; }
constexpr Step go(int scene, const char *picture) { return {Op::Go, qint16(scene), nullptr, nullptr, picture}; }
constexpr Step find(int slot, const char16_t *text) { return {Op::Find, qint16(slot), text, nullptr, nullptr}; }
constexpr Step note(const char16_t *text, const char16_t *announce) { return {Op::Note, 0, text, announce, nullptr}; }
constexpr Step sound() { return {Op::Sound, 0, nullptr, nullptr, nullptr}; }

// The few actions that branch are functions. They return false when they
// leave at once, skipping the finishing step (and so keeping `selitem`).
using Puzzle = bool (*)(Game &);

inline constexpr int maxSteps = 3;

struct Action
{
    Hotspot hotspot = Hotspot::Cp1;
    Click click = Click::Single;
    qint16 scene = 0;
    std::array<Step, maxSteps> steps{};
    quint8 stepCount = 0;
    Puzzle puzzle = nullptr;

    std::span<const Step> stepList() const { return {steps.data(), stepCount}; }
};

constexpr Action act(Hotspot hotspot, Click click, int scene, std::initializer_list<Step> list)
{
    Action a{hotspot, click, qint16(scene), {}, quint8(list.size()), nullptr};
    int i = 0;
    for (const Step &s : list)
        a.steps[i++] = s;
    return a;
}

constexpr Action puzzle(Hotspot hotspot, Click click, int scene, Puzzle run)
{
    return {hotspot, click, qint16(scene), {}, 0, run};
}

const Action *findAction(Hotspot hotspot, Click click, int scene);
std::span<const Action> actionTable();
