/*
 * Builds the hideout's first-visit sequences and pays the first room's reward. Guide and
 * Introduction only assemble a list of steps and return it; the caller runs it, and the steps then
 * take effect in list order. Both lists switch input off at the start and on again near the end,
 * and call onEnd as their last step. The two payout methods share _hideoutFirstRoomClaimed and
 * split its states between them: one acts while the key is not completed, the other once it is.
 */
#include "ui/menu/hideout/introduction/HideoutIntroduction.h"

#include "crew/CharacterParameters.h"
#include "economy/UnlockableLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "localization/IStrings.h"
#include "onboarding/AbstractSequence.h"
#include "onboarding/ChangeDialogSequence.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/RunTweenSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitForChangeSequence.h"
#include "onboarding/WaitSequence.h"
#include "ui/core/View.h"

#include <vector>

namespace Vellgate::UI::Menu::HideoutMenu {

namespace {

using Presentation::ShowSide;
using Steps = std::vector<std::shared_ptr<Onboarding::AbstractSequence>>;

// A missing key counts as not completed here, the opposite of explained() and characterUnlocked().
bool Completed(const Onboarding::OnboardingSaveKey* key) { return key && key->completed(); }

} // namespace

// A key without a translation is shown as the key itself, so the dialog still has some text.
std::string HideoutIntroduction::Text(const std::string& key) { return Core::View::strings().Get(key).value_or(key); }

// Without a key there is nowhere to record that the dialog was seen, so it counts as explained and
// is not asked for on each visit.
bool HideoutIntroduction::explained() const { return !_hideoutExplained || _hideoutExplained->completed(); }

bool HideoutIntroduction::characterUnlocked() const { return !_characterUnlock || _characterUnlock->completed(); }

void HideoutIntroduction::PayFirstRoomIfNeeded() {
    // Without a key nothing is paid, since the payment could not be recorded and would be repeated
    // on the next call.
    if (!_hideoutFirstRoomClaimed || _hideoutFirstRoomClaimed->completed()) return;
    _unlockLootFirst.Payout(PayoutSource);
    _hideoutFirstRoomClaimed->setCompleted(true);
}

// While the key is not completed this does nothing and leaves the first payment to
// PayFirstRoomIfNeeded. The key stays completed after a repeat payment.
void HideoutIntroduction::RepayFirstRoomIfLost() {
    if (!Completed(_hideoutFirstRoomClaimed)) return;
    // Only an unlockable reward can tell whether it is still in force. For another kind of reward,
    // or none, the cast gives null and nothing is paid again.
    const auto* unlockable = dynamic_cast<const Economy::UnlockableLootParameters*>(_unlockLootFirst.parameters());
    if (!unlockable || unlockable->IsUnlocked()) return;
    _unlockLootFirst.Payout(PayoutSource);
}

std::shared_ptr<Core::IOnboardingSequence> HideoutIntroduction::Guide(std::function<bool()> lostFocus,
                                                                      std::function<void()> onEnd) {
    // Two markers, so the watched value is never none.
    static const char focused = 0;
    // Both markers hold 0, but they are distinct objects and so have distinct addresses, and the
    // address is what is compared. They are static because the step that uses them runs after
    // Guide has returned.
    static const char unfocused = 0;
    // Without a crew button the list stays empty and the guide text is shown with nothing
    // highlighted.
    std::vector<Engine::SceneObject*> highlighted;
    if (_onboardingGoToCrewButton) highlighted.push_back(_onboardingGoToCrewButton);
    Steps steps{
        std::make_shared<Onboarding::SetInputActiveSequence>(false, false),
        std::make_shared<Onboarding::WaitSequence>(0.75f),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(true, 0.5f),
        std::make_shared<Onboarding::ShowGuideSequence>(Text("OnboardingHideoutMissingCharacterIntro"), "", 0.0f, false,
                                                        nullptr, highlighted),
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::WaitForChangeSequence>([lostFocus = std::move(lostFocus)]() -> const void* {
            // The watched pointer moves from focused to unfocused once lostFocus returns true, and
            // that change ends the wait. Without a callback it stays on focused.
            return lostFocus && lostFocus() ? &unfocused : &focused;
        }),
        std::make_shared<Onboarding::HideGuideSequence>(nullptr, true, true),
        std::make_shared<Onboarding::SetInputActiveSequence>(true, true),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(false, 0.0f),
        std::make_shared<Onboarding::RunActionSequence>([onEnd = std::move(onEnd)] {
            // Calling an empty std::function throws, so a caller that passes no onEnd needs this
            // check.
            if (onEnd) onEnd();
        }),
    };
    return std::make_shared<Onboarding::OnboardingSequence>(std::move(steps));
}

std::shared_ptr<Core::IOnboardingSequence> HideoutIntroduction::Introduction(std::shared_ptr<Engine::Tween> flight,
                                                                             std::function<void()> onEnd) {
    // The right character speaks first. After a click on the background the left one is scaled up,
    // the right one is reset, and the dialog changes sides. Input stays off until the first text
    // is up, so an early click cannot skip it.
    Steps steps{
        std::make_shared<Onboarding::SetInputActiveSequence>(false, false),
        std::make_shared<Onboarding::WaitSequence>(0.75f),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(true, 0.5f, true),
        std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Left, _leftCharacter, &_leftCharacterSetup, true),
        std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Right, _rightCharacter, &_rightCharacterSetup),
        Onboarding::ScaleCharacterSequence::ScaleUp(ShowSide::Right),
        std::make_shared<Onboarding::ShowDialogSequence>(ShowSide::Right, Text("OnboardingHideoutOverviewA"), ""),
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(0.0f, true),
        Onboarding::ScaleCharacterSequence::ScaleUp(ShowSide::Left, true),
        Onboarding::ScaleCharacterSequence::Reset(ShowSide::Right),
        std::make_shared<Onboarding::ChangeDialogSequence>(ShowSide::Left, Text("OnboardingHideoutOverviewB"), ""),
    };
    // The flight is added after the dialog has changed to the left character, so the model moves
    // during the second text. Without a tween the step is left out, because RunTweenSequence would
    // have nothing to run.
    if (flight) steps.push_back(std::make_shared<Onboarding::RunTweenSequence>(std::move(flight), true, false));
    // Completion is saved only after the second click and before the closing steps. An
    // introduction broken off earlier leaves explained() false, so it can be shown again, while
    // one broken off during the fade-out already counts as seen.
    steps.insert(steps.end(), {
                                  std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(0.0f, true),
                                  std::make_shared<Onboarding::SaveOnboardingCompletionSequence>(_hideoutExplained),
                                  std::make_shared<Onboarding::FadeDarkOverlaySequence>(false, 0.5f, true),
                                  std::make_shared<Onboarding::HideDialogSequence>(true),
                                  std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Left, true),
                                  std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Right),
                                  std::make_shared<Onboarding::SetInputActiveSequence>(true, true),
                                  std::make_shared<Onboarding::RunActionSequence>([onEnd = std::move(onEnd)] {
                                      if (onEnd) onEnd();
                                  }),
                              });
    return std::make_shared<Onboarding::OnboardingSequence>(std::move(steps));
}

// The button is the only scene object among the fields. The keys and characters are not mapped, so
// the copy goes on using the same ones as its source, including the same completion state.
void HideoutIntroduction::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _onboardingGoToCrewButton = map.Map(_onboardingGoToCrewButton);
}

// PayoutSource is a constant of the class and is not described here, unlike the reward it goes
// with.
void HideoutIntroduction::Reflect(Engine::TypeBuilder<HideoutIntroduction>& t) {
    t.Name("HideoutIntroduction")
        .Base<Engine::Behaviour>()
        .Field("_characterUnlock", &HideoutIntroduction::_characterUnlock)
        .Field("_hideoutExplained", &HideoutIntroduction::_hideoutExplained)
        .Field("_unlockLootFirst", &HideoutIntroduction::_unlockLootFirst)
        .Field("_hideoutFirstRoomClaimed", &HideoutIntroduction::_hideoutFirstRoomClaimed)
        .Field("_onboardingGoToCrewButton", &HideoutIntroduction::_onboardingGoToCrewButton)
        .Field("_leftCharacter", &HideoutIntroduction::_leftCharacter)
        .Field("_rightCharacter", &HideoutIntroduction::_rightCharacter)
        .Field("_leftCharacterSetup", &HideoutIntroduction::_leftCharacterSetup)
        .Field("_rightCharacterSetup", &HideoutIntroduction::_rightCharacterSetup);
}

} // namespace Vellgate::UI::Menu::HideoutMenu
