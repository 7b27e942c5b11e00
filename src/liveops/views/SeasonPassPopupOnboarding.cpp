/*
 * Builds the season pass tour as one list of steps and hands it to the UI system's onboarding
 * queue. Texts and target rectangles are resolved while the list is built, but arrows are created
 * and removed by action steps when the tour plays. Those actions capture this component and raw
 * rectangles, so both must still exist when the steps run. The handle returned by the queue blocks
 * a second tour while the first is pending, and the save key blocks it once completed.
 */
#include "liveops/views/SeasonPassPopupOnboarding.h"

#include "crew/CharacterParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/SeasonPassFreeRewardCell.h"
#include "liveops/views/SeasonPassPremiumRewardCell.h"
#include "liveops/views/SeasonPassTierCell.h"
#include "localization/IStrings.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RevertHighlightSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/presentation/ShowSide.h"

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::LiveOps::Views {

namespace {
// A row without this reward cell gives null here, which the highlight helper and ShowArrow both
// accept.
Engine::RectTransform* RectOf(Engine::Behaviour* behaviour) {
    return behaviour ? Engine::RectTransform::Of(behaviour->sceneObject()) : nullptr;
}
} // namespace

void SeasonPassPopupOnboarding::ShowOnboardingIfNeeded(SeasonPassTierCell* firstCell, UI::Core::IUISystem& uiSystem,
                                                       const Localization::IStrings& strings) {
    // A missing save key suppresses the tour as well, since its completion could not be recorded.
    if (!firstCell || !_onboardingSaveKey || _onboardingSaveKey->completed()) return;
    // A popup that regains focus calls in again, so any state but Done means the earlier tour is
    // still waiting or playing and must not be queued twice.
    if (_onboardingSequence && _onboardingSequence->state() != UI::Core::OnboardingHandle::PlaybackState::Done) return;
    using namespace Onboarding;
    using UI::Presentation::ShowSide;
    const Engine::Vector2 offset(0.0f, DialogOffsetY);
    // Used only during this call, so no step holds on to the strings reference. A missing
    // translation gives an empty dialog text instead of the key.
    const auto text = [&strings](const char* key) { return strings.Get(key).value_or(std::string()); };
    // Null targets are dropped first, so a missing rectangle leaves a highlight step with an empty
    // list and the step order unchanged.
    const auto highlight = [](std::vector<Engine::RectTransform*> targets) {
        std::erase(targets, nullptr);
        return std::make_shared<HighlightObjectSequence>(targets);
    };
    Engine::RectTransform* freeCell = RectOf(firstCell->freeRewardCell());
    Engine::RectTransform* premiumCell = RectOf(firstCell->premiumRewardCell());
    // The highlights are named because each object appears twice in the list: once to highlight,
    // and once inside the revert step that undoes that same highlight.
    auto h1 = highlight({_xpBar});
    auto h2 = highlight({freeCell});
    auto h3 = highlight({premiumCell});
    auto h4 = highlight({_onScreenCelebrationRoot});
    // A factory, not a shared step, so each of the three dialogs waits on an object of its own.
    const auto wait = [] { return std::make_shared<WaitForBackgroundClickedSequence>(0.0f, true); };
    const auto action = [](std::function<void()> f) { return std::make_shared<RunActionSequence>(std::move(f)); };

    // The order matters. Input is set and the overlay faded in before the guides appear, and each
    // dialog block undoes its arrow, highlight and scale before the next one starts. The key is
    // saved after the third dialog, so a tour cut short before that step can show again. The final
    // action drops the handle, after which onboardingSequence() returns null.
    std::vector<std::shared_ptr<AbstractSequence>> steps{
        // 1-5
        std::make_shared<SetInputActiveSequence>(false, true),
        std::make_shared<FadeDarkOverlaySequence>(true, OverlayFadeSeconds),
        std::make_shared<ShowCharacterSequence>(ShowSide::Left, _leftGuide, &_leftGuideSetup, true),
        std::make_shared<ShowCharacterSequence>(ShowSide::Right, _rightGuide, &_rightGuideSetup),
        ScaleCharacterSequence::ScaleUp(ShowSide::Left, true),
        // 6-15
        h2,
        h4,
        action([this, freeCell] { ShowArrow(_onboardingArrowLeftSide, freeCell); }),
        std::make_shared<ShowDialogSequence>(ShowSide::Left, text("SeasonPassOnboardingDialog1"), "", false, offset),
        wait(),
        action([this] { DestroyArrow(); }),
        std::make_shared<RevertHighlightSequence>(h2),
        std::make_shared<RevertHighlightSequence>(h4),
        ScaleCharacterSequence::Reset(ShowSide::Left, true),
        std::make_shared<HideDialogSequence>(),
        // 16-24
        ScaleCharacterSequence::ScaleUp(ShowSide::Right, true),
        h1,
        action([this] { ShowArrow(_onboardingArrowTopSide, _xpBar); }),
        std::make_shared<ShowDialogSequence>(ShowSide::Right, text("SeasonPassOnboardingDialog2"), "", false, offset),
        wait(),
        action([this] { DestroyArrow(); }),
        std::make_shared<RevertHighlightSequence>(h1),
        ScaleCharacterSequence::Reset(ShowSide::Right, true),
        std::make_shared<HideDialogSequence>(),
        // 25-33
        ScaleCharacterSequence::ScaleUp(ShowSide::Left, true),
        h3,
        action([this, premiumCell] { ShowArrow(_onboardingArrowRightSide, premiumCell); }),
        std::make_shared<ShowDialogSequence>(ShowSide::Left, text("SeasonPassOnboardingDialog3"), "", false, offset),
        wait(),
        action([this] { DestroyArrow(); }),
        std::make_shared<RevertHighlightSequence>(h3),
        ScaleCharacterSequence::Reset(ShowSide::Left, true),
        std::make_shared<HideDialogSequence>(),
        // 34-39
        std::make_shared<SetInputActiveSequence>(false, true),
        std::make_shared<HideCharacterSequence>(ShowSide::Left, true),
        std::make_shared<HideCharacterSequence>(ShowSide::Right, true),
        std::make_shared<SaveOnboardingCompletionSequence>(_onboardingSaveKey),
        std::make_shared<FadeDarkOverlaySequence>(false, OverlayFadeSeconds),
        action([this] { _onboardingSequence.reset(); }),
    };
    // Read before the move below empties the vector; the groups add up to 5 + 10 + 9 + 9 + 6 = 39.
    _lastStepCount = static_cast<int>(steps.size());
    _onboardingSequence = uiSystem.QueueOnboardingSequence(std::make_shared<OnboardingSequence>(std::move(steps)));
}

// Removes the previous arrow first, so at most one exists. Without a template, target or active
// scene manager the dialog simply appears without an arrow.
void SeasonPassPopupOnboarding::ShowArrow(Engine::SceneObject* arrowTemplate, Engine::RectTransform* under) {
    DestroyArrow();
    auto* manager = Engine::SceneManager::active();
    if (!arrowTemplate || !under || !manager) return;
    _arrowInstance = manager->Instantiate(*arrowTemplate, under);
}

// Does nothing when no arrow is up. The pointer is cleared even if no scene manager is active, so
// a later call cannot destroy the same object twice.
void SeasonPassPopupOnboarding::DestroyArrow() {
    if (!_arrowInstance) return;
    if (auto* manager = Engine::SceneManager::active()) manager->Destroy(_arrowInstance);
    _arrowInstance = nullptr;
}

// Remaps the two rectangles, which the copy constructor took over from the template. The guides,
// save key and arrow templates keep the copied pointers.
void SeasonPassPopupOnboarding::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _xpBar = map.Map(_xpBar);
    _onScreenCelebrationRoot = map.Map(_onScreenCelebrationRoot);
}

// Registers the designer fields; the arrow instance, the sequence handle and the step count are
// run-time state and stay out.
void SeasonPassPopupOnboarding::Reflect(Engine::TypeBuilder<SeasonPassPopupOnboarding>& t) {
    using C = SeasonPassPopupOnboarding;
    t.Name("SeasonPassPopupOnboarding")
        .Base<Engine::Behaviour>()
        .Field("_onboardingSaveKey", &C::_onboardingSaveKey)
        .Field("_xpBar", &C::_xpBar)
        .Field("_leftGuide", &C::_leftGuide)
        .Field("_leftGuideSetup", &C::_leftGuideSetup)
        .Field("_rightGuide", &C::_rightGuide)
        .Field("_rightGuideSetup", &C::_rightGuideSetup)
        .Field("_onScreenCelebrationRoot", &C::_onScreenCelebrationRoot)
        .Field("_onboardingArrowLeftSide", &C::_onboardingArrowLeftSide)
        .Field("_onboardingArrowRightSide", &C::_onboardingArrowRightSide)
        .Field("_onboardingArrowTopSide", &C::_onboardingArrowTopSide);
}

} // namespace Vellgate::LiveOps::Views
