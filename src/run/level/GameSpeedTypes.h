#pragma once
// Registers the game-speed types (settings, intervals, providers) with the
// type registry.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Run::Level::GameSpeedTypes {

void Register(Engine::TypeRegistry& registry);

} // namespace Vellgate::Run::Level::GameSpeedTypes
