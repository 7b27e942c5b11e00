/*
 * Finds the one container through the scene system, drops its image reference and unloads the
 * scene it sits in.
 */
#include "level/LoadingBackgroundContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Level {

void LoadingBackgroundContainer::Unload() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    auto* container = Engine::SceneObject::FindObjectOfType<LoadingBackgroundContainer>(true);
    if (!container) return;
    // The reference goes first, while the container still exists; unloading its scene takes the
    // container with it.
    container->loadImage = nullptr;
    if (Engine::Scene* scene = container->sceneObject()->scene()) scenes->UnloadScene(*scene);
}

void LoadingBackgroundContainer::Reflect(Engine::TypeBuilder<LoadingBackgroundContainer>& t) {
    t.Name("LoadingBackgroundContainer").Base<Engine::Behaviour>();
}

} // namespace Vellgate::Level
