#pragma once
// The classes of app/ that declare InitializeType.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::App::Root {

class InitializedTypeList;

class AppInitializedTypes {
public:
    AppInitializedTypes() = delete;
    static void Fill(InitializedTypeList& list, Engine::TypeRegistry& registry);
};

} // namespace Vellgate::App::Root
