#pragma once
// Registers the localization types with the type registry.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Localization {

void RegisterLocalizationTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::Localization
