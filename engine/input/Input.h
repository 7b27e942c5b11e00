#pragma once
// What the game calls: this frame's snapshot of the active input system
// (an empty one when there is none).

#include "engine/input/InputSnapshot.h"

namespace Engine {

class Input {
public:
    static const InputSnapshot& snapshot();
    static bool GetKeyDown(KeyCode key) { return snapshot().GetKeyDown(key); }
    static bool GetKey(KeyCode key) { return snapshot().GetKey(key); }
    static bool GetKeyUp(KeyCode key) { return snapshot().GetKeyUp(key); }
};

} // namespace Engine
