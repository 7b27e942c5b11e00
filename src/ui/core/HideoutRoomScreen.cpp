/*
 * Puts a model behind a room screen for as long as it is shown. Showing creates the instance in
 * the rendered image, keeps handles to it and its effects applicator, then starts the camera
 * animation; Hid clears the image again. Without an image both do nothing.
 */
#include "ui/core/HideoutRoomScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Core {

void HideoutRoomScreen::Showing() {
    // The room replaces the general showing step.
    if (!backgroundRenderImage) return;
    Engine::SceneObject* instance =
        backgroundModelTemplate
            ? backgroundRenderImage->InstantiateAndAddObject(*backgroundModelTemplate, &backgroundModelTransformSetup)
            : nullptr;
    // Assigned even when null, so a show without a template does not keep handles from the
    // previous one. The camera still animates.
    _backgroundInstance = instance;
    _effectsStateApplicator = instance ? instance->GetComponent<Hideout::RoomEffectsStateApplicator>() : nullptr;
    _cameraSettingsAnimation.Animate(backgroundRenderImage->cameraSettings(), cameraAnimationData, false);
}

void HideoutRoomScreen::Hid() {
    if (backgroundRenderImage) backgroundRenderImage->Clear();
}

void HideoutRoomScreen::OnCloned(const Engine::CloneMap& map) {
    Screen::OnCloned(map);
    // Points the copy at its own rendered image rather than the source's.
    backgroundRenderImage = map.Map(backgroundRenderImage);
}

void HideoutRoomScreen::Reflect(Engine::TypeBuilder<HideoutRoomScreen>& t) {
    t.Name("HideoutRoomScreen")
        .Base<Screen>()
        .Field("backgroundRenderImage", &HideoutRoomScreen::backgroundRenderImage)
        .Field("backgroundModelTemplate", &HideoutRoomScreen::backgroundModelTemplate)
        .Field("backgroundModelTransformSetup", &HideoutRoomScreen::backgroundModelTransformSetup);
}

} // namespace Vellgate::UI::Core
