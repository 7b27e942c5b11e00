/*
 * Holds one registry provider for the whole type and asks it anew on each Update, polling whatever
 * it returns, so shortcuts react only after InitializeType has run.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/KeyboardShortcutBehaviour.h"

#include "debug/tools/KeyboardShortcutRegistry.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

namespace {
std::function<KeyboardShortcutRegistry*()>& Provider() {
    static std::function<KeyboardShortcutRegistry*()> provider;
    return provider;
}
} // namespace

void KeyboardShortcutBehaviour::InitializeType(std::function<KeyboardShortcutRegistry*()> registry) {
    Provider() = std::move(registry);
}

void KeyboardShortcutBehaviour::Update() {
    // Calling an empty std::function throws, so it is tested first; the provider itself may also
    // return null.
    if (!Provider()) return;
    if (const KeyboardShortcutRegistry* registry = Provider()()) registry->Poll();
}

void KeyboardShortcutBehaviour::Reflect(Engine::TypeBuilder<KeyboardShortcutBehaviour>& t) {
    t.Name("KeyboardShortcutBehaviour");
}

} // namespace Vellgate::Debug

#endif
