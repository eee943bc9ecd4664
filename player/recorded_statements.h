// The recorder's statements: what their arguments read as, and the kinds the
// statement table starts with.
#pragma once

#include <vector>

#include "statement_kinds.h"

namespace tolvex {

// Modifier bits of a mouse statement's suffix, as the recorder holds them.
inline constexpr int kShiftBit = 1;
inline constexpr int kControlBit = 2;

struct Point16 {
    int x = 0;
    int y = 0;
    bool operator==(const Point16&) const = default;
};

// lclick, ldrag, ldoubleclick and their right and middle forms.
struct MouseArguments {
    enum class Gesture { Click, Drag, DoubleClick };
    Gesture gesture = Gesture::Click;
    char button = 'l';  // l, r or m
    Point16 from;
    Point16 to;         // a drag's end; the press point otherwise
    int modifiers = 0;  // kShiftBit, kControlBit
};

// typetext: the key entries as the recorder listed them, quoted characters
// as their virtual keys (letters upper case).
struct TypingArguments {
    std::vector<int> keys;
};

// vscrollthumb, hscrollthumb: a percentage of the range, or the ends (0, 1).
struct ThumbArguments {
    int value = 0;
    bool percent = false;
};

struct RectangleArguments {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct MenuArguments {
    int id = 0;  // as written: a command id of 0x8000 or more reads negative
};

// The recorder's statements with their readers and no performers; the
// player puts its performers in (gestures.cpp).
std::vector<StatementKind> RecordedStatementKinds();

}  // namespace tolvex
