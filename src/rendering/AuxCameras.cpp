/*
 * Fills in whichever camera pointers are still null and remaps both when the object is cloned. The
 * pointers are also reflected fields, so they may be set before EnsureCameras runs.
 */
#include "rendering/AuxCameras.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/UI3DCamera.h"

namespace Vellgate::Rendering {

void AuxCameras::EnsureCameras() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // Without an active scene manager nothing can be created; the pointers stay as they were and a
    // later call can try again.
    if (!scenes) return;
    Engine::Transform* parent = sceneObject()->transform();
    // Each camera is checked separately, so repeated calls add no duplicates.
    if (!renderTextureCamera)
        renderTextureCamera =
            scenes->CreateObject("RenderTextureCamera", parent)->AddComponent<UI::Presentation::RenderTextureCamera>();
    if (!ui3DRenderCamera)
        ui3DRenderCamera = scenes->CreateObject("UI3DCamera", parent)->AddComponent<UI::Presentation::UI3DCamera>();
}

void AuxCameras::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copied pointers still refer to the source's cameras until they are looked up in the map.
    renderTextureCamera = map.Map(renderTextureCamera);
    ui3DRenderCamera = map.Map(ui3DRenderCamera);
}

void AuxCameras::Reflect(Engine::TypeBuilder<AuxCameras>& t) {
    t.Name("AuxCameras")
        .Base<Engine::Behaviour>()
        .Field("renderTextureCamera", &AuxCameras::renderTextureCamera)
        .Field("ui3DRenderCamera", &AuxCameras::ui3DRenderCamera);
}

} // namespace Vellgate::Rendering
