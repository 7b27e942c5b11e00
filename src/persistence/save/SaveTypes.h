#pragma once
// Registers every type of the two save files with a type registry: the
// records of the user-data and device-data trees (those owned by other
// features included) and the enumerations they store by name. The
// composition root calls it once; tests call it on their own registry.
// Registering twice is harmless.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Persistence::Save {

class SaveTypes {
public:
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Vellgate::Persistence::Save
