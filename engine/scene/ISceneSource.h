#pragma once
// Where SceneManager gets scene content by path (the asset loader is one).

#include <string_view>

namespace Engine {

class Scene;

class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    virtual bool HasScene(std::string_view path) const = 0;
    // Fills the (loading) scene; throwing aborts the load: the scene is
    // dropped and the error logged.
    virtual void BuildScene(std::string_view path, Scene& scene) = 0;
};

} // namespace Engine
