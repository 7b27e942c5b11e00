#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// Runs the development keyboard shortcuts: once a frame it polls the
// registry handed in by InitializeType (the composition root's, in a
// development build). Without a registry it does nothing.

#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class KeyboardShortcutRegistry;

class KeyboardShortcutBehaviour final : public Engine::Behaviour {
public:
    static void InitializeType(std::function<KeyboardShortcutRegistry*()> registry);
    static void Reflect(Engine::TypeBuilder<KeyboardShortcutBehaviour>& t);

protected:
    void Update() override;
};

} // namespace Vellgate::Debug

#endif
