#pragma once
// The popup that celebrates rewards, one presentation object after the
// other, and runs dismissAction when the player dismisses it. Least form
// without graphics: opening puts it on the UI system's popup stack and
// keeps the payload; it is dismissed by Dismiss, by being closed as the top
// popup, or at once when dismissAutomatically is set (scripted play).
// dismissAction runs once per opening.

#include "onboarding/PresentationObject.h"
#include "ui/core/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Onboarding {

class CelebrationPopup : public UI::Core::View {
public:
    struct Payload {
        std::vector<std::shared_ptr<PresentationObject>> loot;
        bool startHidden = false;
        std::function<void()> dismissAction;
    };

    void Open(UI::Core::IUISystem& ui, Payload payload);
    void Dismiss();
    void OnClosedAsPopup() override;

    bool isOpen() const { return _open; }
    // Every payload opened, in order (presentation only; the actions have run).
    const std::vector<Payload>& shown() const { return _shown; }

    bool dismissAutomatically = false;

private:
    UI::Core::IUISystem* _ui = nullptr;
    std::function<void()> _dismissAction;
    std::vector<Payload> _shown;
    bool _open = false;
};

} // namespace Vellgate::Onboarding
