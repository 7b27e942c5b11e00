#pragma once
// The base of every hideout room screen: each show instantiates the room's
// background model into its rendered image (a new instance per show) and
// moves the image's camera from the animation's start; the hide, once its
// transition has finished, clears the image and so removes the model.
// State-based audio plays the room's ambience while it is shown.
// The image (backgroundRenderImage), the model template and its placement
// are designer data.

#include "engine/scene/Handle.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "ui/core/Screen.h"
#include "ui/presentation/CameraSettingsAnimation.h"
#include "ui/presentation/CameraSettingsAnimationData.h"
#include "ui/presentation/TransformSetup.h"

#include <string>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::App::Audio {
class IAudioInstance;
}

namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Core {

class HideoutRoomScreen : public Screen {
public:
    Presentation::RenderedImage* backgroundRenderImage = nullptr;
    Engine::SceneObject* backgroundModelTemplate = nullptr;
    Presentation::TransformSetup backgroundModelTransformSetup;
    Presentation::CameraSettingsAnimationData cameraAnimationData;

    Engine::SceneObject* backgroundInstance() const { return _backgroundInstance.get(); }
    Hideout::RoomEffectsStateApplicator* effectsStateApplicator() const { return _effectsStateApplicator.get(); }

    virtual std::string hideOutRoomName() const = 0;
    virtual std::string hideOutRoomNameShort() const = 0;
    virtual int roomCurrentLevel() const = 0;
    virtual int roomMaxLevel() const = 0;
    virtual bool roomUpgradeable() const = 0;
    virtual bool roomNewlyUpgradeable() const = 0;
    virtual bool roomUpgradeTutorialSeen() const = 0;
    virtual bool onboardingCompleted() const = 0;
    virtual void OnHideoutRoomUpgradeClicked() = 0;
    // The room's own ambience, or null.
    virtual App::Audio::IAudioInstance* roomAmbience() const = 0;

    void OnCloned(const Engine::CloneMap& map) override;
    // The background's image, model template and placement are designer data.
    static void Reflect(Engine::TypeBuilder<HideoutRoomScreen>& t);

protected:
    void Showing() override;
    void Hid() override;

private:
    Engine::Handle<Engine::SceneObject> _backgroundInstance;
    Engine::Handle<Hideout::RoomEffectsStateApplicator> _effectsStateApplicator;
    Presentation::CameraSettingsAnimation _cameraSettingsAnimation;
};

} // namespace Vellgate::UI::Core
