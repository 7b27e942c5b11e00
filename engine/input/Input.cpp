/*
 * Finds the snapshot that the static key queries read.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace Engine {

const InputSnapshot& Input::snapshot() {
    // Static, so the reference returned without an active system stays valid.
    static const InputSnapshot none;
    const InputSystem* system = InputSystem::active();
    return system ? system->snapshot() : none;
}

} // namespace Engine
