#include "ui/core/HideoutRoomScreen.h"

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
    _backgroundInstance = instance;
    _effectsStateApplicator = instance ? instance->GetComponent<Hideout::RoomEffectsStateApplicator>() : nullptr;
    _cameraSettingsAnimation.Animate(backgroundRenderImage->cameraSettings(), cameraAnimationData, false);
}

void HideoutRoomScreen::Hid() {
    if (backgroundRenderImage) backgroundRenderImage->Clear();
}

} // namespace Vellgate::UI::Core
