/*
 * The scene is looked up by handle at each call, so unloading gives null.
 */
#include "engine/scene/SceneLoadOperation.h"

#include "engine/scene/SceneManager.h"

namespace Engine {

Scene* SceneLoadOperation::scene() const {
    auto* manager = SceneManager::active();
    return manager && _sceneHandle ? manager->GetSceneByHandle(_sceneHandle) : nullptr;
}

} // namespace Engine
