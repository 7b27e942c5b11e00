#pragma once
// Registers the audio module's data-asset and component types (and the
// enumeration they use) with a type registry, in the order their fields
// need them. The composition root and the content check call it; adding
// the components to the asset database's ComponentFactory is the caller's
// step (ComponentFactory::Register<AudioSource>()).

namespace Engine {

class TypeRegistry;

class AudioTypes {
public:
    static void Register(TypeRegistry& registry);
};

} // namespace Engine
