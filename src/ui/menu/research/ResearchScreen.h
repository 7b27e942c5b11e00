#pragma once
// The research room's screen (the screen registry's "research"): one slot
// at a time, the selected one, in one of four states:
//   Empty     no selection: the prompt and the research button, which opens
//             the selection popup (or the crew-busy popup when no slot can
//             start);
//   Selected  a chosen slot not started: its title, character, stars, price
//             and duration, the cancel and research buttons;
//   Started   running: the progress, the time left and the finish-now
//             button with its price (refreshed each frame);
//   Finished  time up: the finished labels and the reveal button.
// Each state shows exactly the elements of its row (VisibilityElements).
//
// The research button starts through the room (TryStart); a refusal the
// wallet explains opens the not-enough-currency flow, any other refusal
// only redraws. The finish-now button pays the finish price, then claims;
// the reveal button claims once the time is up. A claim reports
// "ResearchDone" and clears the selection; with returnToMainScreenOnFinish
// (set by an assignee's busy panel, through IReturnsToMainScreenOnFinish)
// the celebration's dismissal shows the main screen.
//
// Each showing of a state takes one action: a second press of a button
// before the state changes (a double tap, or a press during the finished
// transition) does nothing, so a research is never started, bought or
// claimed twice from one state. A refused action frees the state again, as
// does the screen regaining focus.
//
// The progress label shows the truncated percentage done (0 % right after
// a start, "99%" at 0.999) and hides once finished. When a running research
// ends while the screen shows it, the character slides out and the bottom
// area down over 1 s, the finished labels grow in after 0.35 s, and the
// view is redrawn at 0.75 s.
//
// The back button cancels a Selected slot (reopening the selection popup),
// else shows the main screen at its current page. The first visit queues
// the introduction (two dialogs between the guide and the partner).

#include "engine/base/Subscription.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "hideout/ResearchRoom.h"
#include "ui/core/HideoutRoomScreenOf.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/assignees/AssigneeAssignmentNavigation.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
class TweenManager;
} // namespace Engine
namespace Vellgate::Analytics {
class IResearchAnalytics;
}
namespace Vellgate::Crew {
class CharacterData;
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class ColorAsset;
class OnboardingHandle;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu::Research {

class InfoCell;

class ResearchScreen : public Core::HideoutRoomScreenOf<Hideout::ResearchRoom>,
                       public Presentation::IReturnsToMainScreenOnFinish {
public:
    enum class State { Empty = 0, Selected = 1, Started = 2, Finished = 3 };
    using Slot = Hideout::ResearchRoom::AssignmentInfo;

    static constexpr float FinishedMoveDuration = 1.0f;
    static constexpr float FinishedLabelsDelay = 0.35f;
    static constexpr float FinishedRedrawDelay = 0.75f;
    static constexpr float CancelMoveDuration = 0.5f;
    static constexpr float CancelDelay = 0.3f;

    ResearchScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    ResearchScreen(const ResearchScreen& other);
    ~ResearchScreen() override;

    // Designer data: the top area.
    Engine::SceneObject* _topHeaderBackdrop = nullptr;
    Engine::Label* _topHeader = nullptr;
    Engine::Label* _topDescription = nullptr;
    Engine::Label* _topInactiveProgress = nullptr;
    Engine::Label* _topProgress = nullptr;
    Engine::Label* _rarityLabel = nullptr;
    Core::BaseLayout* _rarityStarContainer = nullptr;
    Engine::SceneObject* _rarityStarTemplate = nullptr;
    Presentation::RenderedImage* _researchingCharacter = nullptr;
    Presentation::TransformSetup _researchingCharacterTransformSetup;
    // The info bar.
    Engine::SceneObject* _infoBarParent = nullptr;
    Core::BaseLayout* _infoCellContent = nullptr;
    InfoCell* _infoCellTemplate = nullptr;
    InfoCell* _infoCellResearchTokenTemplate = nullptr;
    Core::BaseLayout* _remainingTimeContent = nullptr;
    InfoCell* _remainingTimeCell = nullptr;
    // The bottom area.
    Engine::RectTransform* _bottomArea = nullptr;
    float _bottomAreaHeightUnselected = 420;
    float _bottomAreaHeightSelected = 520;
    float _bottomAreaHeightStarted = 360;
    Engine::Label* _bottomHeader = nullptr;
    Engine::Label* _bottomDescription = nullptr;
    Engine::Label* _bottomWideDescription = nullptr;
    // The buttons.
    Core::BaseLayout* _buttonLayouter = nullptr;
    Engine::Button* _cancelButton = nullptr;
    Engine::Button* _researchButton = nullptr;
    Core::ButtonEffect* _researchButtonEffect = nullptr;
    Engine::Label* _researchButtonText = nullptr;
    Engine::Button* _purchaseFinishResearchButton = nullptr;
    Core::ButtonEffect* _purchaseFinishButtonEffect = nullptr;
    Engine::Label* _purchaseFinishPreText = nullptr;
    Engine::Image* _purchaseFinishIcon = nullptr;
    Engine::Label* _purchaseFinishPostText = nullptr;
    Core::BaseLayout* _purchaseLayouter = nullptr;
    // The finished labels.
    Engine::SceneObject* _finishedLabelsGroup = nullptr;
    Engine::Label* _finishedHeader = nullptr;
    Engine::Label* _finishedTapToReveal = nullptr;
    Engine::Button* _revealButton = nullptr;
    // Colours.
    Core::ButtonColors* _normalButtonColors = nullptr;
    Core::ButtonColors* _disabledButtonColors = nullptr;
    Core::ButtonColors* _onboardingButtonColors = nullptr;
    Core::ColorAsset* _normalCurrencyColor = nullptr;
    Core::ColorAsset* _notEnoughCurrencyColor = nullptr;
    // Onboarding: the keys; the guide on the left (the fallback while the
    // guide is locked) and the partner on the right.
    Onboarding::OnboardingSaveKey* _onboardingIntroductionKey = nullptr;
    Onboarding::OnboardingSaveKey* _onboardingStartBuildKey = nullptr;
    Crew::CharacterParameters* _guideCharacterParameters = nullptr;
    Crew::CharacterParameters* _fallbackGuideCharacterParameters = nullptr;
    Crew::CharacterParameters* _partnerCharacterParameters = nullptr;
    BreadcrumbAsset* _researchCanBeClaimedBreadcrumb = nullptr;

    // Set by a caller (a busy panel) that wants the main screen back after the claim.
    bool returnToMainScreenOnFinish = false;
    void SetReturnToMainScreenOnFinish(bool value) override { returnToMainScreenOnFinish = value; }

    Slot* selectedAssignment() const { return _selectedAssignment; }
    State currentState() const { return _currentState; }
    // Selected or finished: the selected slot's time left is 0 or less.
    bool finished() const;
    // The elements the states show or hide, by name, with their objects.
    std::vector<std::pair<std::string, Engine::SceneObject*>> VisibilityElements() const;
    // Which states show an element of VisibilityElements.
    static bool ShownIn(std::string_view element, State state);

    bool onboardingCompleted() const override;
    void OnHideoutRoomUpgradeClicked() override;
    void BackButtonPressed() override;

    // The selection popup's answer.
    void OnAssignmentSelected(Slot* slot);
    void UpdateView(bool updateBackBarVisibility);
    void OnResearchButtonClicked();
    void OnCancelButtonClicked();
    void OnFinishResearchButtonClicked();
    void OnPurchaseFinishResearchButtonClicked();

    static void InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Analytics::IResearchAnalytics> analytics,
                               Engine::Provider<Crew::ICharacterDataService> characters,
                               Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ResearchScreen>& t);

protected:
    void OnLoaded() override;
    void OnShowing() override;
    void Showed() override;
    void Hid() override;
    void GainedFocus() override;
    void Update() override;

private:
    // One action per showing of a state; false when this state already took one.
    bool TakeAction();
    void ReleaseAction() { _actedIn.reset(); }
    void UpdateProgressLabel();
    void UpdateRoomState();
    void UpdateFinishPrice();
    void RebuildInfoCells(const Slot& slot);
    void PlaceCharacter(const Slot& slot);
    void StartFinishedTransition();
    // Slides the character image out to the right by its own width.
    void MoveCharacterOut(Engine::TweenManager& tweens, float duration);
    void ShowMainScreen();
    void ReturnCheck();
    void QueueIntroduction();
    Crew::CharacterData* CharacterOf(const Slot& slot) const;
    std::string Text(std::string_view key) const;

    Slot* _selectedAssignment = nullptr;
    Slot* _previousAssignmentInUI = nullptr;
    Engine::SceneObject* _currentCharacterInstance = nullptr;
    State _currentState = State::Empty;
    std::optional<State> _actedIn;
    bool _previousFinished = false;
    // What the per-frame labels show, so that they are set only on a change.
    long long _shownSecondsLeft = -1;
    int _shownFinishPrice = -1;
    int _shownPercent = -2;
    bool _loaded = false;
    std::shared_ptr<Economy::IWallet> _wallet;
    std::shared_ptr<Analytics::IResearchAnalytics> _analytics;
    std::shared_ptr<Crew::ICharacterDataService> _characters;
    std::shared_ptr<LiveOps::Progression::IPiggyBankService> _piggyBank;
    std::shared_ptr<Core::OnboardingHandle> _introduction;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace Vellgate::UI::Menu::Research
