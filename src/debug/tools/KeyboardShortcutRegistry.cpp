/*
 * Keeps named actions with their shortcuts and, on each Poll, runs those whose keys match, in the
 * order they were registered.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/KeyboardShortcutRegistry.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"

#include <exception>

namespace Vellgate::Debug {

namespace {
const Core::Logging::Log& ShortcutLog() {
    static const auto log = Core::Logging::Log::Create("KeyboardShortcuts");
    return *log;
}
} // namespace

void KeyboardShortcutRegistry::Register(std::string name, std::function<void()> invoke,
                                        std::vector<KeyboardShortcutAttribute> shortcuts) {
    // Checked here because Poll calls invoke without testing it and uses the name only to report a
    // failure.
    if (name.empty() || !invoke) throw Engine::ArgumentError("A keyboard shortcut needs a method name and an action");
    if (shortcuts.empty()) throw Engine::ArgumentError("The method " + name + " has no keyboard shortcut");
    _methods.push_back({std::move(name), std::move(invoke), std::move(shortcuts)});
}

void KeyboardShortcutRegistry::Poll() const {
    for (const Method& m : _methods) {
        bool pressed = false;
        // The shortcuts of one method are alternatives: two of them going down in the same frame
        // still run it once.
        for (const auto& s : m.shortcuts)
            pressed = pressed || (Engine::Input::GetKeyDown(s.keyCode) &&
                                  (s.holdKey == Engine::KeyCode::None || Engine::Input::GetKey(s.holdKey)));
        if (!pressed) continue;
        try {
            // The action must not call Register on this registry, since growing _methods would
            // invalidate the loop running over it.
            m.invoke();
        } catch (const std::exception& e) {
            ShortcutLog().Error("Keyboard shortcut " + m.name + " failed: " + e.what());
        }
    }
}

} // namespace Vellgate::Debug

#endif
