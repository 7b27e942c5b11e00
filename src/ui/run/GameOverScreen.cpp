/*
 * Shows the results of a finished run, plays their reveal, and offers a new run, the main menu, or
 * a video that doubles the coins. Show stores the payload and counts the call. Showing writes the
 * static figures, then Showed resets the reveal and starts Reveal, which runs the header, the
 * journey bar with the score, and the item rows in turn. Hiding stops the routines and closes an
 * open video request. Outside services come through one static host provider, and code that uses
 * the host handles a null one. Payload reads rest on _timesShown being above zero.
 */
#include "ui/run/GameOverScreen.h"

#include "core/app/RoutineUtil.h"
#include "core/util/NumberExtensions.h"
#include "crew/CharacterData.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UISlider.h"
#include "ui/core/ViewRegistry.h"
#include "ui/core/tweens/UIBounceAndFlashTween.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/IBuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/run/IGameOverScreenHost.h"
#include "ui/run/PlayersJourneyRegularCelebration.h"
#include "ui/run/RunFigureTexts.h"
#include "ui/run/SeasonPassDisplay.h"

#include <algorithm>
#include <limits>

namespace Vellgate::UI::Run {

namespace {

// The provider is a function-local static, so it is built on first use and shared by every
// instance of the screen.
Engine::Provider<IGameOverScreenHost>& hostProvider() {
    static Engine::Provider<IGameOverScreenHost> provider;
    return provider;
}

// The provider is called anew each time, so a host replaced later is picked up. The result is null
// when no provider is installed, and callers test for that.
std::shared_ptr<IGameOverScreenHost> Host() { return hostProvider() ? hostProvider()() : nullptr; }

void SetActive(Engine::Button* button, bool active) {
    if (button && button->sceneObject()) button->sceneObject()->SetActive(active);
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A journey total narrowed for the texts and the segments: kept in 0..2^31-1.
int ClampToInt(std::int64_t value) {
    // A plain cast of 3,000,000,000 would turn negative; here it becomes 2,147,483,647, and -5
    // becomes 0. AnimateJourney also relies on the lower bound to keep its last step from counting
    // backwards.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// Time is added after each resume, so at 0.1 s a frame a wait of 0.2 s yields twice. A wait of
// zero or less ends without yielding.
Engine::Routine Wait(float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += Engine::Time::deltaTime())
        co_yield nullptr;
}

// How far a row slides in from, and how long it takes.
constexpr float RowSlideStartX = 500.0f;
constexpr float RowSlideDuration = 0.3f;
// Shorter than the slide, so the next row starts moving 0.2 s after the last one, while that one
// still has 0.1 s to go.
constexpr float RevealStepDelay = 0.2f;

} // namespace

// Copies the template's settings and references only. Members left out, such as the show count,
// the click subscriptions, the routines and the video request, start fresh in the clone. The
// copied pointers still refer to the source's objects until OnCloned remaps them, so a new
// template field belongs here, in Reflect and, if it points into the cloned hierarchy, in OnCloned
// too.
GameOverScreen::GameOverScreen(const GameOverScreen& other)
    : Core::ScreenOf<GameOverScreenPayload>(other), _scoreLabel(other._scoreLabel),
      _distanceLabel(other._distanceLabel), _coinLabel(other._coinLabel), _headerTransform(other._headerTransform),
      _normalCoinColor(other._normalCoinColor), _modifiedCoinColor(other._modifiedCoinColor),
      _doubleCoinColor(other._doubleCoinColor), _doubleCoinsButton(other._doubleCoinsButton),
      _coinCountStartDelay(other._coinCountStartDelay), _countUpMinDuration(other._countUpMinDuration),
      _countUpMaxDuration(other._countUpMaxDuration), _countUpMinCoinAmount(other._countUpMinCoinAmount),
      _countUpMaxCoinAmount(other._countUpMaxCoinAmount), _mainButtonRoot(other._mainButtonRoot),
      _normalHeaderYPos(other._normalHeaderYPos), _energyHeaderYPos(other._energyHeaderYPos),
      _goButton(other._goButton), _numberOfRunsBeforeQuickStartActivate(other._numberOfRunsBeforeQuickStartActivate),
      _mainMenuButton(other._mainMenuButton), _mainMenuBreadcrumb(other._mainMenuBreadcrumb),
      _energyPlayButtonController(other._energyPlayButtonController), _scoreTransform(other._scoreTransform),
      _characterRender(other._characterRender), _transformSetup(other._transformSetup),
      _playersJourneyRegularCelebration(other._playersJourneyRegularCelebration),
      _playersJourneySliderRoot(other._playersJourneySliderRoot), _playersJourneySlider(other._playersJourneySlider),
      _playersJourneySliderStoryIcon(other._playersJourneySliderStoryIcon),
      _playersJourneyRewardImage(other._playersJourneyRewardImage),
      _playersJourneySpecialRewardImage(other._playersJourneySpecialRewardImage),
      _playersJourneyRewardIconRoot(other._playersJourneyRewardIconRoot),
      _rewardBounceAndFlashTween(other._rewardBounceAndFlashTween),
      _scoreYPositionWithStory(other._scoreYPositionWithStory),
      _scoreYPositionWithoutStory(other._scoreYPositionWithoutStory),
      _playersJourneySliderAnimationTime(other._playersJourneySliderAnimationTime),
      _playersJourneyDelayBetweenSliderAndCelebration(other._playersJourneyDelayBetweenSliderAndCelebration),
      _playersJourneySliderFudgeStart(other._playersJourneySliderFudgeStart),
      _playersJourneySliderFudgeEnd(other._playersJourneySliderFudgeEnd),
      _playersJourneySliderAnimationCurve(other._playersJourneySliderAnimationCurve),
      _coinContainer(other._coinContainer), _tokenEntry(other._tokenEntry), _hammersEntry(other._hammersEntry),
      _vaultEntry(other._vaultEntry), _xpEntry(other._xpEntry), _normalXpColor(other._normalXpColor),
      _modifiedXpColor(other._modifiedXpColor), _collectedItemsLayout(other._collectedItemsLayout),
      _seasonPassDisplay(other._seasonPassDisplay) {}

// Install the provider before the screen is loaded: Loaded hands the season pass service to its
// display once, and a host that arrives later does not reach it there.
void GameOverScreen::InitializeType(Engine::Provider<IGameOverScreenHost> host) { hostProvider() = std::move(host); }

void GameOverScreen::ResetTypeForTests() { hostProvider() = nullptr; }

void GameOverScreen::Show(Payload value) {
    // Counted before the base call, so that if showing starts inside it, Showing already finds a
    // non-zero count and reads the payload.
    ++_timesShown;
    Core::ScreenOf<GameOverScreenPayload>::Show(std::move(value));
}

void GameOverScreen::Loaded() {
    Core::ScreenOf<GameOverScreenPayload>::Loaded();
    if (_goButton) _goClicked = _goButton->onClick().Subscribe([this] { RestartClicked(); });
    if (_mainMenuButton) _mainMenuClicked = _mainMenuButton->onClick().Subscribe([this] { GoToMainScreenClicked(); });
    if (_doubleCoinsButton)
        _doubleCoinsClicked = _doubleCoinsButton->onClick().Subscribe([this] { DoubleCoinPressed(); });
    auto host = Host();
    if (_seasonPassDisplay) _seasonPassDisplay->Init(host ? host->seasonPass() : nullptr, &strings());
}

Menu::StatusBarMode GameOverScreen::statusBarMode() const {
    auto host = Host();
    return host && host->energyEnabled() ? Menu::StatusBarMode::PopupWithEnergy : Menu::StatusBarMode::None;
}

// Shared by Showing and GainedFocus, so the bar gets this screen's mode back after something else
// held the focus.
void GameOverScreen::ApplyStatusBarMode() { statusBarManager().SetStatusBarMode(statusBarMode(), true, false); }

void GameOverScreen::Showing() {
    Core::ScreenOf<GameOverScreenPayload>::Showing();
    ApplyStatusBarMode();
    const bool energy = statusBarMode() == Menu::StatusBarMode::PopupWithEnergy;
    if (_headerTransform) _headerTransform->setAnchoredPosition({0.0f, energy ? _energyHeaderYPos : _normalHeaderYPos});
    // The breadcrumb stays hidden during the reveal; Reveal turns it on near its end.
    if (_mainMenuBreadcrumb) {
        if (_mainMenuBreadcrumb->sceneObject()) _mainMenuBreadcrumb->sceneObject()->SetActive(false);
        _mainMenuBreadcrumb->StopBackgroundAnimation();
    }
    if (_energyPlayButtonController) _energyPlayButtonController->StopGlow();
    // A successful doubling hides this button, so it is turned back on for the next results.
    // _adRequests is not reset with the two fields below, because its growing numbers tell a late
    // video answer from a current one.
    SetActive(_doubleCoinsButton, true);
    _hasDoubledCoins = false;
    _adRequest = 0;
    // Zero means that Show has not yet supplied a payload, so nothing below may read it.
    if (_timesShown == 0) return;
    const Payload& shown = payload();
    if (_coinLabel) {
        Core::ColorAsset* color = shown.bonusCoins < 1 ? _normalCoinColor : _modifiedCoinColor;
        if (color) _coinLabel->setColor(color->value());
    }
    if (_scoreLabel) _scoreLabel->setText(RunFigureTexts::Score(strings(), shown.score));
    if (_distanceLabel) _distanceLabel->setText(RunFigureTexts::Distance(shown.runLength));
    SetCoinLabel(shown.coinsEarned);
    if (_seasonPassDisplay) {
        _seasonPassDisplay->SetActive(seasonPassShown());
        if (seasonPassShown()) _seasonPassDisplay->Showing(shown.baseXp, shown.multiplierXp);
    }
}

bool GameOverScreen::seasonPassShown() const {
    auto host = Host();
    auto seasonPass = host ? host->seasonPass() : nullptr;
    return seasonPass && seasonPass->isActiveUnlockedAndOnboarded();
}

// The count is tested first, so payload() is not read before the first Show. Only base XP decides:
// with 0 base and 50 multiplier XP the row stays hidden. ResetReveal and Reveal both ask here,
// which keeps layout and reveal in step.
bool GameOverScreen::xpShown() const { return _timesShown > 0 && seasonPassShown() && payload().baseXp > 0; }

void GameOverScreen::Showed() {
    Core::ScreenOf<GameOverScreenPayload>::Showed();
    if (_timesShown == 0) return;
    RenderCharacter();
    // The old reveal must stop before the reset; otherwise it would go on moving the header, score
    // and rows that ResetReveal has just put back.
    Vellgate::Core::App::RoutineUtil::StopRoutine(_revealRoutine);
    ResetReveal();
    _revealRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(Reveal());
}

void GameOverScreen::RenderCharacter() {
    if (!_characterRender) return;
    // Cleared before the early returns, so a second showing does not add a model beside the old
    // one, and a run without a character or template leaves the picture empty.
    _characterRender->Clear();
    const Crew::CharacterData* character = payload().associatedCharacter;
    const Engine::SceneObject* model = character ? character->uiTemplate() : nullptr;
    if (!model) return;
    Engine::SceneObject* instance = _characterRender->InstantiateAndAddObject(*model, &_transformSetup);
    // A model without its animation is shown still.
    if (auto* animation = instance ? instance->GetComponent<Presentation::UIAnimatable>() : nullptr) {
        animation->setAllowFreeIdles(true);
        animation->PlaySmallCelebrationAnimation(false);
    }
}

void GameOverScreen::SetScoreText(std::int64_t score) {
    if (_scoreLabel) _scoreLabel->setText(RunFigureTexts::Score(strings(), ClampToInt(score)));
}

void GameOverScreen::SetScoreY(float y) {
    if (!_scoreTransform) return;
    Engine::Vector2 position = _scoreTransform->anchoredPosition();
    position.y = y;
    _scoreTransform->setAnchoredPosition(position);
}

// Puts the screen in the state Reveal starts from. Rows are first switched on by the same
// conditions Reveal uses, so that Align places just the rows that will appear; a condition changed
// in one method must be changed in the other.
void GameOverScreen::ResetReveal() {
    const Payload& shown = payload();
    using Vellgate::Core::Util::NumberExtensions;
    SetActive(_coinContainer, shown.coinsEarned >= 1);
    SetCoinLabel(shown.coinsEarned);
    SetActive(_tokenEntry.container, shown.tokensEarned >= 1);
    if (_tokenEntry.amountLabel)
        _tokenEntry.amountLabel->setText(NumberExtensions::ToStringWithThousandSeparator(shown.tokensEarned));
    SetActive(_hammersEntry.container, shown.hammersEarned > 0);
    if (_hammersEntry.amountLabel)
        _hammersEntry.amountLabel->setText(NumberExtensions::ToStringWithThousandSeparator(shown.hammersEarned));
    SetActive(_xpEntry.container, xpShown());
    if (_xpEntry.amountLabel) {
        // Added in 64 bits, since two large int values could overflow before the clamp gets to see
        // them.
        const auto xp = static_cast<std::int64_t>(shown.baseXp) + shown.multiplierXp;
        _xpEntry.amountLabel->setText(NumberExtensions::ToStringWithThousandSeparator(ClampToInt(xp)));
        Core::ColorAsset* color = shown.multiplierXp < 1 ? _normalXpColor : _modifiedXpColor;
        if (color) _xpEntry.amountLabel->setColor(color->value());
    }
    SetActive(_vaultEntry.container, shown.didGetVault);
    if (_vaultEntry.amountLabel) _vaultEntry.amountLabel->setText("1");
    if (_scoreLabel && _scoreLabel->sceneObject()) _scoreLabel->sceneObject()->transform()->setLocalScale({1, 1, 1});
    if (_headerTransform) _headerTransform->setLocalScale({1.0f, 1.0f, 1.0f});
    // The rows take their final places, then hide until their turn.
    if (_collectedItemsLayout) _collectedItemsLayout->Align();
    for (Engine::SceneObject* row :
         {_coinContainer, _tokenEntry.container, _hammersEntry.container, _vaultEntry.container, _xpEntry.container})
        SetActive(row, false);
    SetScoreText(shown.score);
    InitJourneyBar();
    // The label has to end at zero here, because the reveal counts the score up from there and
    // Showing has already written the final figure.
    SetScoreText(0);
    _layoutsDisplayed = 0;
}

// Expects the row to be at its final place, as Align left it. The slide runs as a routine of its
// own, so Reveal can move on to the next row before this one has arrived. The counter goes up even
// for a missing row.
void GameOverScreen::RevealRow(Engine::SceneObject* row) {
    ++_layoutsDisplayed;
    if (!row) return;
    auto* rect = Engine::RectTransform::Of(row);
    row->SetActive(true);
    if (!rect) return;
    // Read before the slide begins, because SlideRow at once moves the row to its start position
    // and the target would be lost.
    const float x = rect->anchoredPosition().x;
    Vellgate::Core::App::RoutineUtil::StartRoutine(SlideRow(rect, x));
}

// Eases the row from x 500 to its target. With a target of 20, halfway through the time OutQuad
// gives 0.75, so the row is at 500 - 0.75 * 480 = 140. The height is read again at each step, so a
// vertical move made by other code meanwhile is kept.
Engine::Routine GameOverScreen::SlideRow(Engine::RectTransform* row, float x) {
    const float y = row->anchoredPosition().y;
    row->setAnchoredPosition({RowSlideStartX, y});
    for (float elapsed = 0.0f; elapsed < RowSlideDuration;) {
        elapsed += Engine::Time::deltaTime();
        const float t = Engine::Easing::Evaluate(Engine::Ease::OutQuad, std::min(elapsed / RowSlideDuration, 1.0f));
        row->setAnchoredPosition({Engine::Lerp(RowSlideStartX, x, t), row->anchoredPosition().y});
        // No yield after the last step, so the exact final position is set in the same frame.
        if (elapsed < RowSlideDuration) co_yield nullptr;
    }
    row->setAnchoredPosition({x, row->anchoredPosition().y});
}

// The main sequence, one step after another. Hiding may stop it at any yield, so state that must
// be restored in that case, such as _isAnimating, is restored there as well.
Engine::Routine GameOverScreen::Reveal() {
    _isAnimating = true;
    // A copy, because the routine lives over many frames and payload() may be given new figures in
    // between.
    const Payload shown = payload();
    SetScoreText(0);
    if (_headerTransform) {
        constexpr float duration = 0.2f;
        constexpr float overshoot = 5.0f;
        for (float elapsed = 0.0f; elapsed < duration;) {
            elapsed += Engine::Time::deltaTime();
            const float t =
                Engine::Easing::Evaluate(Engine::Ease::OutBack, std::min(elapsed / duration, 1.0f), overshoot);
            const float scale = Engine::Lerp(0.5f, 1.0f, t);
            _headerTransform->setLocalScale({scale, scale, 1.0f});
            co_yield nullptr;
        }
        _headerTransform->setLocalScale({1.0f, 1.0f, 1.0f});
    } else {
        // Without a header the same 0.2 s passes, so the later steps keep their timing.
        co_yield Wait(0.2f);
    }
    co_yield Wait(RevealStepDelay);
    auto host = Host();
    // A journey service alone is enough to enter this branch. If the progress lies in no chapter,
    // AnimateJourney hides the bar itself and still counts the score up.
    if (host && host->playersJourney()) {
        SetActive(_playersJourneySliderRoot, true);
        SetScoreY(_scoreYPositionWithStory);
        co_yield AnimateJourney();
    } else {
        SetActive(_playersJourneySliderRoot, false);
        SetScoreY(_scoreYPositionWithoutStory);
        SetScoreText(shown.score);
    }
    _layoutsDisplayed = 0;
    co_yield Wait(RevealStepDelay);
    if (shown.coinsEarned >= 1) {
        RevealRow(_coinContainer);
        co_yield Wait(RevealStepDelay);
    }
    // Asked once and kept, so the XP row and the season pass count-up below agree even if the
    // season pass changes during the waits.
    const bool xp = xpShown();
    if (xp) {
        RevealRow(_xpEntry.container);
        co_yield Wait(RevealStepDelay);
    }
    if (shown.tokensEarned > 0) {
        RevealRow(_tokenEntry.container);
        co_yield Wait(RevealStepDelay);
    }
    if (shown.hammersEarned > 0) {
        RevealRow(_hammersEntry.container);
        co_yield Wait(RevealStepDelay);
    }
    if (shown.didGetVault) {
        RevealRow(_vaultEntry.container);
        co_yield Wait(RevealStepDelay);
    }
    if (xp && _seasonPassDisplay) {
        // Together with the delay after the last row this makes 0.6 s, so that row's 0.3 s slide
        // is over before the XP starts to count.
        co_yield Wait(RevealStepDelay);
        co_yield Wait(RevealStepDelay);
        co_yield _seasonPassDisplay->AnimateXpCountUp();
    }
    EvaluateGoButtonGlow();
    if (_mainMenuBreadcrumb && _mainMenuBreadcrumb->sceneObject()) _mainMenuBreadcrumb->sceneObject()->SetActive(true);
    // The host is fetched again, as much time has passed since the start. The prompts come last so
    // that they do not cut into the reveal.
    if (auto host = Host()) {
        host->ShowFeedbackPromptIfNeeded("EndOfRun", shown.runLength, shown.powerupsPickedUp, shown.visitedAreas);
        host->TryShowReviewAppPopup();
    }
    _isAnimating = false;
}

// Maps progress to a slider value, with a fixed offset at each end so that a small start is
// visible and full stands apart from nearly full. With fudges 0.1 and 0.05, progress 0 gives 0,
// 0.5 gives 0.5 * 0.85 + 0.1 = 0.525, and 1 gives 0.85 + 0.1 + 0.05 = 1.
float GameOverScreen::JourneyBarValue(float progress, float fudgeStart, float fudgeEnd) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    float value = p * (1.0f - (fudgeStart + fudgeEnd));
    if (value > 0.0f) value += fudgeStart;
    if (p >= 1.0f) value += fudgeEnd;
    return value;
}

// Progress is measured between the previous reward's total and this one's. With 1000 before and
// 3000 needed, a score of 1500 gives 500 / 2000 = 0.25, which JourneyBarValue then adjusts. The
// first reward counts from 0. If the two totals do not rise, the bar is full, which also avoids a
// division by zero.
float GameOverScreen::JourneyProgress(const LiveOps::Progression::PlayersJourneyLoot& reward,
                                      std::uint64_t score) const {
    auto host = Host();
    auto journey = host ? host->playersJourney() : nullptr;
    const LiveOps::Progression::PlayersJourneyLoot* previous = journey ? journey->GetPreviousLoot(reward) : nullptr;
    const auto from = static_cast<float>(previous ? previous->totalRequiredScore() : 0);
    const auto to = static_cast<float>(reward.totalRequiredScore());
    const float p = to > from ? (static_cast<float>(score) - from) / (to - from) : 1.0f;
    return JourneyBarValue(p, _playersJourneySliderFudgeStart, _playersJourneySliderFudgeEnd);
}

// Both frames get the same icon and exactly one of them is shown, depending on whether the reward
// is special. AnimateJourney picks the frame to flash by the same test.
void GameOverScreen::ShowJourneyReward(const LiveOps::Progression::PlayersJourneyLoot& reward) {
    auto host = Host();
    const std::string icon = host ? host->JourneyRewardIcons(reward).icon : std::string();
    for (Engine::Image* frame : {_playersJourneyRewardImage, _playersJourneySpecialRewardImage})
        if (frame) frame->setSprite(icon);
    if (_playersJourneySpecialRewardImage)
        SetActive(_playersJourneySpecialRewardImage->sceneObject(), reward.isSpecialReward());
    if (_playersJourneyRewardImage) SetActive(_playersJourneyRewardImage->sceneObject(), !reward.isSpecialReward());
}

// Sets the bar to the progress from before the run, so the reveal can fill it from there. Without
// a service or a chapter for that progress the bar is hidden and the score moves to its other
// height.
void GameOverScreen::InitJourneyBar() {
    SetActive(_playersJourneySliderStoryIcon, true);
    auto host = Host();
    auto journey = host ? host->playersJourney() : nullptr;
    const std::uint64_t before = payload().playersJourneyProgressBefore;
    if (journey && journey->GetChapter(before)) {
        SetActive(_playersJourneySliderRoot, true);
        SetScoreY(_scoreYPositionWithStory);
        if (const LiveOps::Progression::PlayersJourneyLoot* next = journey->GetNextAvailableLoot(before)) {
            ShowJourneyReward(*next);
            if (_playersJourneySlider) _playersJourneySlider->setValue(JourneyProgress(*next, before));
        }
        return;
    }
    SetActive(_playersJourneySliderRoot, false);
    SetScoreY(_scoreYPositionWithoutStory);
}

// Fills the bar and counts the score together, both driven by the same curve value. Starting at
// 300 with an increase of 200, a curve value of 0.5 shows 400. The last pass runs with t at
// exactly 1, so the curve must end at 1 for both to land on their targets. A duration of zero or
// less jumps there in one pass.
Engine::Routine GameOverScreen::AnimateJourneySlider(float from, float to, std::int64_t startingScore,
                                                     std::int64_t increase) {
    const float duration = _playersJourneySliderAnimationTime;
    float t = 0.0f;
    while (true) {
        t = duration > 0.0f ? std::clamp(t + Engine::Time::deltaTime() / duration, 0.0f, 1.0f) : 1.0f;
        const float c = _playersJourneySliderAnimationCurve.Evaluate(t);
        if (_playersJourneySlider) _playersJourneySlider->setValue(Engine::Lerp(from, to, c));
        SetScoreText(startingScore + static_cast<std::int64_t>(c * static_cast<float>(increase)));
        if (t >= 1.0f) break;
        co_yield nullptr;
    }
}

// Holds the journey while something else has the focus, so the bar does not fill or a reward pop
// unseen. It yields nothing if the screen already has it.
Engine::Routine GameOverScreen::WaitForFocus() {
    while (!hasFocus())
        co_yield nullptr;
}

Engine::Routine GameOverScreen::AnimateJourney() {
    auto host = Host();
    auto journey = host ? host->playersJourney() : nullptr;
    if (!journey) co_return;
    // A copy, since the loop holds references to its elements across yields.
    const std::vector<LiveOps::Progression::PlayersJourneyLoot> rewards = payload().playersJourneyLoot;
    const std::uint64_t start = payload().playersJourneyProgressBefore;
    const std::int64_t extra = 0;
    std::int64_t accumulated = 0;
    const LiveOps::Progression::PlayersJourneyChapter* chapter = journey->GetChapter(start);
    // Score already gained within the current chapter, the same scale as requiredScore. It is
    // compared with each reward to find how much is still to be filled.
    std::int64_t local = chapter ? static_cast<std::int64_t>(start - chapter->chapterStartScore()) : 0;
    bool first = true;
    for (const LiveOps::Progression::PlayersJourneyLoot& reward : rewards) {
        ShowJourneyReward(reward);
        // A new chapter counts its required score from zero again. The bar is emptied too, except
        // before the first reward, where InitJourneyBar's value stands.
        if (reward.chapter() != chapter) {
            local = 0;
            chapter = reward.chapter();
            if (!first && _playersJourneySlider) _playersJourneySlider->setValue(0.0f);
        }
        // For a start of 500 in a chapter beginning at 0 and rewards at 800 and 1000, the amounts
        // are 300 and then 200. The score label runs from 0 to 300 and on to 500, because it shows
        // what this run added and not the journey total.
        const std::int64_t amount = static_cast<std::int64_t>(reward.requiredScore()) - local;
        co_yield WaitForFocus();
        // The first fill continues from the progress before the run; later ones begin with an
        // empty bar.
        const float from = first ? JourneyProgress(reward, start) : 0.0f;
        co_yield AnimateJourneySlider(from, 1.0f, extra + accumulated, amount);
        local = reward.requiredScore();
        accumulated += amount;
        co_yield WaitForFocus();
        if (_rewardBounceAndFlashTween && _playersJourneyRewardIconRoot) {
            // The flag lives in the routine's frame and is polled below, so the celebration starts
            // at the tween's first apex and not after its end. Tween and icon root are both
            // required above, for without the animation nothing would set the flag.
            bool apex = false;
            Engine::Image* flash =
                reward.isSpecialReward() ? _playersJourneySpecialRewardImage : _playersJourneyRewardImage;
            _rewardBounceAndFlashTween->Animate(
                _playersJourneyRewardIconRoot, flash, [&apex](Core::Tweens::UITweenCallbackEvent::CallBackEventID id) {
                    if (id == Core::Tweens::UITweenCallbackEvent::CallBackEventID::Apex1) apex = true;
                });
            while (!apex)
                co_yield nullptr;
        }
        if (reward.isSpecialReward()) {
            co_yield Wait(_playersJourneyDelayBetweenSliderAndCelebration);
            bool dismissed = false;
            if (host) host->CelebrateSpecialJourneyReward(reward, [&dismissed] { dismissed = true; });
            while (!dismissed)
                co_yield nullptr;
            // The pause before the next reward is left out at the end of a chapter.
            if (!reward.isLastRewardInChapter()) co_yield Wait(0.5f);
        } else if (_playersJourneyRegularCelebration) {
            Engine::Image* frame = _playersJourneyRewardImage;
            _playersJourneyRegularCelebration->Show(
                reward, host ? host->JourneyRewardIcons(reward) : PlayersJourneyRewardIcons{},
                frame ? Engine::RectTransform::Of(frame->sceneObject()) : nullptr, true);
            while (_playersJourneyRegularCelebration->isShowing())
                co_yield nullptr;
        }
        first = false;
        co_yield Wait(0.15f);
    }
    // The score left after the last reward. Going on with a start of 500 and 500 accumulated, the
    // total is 1000; a journey total of 1200 leaves 200, and the label ends at 700. If the journey
    // total is the lower one, the remainder is 0.
    const std::uint64_t total = start + static_cast<std::uint64_t>(std::max<std::int64_t>(accumulated, 0));
    const auto remaining = static_cast<std::int64_t>(
        ClampToInt(static_cast<std::int64_t>(journey->totalAccumulatedScore()) - static_cast<std::int64_t>(total)));
    if (journey->GetChapter(total)) {
        if (const LiveOps::Progression::PlayersJourneyLoot* next = journey->GetNextAvailableLoot(total)) {
            const float from = JourneyProgress(*next, total);
            if (_playersJourneySlider) _playersJourneySlider->setValue(from);
            ShowJourneyReward(*next);
            co_yield AnimateJourneySlider(from, JourneyProgress(*next, total + static_cast<std::uint64_t>(remaining)),
                                          extra + accumulated, remaining);
        } else {
            // The chapter has no further reward, so the bar stays full while the score counts on.
            co_yield AnimateJourneySlider(1.0f, 1.0f, extra + accumulated, remaining);
        }
    } else {
        // No chapter covers the new total, so the bar goes away and just the score label shows the
        // rest.
        SetActive(_playersJourneySliderRoot, false);
        SetScoreY(_scoreYPositionWithoutStory);
        co_yield AnimateJourneySlider(0.0f, 1.0f, extra + accumulated, remaining);
    }
    co_yield Wait(0.5f);
}

void GameOverScreen::GainedFocus() {
    Core::ScreenOf<GameOverScreenPayload>::GainedFocus();
    ApplyStatusBarMode();
}

void GameOverScreen::SetCoinLabel(int amount) {
    if (_coinLabel) _coinLabel->setText(Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(amount));
}

void GameOverScreen::RestartClicked() {
    auto host = Host();
    if (!host) return;
    // Strictly greater: with a setting of 3, the third run still leads to a start with the intro
    // and the fourth does not.
    const bool skipIntro = host->totalRuns() > _numberOfRunsBeforeQuickStartActivate;
    if (host->TryStartNewRun(skipIntro)) {
        statusBarManager().SetStatusBarMode(Menu::StatusBarMode::None, true, false);
        // The press is logged just for a run that really started; a refused start leads to the
        // offer below instead.
        LogButtonPressed(GoButtonName);
        return;
    }
    // The cast gives null both for a popup that is not bound and for one of another type, and then
    // no offer is made.
    if (auto* offer = dynamic_cast<Menu::IBuyEnergyOrChallengeAttemptPopup*>(
            system().popups().TryGetBound("buyEnergyOrChallengeAttemptPopup")))
        offer->ShowFor(nullptr);
}

std::optional<std::string> GameOverScreen::collectedVaultType() const {
    if (_timesShown == 0 || !payload().didGetVault) return std::nullopt;
    return Hideout::Upgrades::ToString(payload().pickedUpVaultType);
}

void GameOverScreen::GoToMainScreenClicked() {
    ShowMainScreen();
    LogButtonPressed(MainMenuButtonName);
}

// Gives an empty string if no breadcrumb is showing, so the log call needs no case of its own.
std::string GameOverScreen::mainMenuBreadcrumbKind() const {
    if (!_mainMenuBreadcrumb || !_mainMenuBreadcrumb->currentBreadcrumb()) return {};
    const Menu::BreadcrumbAsset* kind = _mainMenuBreadcrumb->currentBreadcrumbAsset();
    return kind ? kind->name() : std::string{};
}

void GameOverScreen::LogButtonPressed(std::string_view button) {
    if (auto host = Host())
        host->LogGameOverScreenButtonPressed(button, mainMenuBreadcrumbKind(), collectedVaultType());
}

void GameOverScreen::EvaluateGoButtonGlow() {
    if (!_energyPlayButtonController) return;
    auto host = Host();
    // Glows after the very first run only; with any other count, or no host, a glow still running
    // is stopped.
    if (host && host->totalRuns() == 1) _energyPlayButtonController->StartGlow();
    else _energyPlayButtonController->StopGlow();
}

void GameOverScreen::ShowMainScreen() { systemInternal().ShowScreen(&systemInternal().mainScreen()); }

void GameOverScreen::BackButtonPressed() {
    // Back is ignored while the main buttons are hidden. A template without that root always lets
    // it through.
    if (_mainButtonRoot && !_mainButtonRoot->activeInHierarchy()) return;
    ShowMainScreen();
}

// Plays a video and, if it was watched, pays the run's coins once more. One request can be open at
// a time, and once the coins are doubled further presses do nothing until the next showing.
void GameOverScreen::DoubleCoinPressed() {
    auto host = Host();
    if (!host || _timesShown == 0 || _hasDoubledCoins || _adRequest != 0) return;
    const unsigned request = ++_adRequests;
    // Set before the video is requested, so an answer that comes within the call itself still
    // matches. If request 1 is answered after Hiding and a new request 2, the numbers differ and
    // it is dropped.
    _adRequest = request;
    host->TryPlayVideo(DoubleCoinSource, [this, request](bool watched) {
        // One answer per request, and none once the coins are doubled.
        if (_adRequest != request) return;
        _adRequest = 0;
        if (!watched || _hasDoubledCoins || _timesShown == 0) return;
        // Fetched again because the answer may come much later than the press. Without a host
        // nothing is paid and the coins do not count as doubled.
        auto paying = Host();
        if (!paying) return;
        // Marked before paying, so anything the payment sets off already sees the coins as
        // doubled.
        _hasDoubledCoins = true;
        const int coins = payload().coinsEarned;
        paying->EarnCoins(DoubleCoinSource, coins);
        SetActive(_doubleCoinsButton, false);
        FinishCoinCountUp();
        _coinCountRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(CoinCountUp(coins, 2 * coins));
        paying->LogDoubleCoinsInfoEvent(true, coins);
    });
}

// Larger amounts count for longer. With limits of 10 and 110 coins and 0.5 and 2.5 s, 60 coins lie
// halfway and take 1.5 s.
float GameOverScreen::CountUpDuration(int amount) const {
    const float t = Engine::InverseLerp(static_cast<float>(_countUpMinCoinAmount), _countUpMaxCoinAmount,
                                        static_cast<float>(amount));
    return Engine::Lerp(_countUpMinDuration, _countUpMaxDuration, t);
}

// Counts the coin label and the status bar up together. The bar is in manual mode meanwhile, so
// that it shows the counted value and not the balance, which has already been paid.
Engine::Routine GameOverScreen::CoinCountUp(int from, int to) {
    auto host = Host();
    Economy::CurrencyParameters* coins = host ? host->coinCurrency() : nullptr;
    // The balance without this run's doubled coins. With 1200 now and a count from 100 to 200 this
    // is 1000, so the bar runs from 1100 to 1200 and ends on the real balance.
    const int before = host ? host->coinBalance() - to : 0;
    // Stored before the first yield, so FinishCoinCountUp knows the final figure if it stops the
    // routine halfway.
    _countTarget = to;
    if (_coinLabel && _doubleCoinColor) _coinLabel->setColor(_doubleCoinColor->value());
    Menu::StatusBarManager& bar = statusBarManager();
    bar.SetManualUpdateMode(true);
    _manualStatusBar = true;
    if (coins) bar.SetCurrencyDisplayAmount(coins, before + from);
    for (float waited = 0.0f; waited < _coinCountStartDelay; waited += Engine::Time::deltaTime())
        co_yield nullptr;
    const float duration = CountUpDuration(to - from);
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += Engine::Time::deltaTime();
        const int value = Engine::RoundToInt(Engine::Lerp(static_cast<float>(from), static_cast<float>(to),
                                                          duration > 0.0f ? elapsed / duration : 1.0f));
        if (coins) bar.SetCurrencyDisplayAmount(coins, before + value);
        SetCoinLabel(value);
        co_yield nullptr;
    }
    // The last step may fall past the end of the duration, so the exact target is written here.
    // Manual mode is left before the refresh, which then shows the real balance again.
    SetCoinLabel(to);
    bar.SetManualUpdateMode(false);
    _manualStatusBar = false;
    bar.Refresh();
}

// Brings a count-up to its end at once, so the label does not stay on a middle value or the status
// bar in manual mode. After a count-up that ended by itself, or none, _manualStatusBar is false
// and the display is left alone.
void GameOverScreen::FinishCoinCountUp() {
    if (_coinCountRoutine.IsRunning()) Vellgate::Core::App::RoutineUtil::StopRoutine(_coinCountRoutine);
    _coinCountRoutine = {};
    if (!_manualStatusBar) return;
    SetCoinLabel(_countTarget);
    Menu::StatusBarManager& bar = statusBarManager();
    bar.SetManualUpdateMode(false);
    _manualStatusBar = false;
    bar.Refresh();
}

void GameOverScreen::Hiding() {
    Core::ScreenOf<GameOverScreenPayload>::Hiding();
    if (_characterRender) _characterRender->Clear();
    if (_energyPlayButtonController) _energyPlayButtonController->StopGlow();
    // A stopped routine does not reach its last lines, so the animation flag is cleared here.
    Vellgate::Core::App::RoutineUtil::StopRoutine(_revealRoutine);
    _revealRoutine = {};
    _isAnimating = false;
    FinishCoinCountUp();
    // A video answer after the screen has gone pays nothing.
    _adRequest = 0;
    auto host = Host();
    // Logged once per hiding if the doubling was not taken; the other outcome is logged when the
    // coins are paid.
    if (host && _timesShown > 0 && !_hasDoubledCoins) host->LogDoubleCoinsInfoEvent(false, payload().coinsEarned);
}

// Redirects the copied references to the clone's own objects; one left out would keep acting on
// the source. The colour assets and the reward tween are not remapped, so the clone shares them
// with its source.
void GameOverScreen::OnCloned(const Engine::CloneMap& map) {
    Core::ScreenOf<GameOverScreenPayload>::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _distanceLabel = map.Map(_distanceLabel);
    _coinLabel = map.Map(_coinLabel);
    _headerTransform = map.Map(_headerTransform);
    _doubleCoinsButton = map.Map(_doubleCoinsButton);
    _mainButtonRoot = map.Map(_mainButtonRoot);
    _goButton = map.Map(_goButton);
    _mainMenuButton = map.Map(_mainMenuButton);
    _mainMenuBreadcrumb = map.Map(_mainMenuBreadcrumb);
    _energyPlayButtonController = map.Map(_energyPlayButtonController);
    _scoreTransform = map.Map(_scoreTransform);
    _characterRender = map.Map(_characterRender);
    _playersJourneyRegularCelebration = map.Map(_playersJourneyRegularCelebration);
    _playersJourneySliderRoot = map.Map(_playersJourneySliderRoot);
    _playersJourneySlider = map.Map(_playersJourneySlider);
    _playersJourneySliderStoryIcon = map.Map(_playersJourneySliderStoryIcon);
    _playersJourneyRewardImage = map.Map(_playersJourneyRewardImage);
    _playersJourneySpecialRewardImage = map.Map(_playersJourneySpecialRewardImage);
    _playersJourneyRewardIconRoot = map.Map(_playersJourneyRewardIconRoot);
    _coinContainer = map.Map(_coinContainer);
    for (CollectedItemEntryInfo* entry : {&_tokenEntry, &_hammersEntry, &_vaultEntry, &_xpEntry})
        entry->OnCloned(map);
    _collectedItemsLayout = map.Map(_collectedItemsLayout);
    _seasonPassDisplay = map.Map(_seasonPassDisplay);
}

// Lists the template's fields by name. Runtime state is left out, as in the copy constructor.
// InitializeType is registered as well, so it can be reached through reflection.
void GameOverScreen::Reflect(Engine::TypeBuilder<GameOverScreen>& t) {
    t.Name("GameOverScreen")
        .Base<Core::ScreenBase>()
        .Field("_scoreLabel", &GameOverScreen::_scoreLabel)
        .Field("_distanceLabel", &GameOverScreen::_distanceLabel)
        .Field("_coinLabel", &GameOverScreen::_coinLabel)
        .Field("_headerTransform", &GameOverScreen::_headerTransform)
        .Field("_normalCoinColor", &GameOverScreen::_normalCoinColor)
        .Field("_modifiedCoinColor", &GameOverScreen::_modifiedCoinColor)
        .Field("_doubleCoinColor", &GameOverScreen::_doubleCoinColor)
        .Field("_doubleCoinsButton", &GameOverScreen::_doubleCoinsButton)
        .Field("_coinCountStartDelay", &GameOverScreen::_coinCountStartDelay)
        .Field("_countUpMinDuration", &GameOverScreen::_countUpMinDuration)
        .Field("_countUpMaxDuration", &GameOverScreen::_countUpMaxDuration)
        .Field("_countUpMinCoinAmount", &GameOverScreen::_countUpMinCoinAmount)
        .Field("_countUpMaxCoinAmount", &GameOverScreen::_countUpMaxCoinAmount)
        .Field("_mainButtonRoot", &GameOverScreen::_mainButtonRoot)
        .Field("_normalHeaderYPos", &GameOverScreen::_normalHeaderYPos)
        .Field("_energyHeaderYPos", &GameOverScreen::_energyHeaderYPos)
        .Field("_goButton", &GameOverScreen::_goButton)
        .Field("_numberOfRunsBeforeQuickStartActivate", &GameOverScreen::_numberOfRunsBeforeQuickStartActivate)
        .Field("_mainMenuButton", &GameOverScreen::_mainMenuButton)
        .Field("_mainMenuBreadcrumb", &GameOverScreen::_mainMenuBreadcrumb)
        .Field("_energyPlayButtonController", &GameOverScreen::_energyPlayButtonController)
        .Field("_scoreTransform", &GameOverScreen::_scoreTransform)
        .Field("_characterRender", &GameOverScreen::_characterRender)
        .Field("_transformSetup", &GameOverScreen::_transformSetup)
        .Field("_playersJourneyRegularCelebration", &GameOverScreen::_playersJourneyRegularCelebration)
        .Field("_playersJourneySliderRoot", &GameOverScreen::_playersJourneySliderRoot)
        .Field("_playersJourneySlider", &GameOverScreen::_playersJourneySlider)
        .Field("_playersJourneySliderStoryIcon", &GameOverScreen::_playersJourneySliderStoryIcon)
        .Field("_playersJourneyRewardImage", &GameOverScreen::_playersJourneyRewardImage)
        .Field("_playersJourneySpecialRewardImage", &GameOverScreen::_playersJourneySpecialRewardImage)
        .Field("_playersJourneyRewardIconRoot", &GameOverScreen::_playersJourneyRewardIconRoot)
        .Field("_rewardBounceAndFlashTween", &GameOverScreen::_rewardBounceAndFlashTween)
        .Field("_scoreYPositionWithStory", &GameOverScreen::_scoreYPositionWithStory)
        .Field("_scoreYPositionWithoutStory", &GameOverScreen::_scoreYPositionWithoutStory)
        .Field("_playersJourneySliderAnimationTime", &GameOverScreen::_playersJourneySliderAnimationTime)
        .Field("_playersJourneyDelayBetweenSliderAndCelebration",
               &GameOverScreen::_playersJourneyDelayBetweenSliderAndCelebration)
        .Field("_playersJourneySliderFudgeStart", &GameOverScreen::_playersJourneySliderFudgeStart)
        .Field("_playersJourneySliderFudgeEnd", &GameOverScreen::_playersJourneySliderFudgeEnd)
        .Field("_playersJourneySliderAnimationCurve", &GameOverScreen::_playersJourneySliderAnimationCurve)
        .Field("_coinContainer", &GameOverScreen::_coinContainer)
        .Field("_tokenEntry", &GameOverScreen::_tokenEntry)
        .Field("_hammersEntry", &GameOverScreen::_hammersEntry)
        .Field("_vaultEntry", &GameOverScreen::_vaultEntry)
        .Field("_xpEntry", &GameOverScreen::_xpEntry)
        .Field("_normalXpColor", &GameOverScreen::_normalXpColor)
        .Field("_modifiedXpColor", &GameOverScreen::_modifiedXpColor)
        .Field("_collectedItemsLayout", &GameOverScreen::_collectedItemsLayout)
        .Field("_seasonPassDisplay", &GameOverScreen::_seasonPassDisplay)
        .Method("InitializeType", &GameOverScreen::InitializeType);
}

} // namespace Vellgate::UI::Run
