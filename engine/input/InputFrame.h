#pragma once
// What a source reports for one frame, in the order it happened: key
// presses and releases (repeat marks the platform's auto-repeat, which the
// snapshot ignores) and pointer presses, moves and releases. Pointer
// positions are logical screen pixels from the bottom-left corner; the
// mouse's left button is pointer -1, fingers are 0, 1, ...

#include "engine/base/Math.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace Engine {

struct KeyEvent {
    KeyCode key;
    bool down;
    bool repeat;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

enum class PointerPhase { Down = 0, Move = 1, Up = 2 };

struct PointerEvent {
    int pointerId;
    PointerPhase phase;
    Vector2 position;
    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

inline constexpr int MousePointerId = -1;

struct InputFrame {
    std::vector<KeyEvent> keys;
    std::vector<PointerEvent> pointers;

    void Clear() {
        keys.clear();
        pointers.clear();
    }
    bool empty() const { return keys.empty() && pointers.empty(); }
    friend bool operator==(const InputFrame&, const InputFrame&) = default;
};

} // namespace Engine
