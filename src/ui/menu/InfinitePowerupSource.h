#pragma once
// The infinite-powerup service of the main page's infinite-powerup views
// (the tooltip and the sticker), set by their InitializeType; without it
// no window is open.

#include "engine/reflect/Provider.h"

#include <memory>

namespace Vellgate::Interactables {
class IInfinitePowerupService;
}

namespace Vellgate::UI::Menu::InfinitePowerupSource {

inline Engine::Provider<Interactables::IInfinitePowerupService>& Provider() {
    static Engine::Provider<Interactables::IInfinitePowerupService> provider;
    return provider;
}
inline std::shared_ptr<Interactables::IInfinitePowerupService> Get() { return Provider() ? Provider()() : nullptr; }

} // namespace Vellgate::UI::Menu::InfinitePowerupSource
