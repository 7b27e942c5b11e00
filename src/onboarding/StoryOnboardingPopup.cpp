/*
 * Ties the playing of a story to the life of a popup. Showing builds the backdrop, Showed starts
 * it and queues the story, and Hid lets go of both. The backdrop and the story run independently:
 * the backdrop only sets a flag when done, while the story's finish event closes the popup through
 * CloseIfCurrent.
 */
#include "onboarding/StoryOnboardingPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "onboarding/OnboardingBackground.h"
#include "onboarding/OnboardingSequence.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"

namespace Vellgate::Onboarding {

StoryOnboardingPopup::StoryOnboardingPopup(const StoryOnboardingPopup& other)
    : UI::Core::PopupOf<StoryOnboardingPayload>(other), _backgroundContainer(other._backgroundContainer),
      _defaultOnboardingBackground(other._defaultOnboardingBackground) {}

StoryOnboardingPopup::~StoryOnboardingPopup() = default;

OnboardingBackground* StoryOnboardingPopup::backgroundInstance() const { return _backgroundInstance.get(); }

void StoryOnboardingPopup::Showing() {
    UI::Core::PopupOf<StoryOnboardingPayload>::Showing();
    // The flag may still be true from an earlier showing of the same popup.
    _backgroundDoneAnimating = false;
    OnboardingBackground* backgroundTemplate =
        payload().background ? payload().background : _defaultOnboardingBackground;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    OnboardingBackground* instance =
        backgroundTemplate && scenes ? scenes->Instantiate(*backgroundTemplate, _backgroundContainer) : nullptr;
    _backgroundInstance = instance;
    if (instance) instance->Init();
}

void StoryOnboardingPopup::Showed() {
    UI::Core::PopupOf<StoryOnboardingPayload>::Showed();
    if (OnboardingBackground* background = _backgroundInstance.get()) {
        // The backdrop may call back after the popup is gone, so the callback goes through a
        // handle instead of a captured this.
        Engine::Handle<StoryOnboardingPopup> self(this);
        background->Play([self] {
            if (StoryOnboardingPopup* popup = self.get()) popup->_backgroundDoneAnimating = true;
        });
    } else {
        _backgroundDoneAnimating = true;
    }
    // Without a story there is no finish event to close the popup, so it has to close here; the
    // same goes for an empty handle below.
    if (!payload().sequence) {
        CloseIfCurrent();
        return;
    }
    _onboardingHandle = system().QueueOnboardingSequence(payload().sequence);
    if (!_onboardingHandle) {
        CloseIfCurrent();
        return;
    }
    _handleFinished = _onboardingHandle->onFinished().Subscribe([this] { CloseIfCurrent(); });
    // The lambda must capture nothing: it is a temporary that dies with this statement, and the
    // coroutine, resumed a frame later, would read its captures from a dead object.
    StartRoutine([]() -> Engine::Routine {
        co_yield nullptr;
        // None where the views' services have no status bar.
        if (!UI::Core::ViewServices::installed()) co_return;
        try {
            statusBarManager().SetStatusBarMode(UI::Menu::StatusBarMode::None, true, false);
        } catch (const std::exception&) {
        }
    }());
}

// The finish event may come when this popup is no longer the current one; the test keeps it from
// closing another popup.
void StoryOnboardingPopup::CloseIfCurrent() {
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// End needs the backdrop alive, so it runs before Destroy. Clearing the members afterwards leaves
// nothing of this story for the next showing.
void StoryOnboardingPopup::Hid() {
    UI::Core::PopupOf<StoryOnboardingPayload>::Hid();
    if (OnboardingBackground* background = _backgroundInstance.get()) {
        background->End();
        Engine::SceneObject::Destroy(background->sceneObject());
    }
    _backgroundInstance = nullptr;
    _handleFinished = Engine::Subscription();
    _onboardingHandle.reset();
}

// The copy constructor took over the source's container pointer; mapping it lets the clone put its
// backdrop under its own container. The default backdrop is left as copied, since it is only a
// template to instantiate from.
void StoryOnboardingPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<StoryOnboardingPayload>::OnCloned(map);
    _backgroundContainer = map.Map(_backgroundContainer);
}

void StoryOnboardingPopup::Reflect(Engine::TypeBuilder<StoryOnboardingPopup>& t) {
    t.Name("StoryOnboardingPopup")
        .Base<UI::Core::Popup>()
        .Field("_backgroundContainer", &StoryOnboardingPopup::_backgroundContainer)
        .Field("_defaultOnboardingBackground", &StoryOnboardingPopup::_defaultOnboardingBackground);
}

} // namespace Vellgate::Onboarding
