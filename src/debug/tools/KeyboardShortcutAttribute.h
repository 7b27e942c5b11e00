#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// A development keyboard shortcut: a key, what it does, and an optional
// key that must be held with it. C++ has no markers on methods, so each
// shortcut is registered explicitly with its action (KeyboardShortcutRegistry).

#include "engine/input/KeyCode.h"

#include <string>

namespace Vellgate::Debug {

struct KeyboardShortcutAttribute {
    Engine::KeyCode keyCode = Engine::KeyCode::None;
    std::string description;
    Engine::KeyCode holdKey = Engine::KeyCode::None;

    KeyboardShortcutAttribute(Engine::KeyCode keyCode_, std::string description_,
                              Engine::KeyCode holdKey_ = Engine::KeyCode::None)
        : keyCode(keyCode_), description(std::move(description_)), holdKey(holdKey_) {}
};

} // namespace Vellgate::Debug

#endif
