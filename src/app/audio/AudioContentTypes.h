#pragma once
// Registers the audio types of the game and the engine's audio module
// with a type registry and, for components, with the asset database's
// component factory, so that content under Audio/ loads. The composition
// root and the content check call it.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::App::Audio {

class AudioContentTypes {
public:
    static void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);
};

} // namespace Vellgate::App::Audio
