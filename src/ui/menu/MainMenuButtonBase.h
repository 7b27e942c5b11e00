#pragma once
// A feature button of the main page. The main page initialises it when it
// loads, and whenever it regains the focus shows or hides it with
// SetActive(shouldButtonBeShown()) and calls UpdateRewardState. It is shown
// while the feature's own rule (internalShouldShowButton) holds and every
// tutorial of _requiredTutorials is complete. A tap of _button calls
// OnClicked unless the button's object is inactive.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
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
        : Engine::Behaviour(other), _button(other._button), _requiredTutorials(other._requiredTutorials) {}

    // Designer data.
    Engine::Button* _button = nullptr;
    std::vector<Level::Generation::TutorialData*> _requiredTutorials;
    // Whether the button's unlock animation has played since it was last
    // unavailable; a button clears it when its feature goes away.
    bool hasPlayedUnlockAnimation = false;

    void Init(Core::IUISystem* uiSystem);
    bool shouldButtonBeShown() const;
    virtual bool internalShouldShowButton() const { return true; }
    // Activates or deactivates the button's object.
    virtual void SetActive(bool active);
    virtual void UpdateRewardState() {}
    virtual void OnClicked() {}
    Core::IUISystem* uiSystem() const { return _uiSystem; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MainMenuButtonBase>& t);

private:
    Core::IUISystem* _uiSystem = nullptr;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu
