#pragma once
// The input of one frame as the game reads it. Keys: down (pressed this
// frame), held, up (released this frame); platform repeats and a second
// press of a held key change nothing. W/A/S/D are also Up/Left/Down/Right
// arrow: the arrow counts as held while either is. Pointers: every pointer
// pressed now or released this frame, with its press position, and the
// frame's pointer events in order (a press and a move in one frame are two
// events). A pointer pressed and released in one frame appears with both
// flags set.

#include "engine/input/InputFrame.h"

#include <array>
#include <vector>

namespace Engine {

struct PointerState {
    int pointerId;
    Vector2 position;
    Vector2 pressPosition;
    bool pressedThisFrame;
    bool releasedThisFrame;
    // Still down at the end of the frame.
    bool down;
    friend bool operator==(const PointerState&, const PointerState&) = default;
};

class InputSnapshot {
public:
    bool GetKeyDown(KeyCode key) const { return Bit(_down, key); }
    bool GetKey(KeyCode key) const { return Bit(_held, key); }
    bool GetKeyUp(KeyCode key) const { return Bit(_up, key); }
    const std::vector<PointerState>& pointers() const { return _pointers; }
    const std::vector<PointerEvent>& events() const { return _events; }
    // Null when the pointer is neither down nor released this frame.
    const PointerState* Pointer(int pointerId) const;

    // Next frame from this one and the frame's raw input.
    void Advance(const InputFrame& frame);
    void Reset();

    friend bool operator==(const InputSnapshot&, const InputSnapshot&) = default;

private:
    using Keys = std::array<bool, KeyCodeCount>;
    static bool Bit(const Keys& keys, KeyCode key) {
        const int i = static_cast<int>(key);
        return i >= 0 && i < KeyCodeCount && keys[static_cast<std::size_t>(i)];
    }
    void SetKey(KeyCode key, bool physicalDown);
    PointerState* Find(int pointerId);

    Keys _physical{};
    Keys _down{};
    Keys _held{};
    Keys _up{};
    std::vector<PointerState> _pointers;
    std::vector<PointerEvent> _events;
};

} // namespace Engine
