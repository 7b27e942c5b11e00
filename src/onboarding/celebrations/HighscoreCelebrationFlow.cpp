/*
 * Plays back a new high score in two phases. Init validates the payload, submits the score and
 * stores the gained ranks with the wallet amounts from before the run; the ContentAnimation
 * coroutine then works from that stored state and ends at once when no rank was gained. A tap
 * reaches the running coroutine through the shared speed modifier, which is read whenever a wait,
 * tween or icon flight starts. The leaderboard comes from one static provider, so InitializeType
 * has to run before Init for ranks to appear. DoEnd releases the sounds and the status bar's
 * manual mode.
 */
#include "onboarding/celebrations/HighscoreCelebrationFlow.h"

#include "core/util/NumberExtensions.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/routines/WaitWhile.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "ui/core/IUISound.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

#include <algorithm>

namespace Vellgate::Onboarding {

using LiveOps::Progression::ISinglePlayerLeaderboardService;
using LiveOps::Progression::SinglePlayerLeaderboardEntry;
using UI::Presentation::CelebrationTweens;

namespace {
constexpr float StepDuration = 0.2f;
constexpr float RootDelay = 0.1f;
constexpr float RankPause = 0.5f;
constexpr float FinalWait = 0.5f;

// Asked at each use and not kept, so the flow never holds the service
// beyond the engine that made it.
Engine::Provider<ISinglePlayerLeaderboardService>& Shared() {
    // Constructed at first use and empty until InitializeType fills it, which is why Init tests
    // the provider itself before calling it.
    static Engine::Provider<ISinglePlayerLeaderboardService> provider;
    return provider;
}
} // namespace

HighscoreCelebrationFlow::HighscoreCelebrationFlow() = default;

// Copies the designer fields alone; the sound instances are unique_ptrs and cannot be copied, and
// the ranks, amounts and modifier start at their defaults. The copied pointers still name the
// source's parts until OnCloned maps them. A new designer field must be added here and in Reflect,
// and in OnCloned too if it points into the cloned scene.
HighscoreCelebrationFlow::HighscoreCelebrationFlow(const HighscoreCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _highscoreRewardRoot(other._highscoreRewardRoot), _rankLabel(other._rankLabel),
      _rewardAmountLabel(other._rewardAmountLabel), _achievedLabelLocalization(other._achievedLabelLocalization),
      _medalContainer(other._medalContainer), _rewardImage(other._rewardImage),
      _highscoreContentCanvasGroup(other._highscoreContentCanvasGroup), _movingIcon(other._movingIcon),
      _movingIconStart(other._movingIconStart), _currencyData(other._currencyData),
      _rewardAudioDefinitions(other._rewardAudioDefinitions),
      _coinImpactAudioDefinition(other._coinImpactAudioDefinition), _movingIconSpeed(other._movingIconSpeed) {}

HighscoreCelebrationFlow::~HighscoreCelebrationFlow() = default;

void HighscoreCelebrationFlow::InitializeType(Engine::Provider<ISinglePlayerLeaderboardService> leaderboard) {
    Shared() = std::move(leaderboard);
}

// With the provider empty, Init submits nothing and the content animation has no ranks to show.
void HighscoreCelebrationFlow::ResetForTests() { Shared() = nullptr; }

void HighscoreCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    const auto* highscore = dynamic_cast<const HighscorePresentationObject*>(payload.get());
    // The cast yields null for a null payload as well as for a foreign type, so both end here,
    // before the leaderboard or the base flow is touched.
    if (!highscore || !highscore->reward)
        throw Engine::ArgumentError("The high-score celebration needs a HighscorePresentationObject with a reward.",
                                    "payload");
    const std::shared_ptr<ISinglePlayerLeaderboardService> leaderboard = Shared() ? Shared()() : nullptr;
    // Unlocking comes before TrySubmitScore below, so the score is submitted to an unlocked board.
    if (leaderboard && !leaderboard->isUnlocked()) leaderboard->Unlock();
    GeneralCelebrationFlow::Init(payload);
    const Localization::IStrings* strings = Strings();
    _achievedLabelLocalization.SetLabel(strings);
    _currentSpeedUpModifier = 1.0f;

    // Emptied before the submission, so that a rejected score or an absent leaderboard leaves no
    // ranks from an earlier showing.
    _rewardsGained.clear();
    std::vector<const SinglePlayerLeaderboardEntry*> rewards;
    if (leaderboard && leaderboard->TrySubmitScore(highscore->reward->amount(), rewards)) {
        // The entries are borrowed: the flow holds plain pointers and does not delete them, so
        // they must outlive the content animation.
        _rewardsGained = std::move(rewards);
        _coinAmountBeforeRewards = highscore->coinsBeforeRun;
        _keyAmountBeforeRewards = highscore->keysBeforeRun;
    }

    // Both scales start at zero because the first rank's tweens grow them to one.
    if (_highscoreRewardRoot) _highscoreRewardRoot->setLocalScale(Engine::Vector3(0.0f));
    if (_highscoreContentCanvasGroup) _highscoreContentCanvasGroup->transform()->setLocalScale(Engine::Vector3(0.0f));
    if (_movingIcon) _movingIcon->sceneObject()->SetActive(false);

    _coinImpactAudioInstance = CreateSound(_coinImpactAudioDefinition);
    // One instance per definition, in the same order and with null results kept, so a sound's
    // index equals its definition's index.
    _rewardAudioInstances.clear();
    for (const std::string& definition : _rewardAudioDefinitions)
        _rewardAudioInstances.push_back(CreateSound(definition));
}

void HighscoreCelebrationFlow::Clicked() {
    GeneralCelebrationFlow::Clicked();
    // Assigned and not multiplied, so a second tap leaves it at 0.5. It lasts until the next Init
    // sets it back to 1.
    _currentSpeedUpModifier = TappedSpeedUpModifier;
}

void HighscoreCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    if (UI::Menu::StatusBarManager* bar = StatusBar()) {
        // Done whether or not the animation reached its end, so a flow that is closed halfway does
        // not leave the bar in manual mode. The mode goes off before the refresh.
        bar->SetManualUpdateMode(false);
        bar->Refresh();
    }
    _rewardAudioInstances.clear();
    _coinImpactAudioInstance.reset();
}

void HighscoreCelebrationFlow::PlayRewardSound(std::size_t index) {
    // An index past the end or a null instance is silent, which covers a flow without reward
    // sounds.
    if (index < _rewardAudioInstances.size() && _rewardAudioInstances[index]) _rewardAudioInstances[index]->Play();
}

Engine::Routine HighscoreCelebrationFlow::WaitScaled(float seconds) {
    // The length is fixed when the wait is created: 0.2 s becomes 0.1 s after a tap, but a tap
    // during the wait does not shorten it.
    co_yield Engine::WaitForSeconds(seconds * _currentSpeedUpModifier);
}

void HighscoreCelebrationFlow::ShowEntry(const SinglePlayerLeaderboardEntry& entry) {
    const Localization::IStrings* strings = Strings();
    // Without strings the rank label keeps its previous text, while the amount and sprite are
    // still updated.
    if (_rankLabel && strings) _rankLabel->setText(entry.GetEntryName(*strings));
    if (_rewardAmountLabel)
        _rewardAmountLabel->setText(Core::Util::NumberExtensions::ToStringWithThousandSeparator(entry.reward.amount()));
    if (_rewardImage) _rewardImage->setSprite(entry.rewardSprite);
}

Engine::Routine HighscoreCelebrationFlow::ContentAnimation() {
    // Leaves before manual mode is switched on, so the status bar is untouched when there is
    // nothing to present.
    if (_rewardsGained.empty()) co_return;
    UI::Menu::StatusBarManager* bar = StatusBar();
    if (bar) bar->SetManualUpdateMode(true);
    Economy::CurrencyParameters* coinKind = _currencyData ? _currencyData->coinParameters() : nullptr;
    Economy::CurrencyParameters* keyKind = _currencyData ? _currencyData->keyParameters() : nullptr;
    // Running total for the coin label. Starting from 100 with rewards of 50 and 75, it shows 100,
    // then 150, then 225.
    int coins = _coinAmountBeforeRewards;
    std::size_t sound = 0;
    // Taken from the canvas group, so the checks on the group further down also guard the uses of
    // content.
    Engine::Transform* content = _highscoreContentCanvasGroup ? _highscoreContentCanvasGroup->transform() : nullptr;
    for (std::size_t i = 0; i < _rewardsGained.size(); ++i) {
        // This reference is held across the yields below, so the list must not change while the
        // animation runs, and its entries must not be null.
        const SinglePlayerLeaderboardEntry& entry = *_rewardsGained[i];
        if (i == 0) {
            ShowEntry(entry);
            co_yield WaitScaled(StepDuration);
            // The root grows once, for the first rank, and stays at full size for the later ones.
            // Its tween is not awaited and runs alongside the content's.
            if (_highscoreRewardRoot)
                CelebrationTweens::Scale(*_highscoreRewardRoot, Engine::Vector3(1.0f),
                                         StepDuration * _currentSpeedUpModifier);
            if (content) {
                auto grow =
                    CelebrationTweens::Scale(*content, Engine::Vector3(1.0f), StepDuration * _currentSpeedUpModifier);
                if (grow) {
                    // The 0.1 s delay lets the root start first; unlike the duration, it is not
                    // shortened by a tap.
                    grow->SetEase(Engine::Ease::OutBack).SetDelay(RootDelay);
                    co_yield grow;
                }
            }
            PlayRewardSound(sound);
        } else {
            std::shared_ptr<Engine::Tween> fade;
            if (_highscoreContentCanvasGroup) {
                // Shrinking and fading run together for the same duration, so waiting for the fade
                // covers both.
                CelebrationTweens::Scale(*content, Engine::Vector3(0.0f), StepDuration * _currentSpeedUpModifier);
                fade = CelebrationTweens::Fade(*_highscoreContentCanvasGroup, 0.0f,
                                               StepDuration * _currentSpeedUpModifier);
            }
            if (fade) co_yield fade;
            PlayRewardSound(sound);
            // The texts and sprite are swapped after the fade-out, while the content is invisible,
            // so the change from one rank to the next is not seen.
            ShowEntry(entry);
            co_yield WaitScaled(StepDuration);
            if (_highscoreContentCanvasGroup) {
                if (auto grow = CelebrationTweens::Scale(*content, Engine::Vector3(1.0f),
                                                         StepDuration * _currentSpeedUpModifier))
                    grow->SetEase(Engine::Ease::OutBack);
                fade = CelebrationTweens::Fade(*_highscoreContentCanvasGroup, 1.0f,
                                               StepDuration * _currentSpeedUpModifier);
            }
            if (fade) co_yield fade;
        }
        co_yield WaitScaled(RankPause);

        // Every rank's reward is flown as coins, whatever its kind.
        const int newCoins = coins + entry.reward.amount();
        if (bar) {
            bar->SetStatusBarMode(UI::Menu::StatusBarMode::PopupWithoutShopButton, false, false);
            // Set again for each rank with the total reached so far, so the label stands at the
            // old amount while the icon flies.
            bar->SetCurrencyDisplayAmount(coinKind, coins);
            bar->SetCurrencyDisplayAmount(keyKind, _keyAmountBeforeRewards);
        }
        Engine::RectTransform* target = bar ? bar->GetLabelTransform(coinKind) : nullptr;
        if (_movingIcon && _movingIconStart && target) {
            _movingIcon->sceneObject()->SetActive(true);
            // The modifier shrinks durations, so a speed is divided by it: 2.0 / 0.5 gives 4.0
            // after a tap. The speed is passed at launch, so a tap in mid-flight counts from the
            // next rank on.
            _movingIcon->Move(*_movingIconStart, *target, _movingIconSpeed / _currentSpeedUpModifier, true, nullptr,
                              true, true, 1.0f, false);
            UI::Core::MovingIcon* icon = _movingIcon;
            // Holds the impact sound and the new amount back until the icon has landed. Without an
            // icon, start point or target the flight is skipped and the label counts up directly.
            co_yield Engine::WaitWhile([icon] { return icon->isAnimating(); });
        }
        if (_coinImpactAudioInstance) _coinImpactAudioInstance->Play();
        if (bar) {
            bar->BounceCurrencyLabel(coinKind);
            bar->SetCurrencyDisplayAmount(coinKind, newCoins);
        }
        co_yield WaitScaled(StepDuration);
        coins = newCoins;
        // Steps to the next sound and stays on the last: three sounds over five ranks play 0, 1,
        // 2, 2, 2. The empty check matters because size() - 1 is unsigned and would wrap round to
        // a huge index.
        if (!_rewardAudioInstances.empty()) sound = std::min(sound + 1, _rewardAudioInstances.size() - 1);
    }
    co_yield Engine::WaitForSecondsRealtime(FinalWait);
    if (bar) bar->SetStatusBarMode(UI::Menu::StatusBarMode::None, false, false);
}

// The currency data and the sound definitions are not mapped, so a clone uses the same currency
// data as its source.
void HighscoreCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    _highscoreRewardRoot = map.Map(_highscoreRewardRoot);
    _rankLabel = map.Map(_rankLabel);
    _rewardAmountLabel = map.Map(_rewardAmountLabel);
    _achievedLabelLocalization.OnCloned(map);
    _medalContainer = map.Map(_medalContainer);
    _rewardImage = map.Map(_rewardImage);
    _highscoreContentCanvasGroup = map.Map(_highscoreContentCanvasGroup);
    _movingIcon = map.Map(_movingIcon);
    _movingIconStart = map.Map(_movingIconStart);
}

// Binds the designer fields only; what Init and the animation compute stays out.
void HighscoreCelebrationFlow::Reflect(Engine::TypeBuilder<HighscoreCelebrationFlow>& t) {
    t.Name("HighscoreCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_highscoreRewardRoot", &HighscoreCelebrationFlow::_highscoreRewardRoot)
        .Field("_rankLabel", &HighscoreCelebrationFlow::_rankLabel)
        .Field("_rewardAmountLabel", &HighscoreCelebrationFlow::_rewardAmountLabel)
        .Field("_achievedLabelLocalization", &HighscoreCelebrationFlow::_achievedLabelLocalization)
        .Field("_medalContainer", &HighscoreCelebrationFlow::_medalContainer)
        .Field("_rewardImage", &HighscoreCelebrationFlow::_rewardImage)
        .Field("_highscoreContentCanvasGroup", &HighscoreCelebrationFlow::_highscoreContentCanvasGroup)
        .Field("_movingIcon", &HighscoreCelebrationFlow::_movingIcon)
        .Field("_movingIconStart", &HighscoreCelebrationFlow::_movingIconStart)
        .Field("_currencyData", &HighscoreCelebrationFlow::_currencyData)
        .Field("_rewardAudioDefinitions", &HighscoreCelebrationFlow::_rewardAudioDefinitions)
        .Field("_coinImpactAudioDefinition", &HighscoreCelebrationFlow::_coinImpactAudioDefinition)
        .Field("_movingIconSpeed", &HighscoreCelebrationFlow::_movingIconSpeed);
}

} // namespace Vellgate::Onboarding
