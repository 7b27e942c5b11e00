#pragma once
// The one popup that presents rewards after they have been paid (the popup
// registry's celebrationPopup). Each showing builds one flow per entry
// under _flowContainer, chosen by the payload's forceFlow, else the entry's
// overrideFlow, else the reward kind's flow (ICelebrateable); initialises
// them all when it starts showing (the high-score flow pays its ranks
// then); and after the show transition plays them one after the other.
// Each change of flow is covered by a white-out of _whiteOutImage in the
// next flow's base colour: 0.2 s out-quint in, the flows swap, 0.2 s later
// it fades back to clear over 1.0 s. After the last flow the status bar
// leaves manual mode and is refreshed, dismissAction runs and the popup
// closes itself; hidAction runs once it has hidden. The back button is
// ignored; the popup pays nothing.
//
// Faults handled: an entry that cannot be celebrated (no reward, a kind
// that is not ICelebrateable, a kind without a flow, a null entry) and a
// flow whose Init throws are logged at error level (tag
// "CelebrationPopup") and dropped; the others show. A flow that declines
// at its turn is switched off. A show refused by the UI system (another
// popup waits for its screenshot) is asked again each frame, so
// dismissAction always runs, exactly once per opening: also when the popup
// is closed by someone else or dismissed early (Dismiss, scripted play),
// which ends the showing flow at once. Dismissed before it could show,
// no hide comes: hidAction runs right after dismissAction, so the
// opener's follow-up (a card's unlock effect) is never lost.

#include "engine/base/Color.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "onboarding/PresentationObject.h"
#include "ui/core/Popup.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Onboarding {

class AbstractCelebrationFlowBase;

class CelebrationPopup : public UI::Core::Popup {
public:
    static constexpr float WhiteOutInDuration = 0.2f;
    static constexpr float WhiteOutOutDelay = 0.2f;
    static constexpr float WhiteOutOutDuration = 1.0f;

    struct Payload {
        // The entries in showing order; empty: nothing to celebrate.
        std::vector<std::shared_ptr<PresentationObject>> loot{};
        // Leave the white-out's colour as it is at the reset and the start.
        bool startHidden = false;
        // Run when the traversal has finished, just before the popup closes.
        std::function<void()> dismissAction{};
        // Run after the hide transition has finished.
        std::function<void()> hidAction{};
        // Run after the show transition, right after the traversal started.
        std::function<void()> showedAction{};
        // A flow template every entry is shown with (its own instance each).
        AbstractCelebrationFlowBase* forceFlow = nullptr;
        const Shop::Services::InAppItem* inAppPayout = nullptr;
        std::optional<UI::Presentation::TemplateTransformSetup> overrideCelebrationModel{};
    };

    CelebrationPopup();
    // A copy (an instantiated template) takes the designer data only.
    CelebrationPopup(const CelebrationPopup& other);
    ~CelebrationPopup() override;

    // Designer data.
    Engine::Transform* _flowContainer = nullptr;
    Engine::Image* _whiteOutImage = nullptr;

    // Stores the payload and asks the UI system to show the popup (again
    // each frame while it refuses).
    void Show(Payload payload);
    void Open(UI::Core::IUISystem& ui, Payload payload);
    // Ends the showing at once (the current flow is ended, dismissAction
    // runs, the popup closes); before it has shown, the show is dropped.
    void Dismiss();
    // Taps the flow on screen (its tap area).
    void TapCurrentFlow();
    void OnClosedAsPopup() override;

    // From Show until dismissAction has run.
    bool isOpen() const { return _open; }
    // Every payload opened, in order (presentation only; the actions have run).
    const std::vector<Payload>& shown() const { return _shown; }
    const Payload& payload() const { return _payload; }
    // The flows of this showing, parallel to payload().loot.
    const std::vector<AbstractCelebrationFlowBase*>& celebrationFlows() const { return _celebrationFlows; }
    // The flow on screen, or null.
    AbstractCelebrationFlowBase* currentFlow() const { return _currentFlow; }
    bool traversing() const { return _traversal.IsRunning(); }

    bool dismissAutomatically = false;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CelebrationPopup>& t);

protected:
    void Showing() override;
    void Showed() override;
    void Hiding() override;
    void Hid() override;
    void BackButtonPressed() override {}

private:
    void RequestShow();
    Engine::Routine RetryShow();
    void DoReset();
    void CreateFlows();
    void InitializeFlows();
    void RemoveEntry(std::size_t index);
    void SetEnableOnFlow(AbstractCelebrationFlowBase* flow, bool active);
    Engine::Routine TraverseFlows();
    void DoWhiteOut(Engine::Color color);
    void SetWhiteOut(Engine::Color color);
    void FinishTraversal(bool close);

    UI::Core::IUISystem* _ui = nullptr;
    Payload _payload;
    std::vector<Payload> _shown;
    std::vector<AbstractCelebrationFlowBase*> _celebrationFlows;
    AbstractCelebrationFlowBase* _currentFlow = nullptr;
    bool _currentFlowEnded = true;
    bool _hidden = false;
    bool _open = false;
    // Show asked for and Showing not seen yet.
    bool _requested = false;
    bool _dismissRequested = false;
    Engine::RoutineHandle _traversal;
    Engine::RoutineHandle _retry;
};

} // namespace Vellgate::Onboarding
