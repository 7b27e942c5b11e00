#pragma once
// The popup that celebrates rewards (the popup registry's
// celebrationPopup), one presentation object after the other, and runs
// dismissAction when the player dismisses it. Least form: its title and
// "CelebrationModuleTapToContinue" over the whole screen, a tap
// (_continueButton, or its key) dismissing it; opening puts it on the UI
// system's popup stack and keeps the payload; it is dismissed by Dismiss,
// by being closed as the top popup, or at once when dismissAutomatically is
// set (scripted play). dismissAction runs once per opening.

#include "engine/base/Subscription.h"
#include "onboarding/PresentationObject.h"
#include "ui/core/Popup.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Onboarding {

class CelebrationPopup : public UI::Core::Popup {
public:
    struct Payload {
        std::vector<std::shared_ptr<PresentationObject>> loot;
        bool startHidden = false;
        std::function<void()> dismissAction;
    };

    CelebrationPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    CelebrationPopup(const CelebrationPopup& other);

    Engine::Button* _continueButton = nullptr;

    void Open(UI::Core::IUISystem& ui, Payload payload);
    void Dismiss();
    void OnClosedAsPopup() override;

    bool isOpen() const { return _open; }
    // Every payload opened, in order (presentation only; the actions have run).
    const std::vector<Payload>& shown() const { return _shown; }

    bool dismissAutomatically = false;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CelebrationPopup>& t);

protected:
    void Loaded() override;

private:
    UI::Core::IUISystem* _ui = nullptr;
    std::function<void()> _dismissAction;
    std::vector<Payload> _shown;
    bool _open = false;
    Engine::Subscription _continueClicked;
};

} // namespace Vellgate::Onboarding
