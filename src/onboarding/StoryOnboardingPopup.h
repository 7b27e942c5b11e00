#pragma once
// The popup a character story plays in (the popup registry's
// storyOnboardingPopup). When it starts showing it makes an instance of the
// payload's background template (or of its default one) under
// _backgroundContainer and initialises it; once it has appeared it plays
// the background, which sets backgroundDoneAnimating when it is done, and
// queues the payload's story in the UI system's onboarding view; a frame
// later the status bar goes away at once. When the story's handle reports
// it has finished the popup closes itself; when it has hidden the
// background is ended and destroyed. The back button does nothing while
// it is shown: the story is the way out.
//
// Faults handled: a payload without a story (a story that could not be
// built reports its own error) closes the popup as soon as it has
// appeared, so the player is never left in front of an empty backdrop.
// No background template at all shows none and counts as done.

#include "engine/base/Event.h"
#include "engine/scene/Handle.h"
#include "onboarding/StoryOnboardingPayload.h"
#include "ui/core/PopupOf.h"

#include <memory>

namespace Engine {
class CloneMap;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class OnboardingHandle;
}

namespace Vellgate::Onboarding {

class StoryOnboardingPopup : public UI::Core::PopupOf<StoryOnboardingPayload> {
public:
    using Payload = StoryOnboardingPayload;
    static constexpr const char* RegistryName = "storyOnboardingPopup";

    StoryOnboardingPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    StoryOnboardingPopup(const StoryOnboardingPopup& other);
    ~StoryOnboardingPopup() override;

    // Designer data.
    Engine::Transform* _backgroundContainer = nullptr;
    OnboardingBackground* _defaultOnboardingBackground = nullptr;

    bool backgroundDoneAnimating() const { return _backgroundDoneAnimating; }
    // The background shown, from the start of the showing until it has hidden.
    OnboardingBackground* backgroundInstance() const;
    const std::shared_ptr<UI::Core::OnboardingHandle>& onboardingHandle() const { return _onboardingHandle; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StoryOnboardingPopup>& t);

protected:
    void Showing() override;
    void Showed() override;
    void Hid() override;
    void BackButtonPressed() override {}

private:
    void CloseIfCurrent();

    bool _backgroundDoneAnimating = false;
    Engine::Handle<OnboardingBackground> _backgroundInstance;
    std::shared_ptr<UI::Core::OnboardingHandle> _onboardingHandle;
    Engine::Subscription _handleFinished;
};

} // namespace Vellgate::Onboarding
