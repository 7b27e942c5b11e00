#pragma once
// A feature button of the main page. The main page initialises it when it
// loads, and whenever it regains the focus decides whether it is shown
// (shouldButtonBeShown), hands that to OnButtonUpdate, shows or hides it
// with SetActive and calls UpdateRewardState. It is shown while the
// feature's own rule (internalShouldShowButton) holds, every tutorial of
// _requiredTutorials is complete and _requiredUnlock (optional) is
// unlocked. A tap of _button runs OnClick: nothing while the object is
// inactive or inputDisabled is set; else it reports MainMenuButtonClicked
// with the object's name without any "(Clone)" to the UI analytics and
// calls OnClicked (the analytics and the unlock service are the class's
// sources, InitializeType; without the unlock service a required unlock
// counts as locked) It wants its unlock
// animation while allowUnlockAnimation holds and it has not played since
// the feature was last unavailable; StateChanged raises stateChanged.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Analytics {
class IUIAnalytics;
}
namespace Vellgate::Economy {
class IUnlock;
class IUnlockService;
} // namespace Vellgate::Economy
namespace Vellgate::Level::Generation {
class TutorialData;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Menu {

class MainMenuButtonBase : public Engine::Behaviour {
public:
    MainMenuButtonBase() = default;
    // A copy (an instantiated template) takes the designer data only.
    MainMenuButtonBase(const MainMenuButtonBase& other)
        : Engine::Behaviour(other), _button(other._button), _requiredTutorials(other._requiredTutorials),
          _requiredUnlock(other._requiredUnlock) {}

    // Designer data.
    Engine::Button* _button = nullptr;
    std::vector<Level::Generation::TutorialData*> _requiredTutorials;
    Economy::IUnlock* _requiredUnlock = nullptr;
    // Whether the button's unlock animation has played since it was last
    // unavailable; a button clears it when its feature goes away.
    bool hasPlayedUnlockAnimation = false;
    // Set while the page moves the button; taps are then ignored.
    bool inputDisabled = false;

    static void InitializeType(Engine::Provider<Analytics::IUIAnalytics> analytics,
                               Engine::Provider<Economy::IUnlockService> unlocks);
    static void ResetTypeForTests();

    void Init(Core::IUISystem* uiSystem);
    bool shouldButtonBeShown() const;
    virtual bool internalShouldShowButton() const { return true; }
    virtual bool allowUnlockAnimation() const { return true; }
    bool showUnlockAnimation() const { return allowUnlockAnimation() && !hasPlayedUnlockAnimation; }
    bool isActive() const;
    // Activates or deactivates the button's object.
    virtual void SetActive(bool active);
    void OnClick();
    void UpdateButton(bool state) { OnButtonUpdate(state); }
    virtual void OnButtonUpdate(bool state) { (void)state; }
    virtual void UpdateRewardState() {}
    virtual void OnClicked() {}
    Core::IUISystem* uiSystem() const { return _uiSystem; }
    Engine::EventView<> stateChanged() { return _stateChanged.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MainMenuButtonBase>& t);

protected:
    void StateChanged() { _stateChanged.Publish(); }

private:
    bool RequiredUnlockDone() const;

    Core::IUISystem* _uiSystem = nullptr;
    Engine::Event<> _stateChanged;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu
