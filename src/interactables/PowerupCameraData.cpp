/*
 * Keeps the one shared provider in a function-local static, built on first use whatever the order
 * of static initialization; selector() asks it anew on every call.
 */
#include "interactables/PowerupCameraData.h"

namespace Vellgate::Interactables {

Engine::Provider<PowerupCameraData::Selector>& PowerupCameraData::SelectorProvider() {
    static Engine::Provider<Selector> provider;
    return provider;
}

void PowerupCameraData::InitializeType(Engine::Provider<Selector> dataObjectSelector) {
    SelectorProvider() = std::move(dataObjectSelector);
}

std::shared_ptr<PowerupCameraData::Selector> PowerupCameraData::selector() {
    return SelectorProvider() ? SelectorProvider()() : nullptr;
}

} // namespace Vellgate::Interactables
