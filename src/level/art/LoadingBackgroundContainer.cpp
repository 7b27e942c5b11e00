/*
 * Describes the loading background's component and tears it down through a static call, which
 * finds the container itself.
 */
#include "level/art/LoadingBackgroundContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Level::Art {

void LoadingBackgroundContainer::Unload() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    auto* container = Engine::SceneObject::FindObjectOfType<LoadingBackgroundContainer>(true);
    if (!container) return;
    container->_loadImage.clear();
    // Comes last because unloading may destroy the container along with its scene; nothing may
    // touch it afterwards. A container without a scene just loses its image path.
    if (Engine::Scene* scene = container->sceneObject()->scene()) scenes->UnloadScene(*scene);
}

void LoadingBackgroundContainer::Reflect(Engine::TypeBuilder<LoadingBackgroundContainer>& t) {
    t.Name("LoadingBackgroundContainer")
        .Base<Engine::Behaviour>()
        .Field("_loadImage", &LoadingBackgroundContainer::_loadImage);
}

} // namespace Vellgate::Level::Art
