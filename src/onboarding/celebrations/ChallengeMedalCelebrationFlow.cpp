/*
 * Presents the rewards of achieved challenge goals one by one, with medal, amount and a coin or
 * key icon flying to the status bar. Init checks the payload and collapses the parts to scale 0;
 * ContentAnimation then runs the sequence, filling the widgets through ShowReward and counting
 * currency up through FlyCurrency; DoEnd hands the status bar back and drops the sounds. The
 * totals shown start from the payload's amounts before the rewards, because the payout has already
 * happened. A tap changes _currentSpeedUpModifier, which later pauses and flights read.
 */
#include "onboarding/celebrations/ChallengeMedalCelebrationFlow.h"

#include "core/util/NumberExtensions.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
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
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "liveops/events/IMedal.h"
#include "localization/IStrings.h"
#include "onboarding/PresentationObject.h"
#include "ui/core/IUISound.h"
#include "ui/core/IconOverride.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/MovingIcon.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

#include <algorithm>

namespace Vellgate::Onboarding {

using UI::Presentation::CelebrationTweens;

namespace {
void ScaleAtOnce(Engine::Transform* transform, float scale) {
    if (transform) transform->setLocalScale(Engine::Vector3(scale));
}
Engine::Transform* TransformOf(Engine::CanvasGroup* group) { return group ? group->transform() : nullptr; }
// Without a string table the key itself is shown, so labels are never left with the template's
// text.
std::string Text(const std::string& key) {
    const Localization::IStrings* strings = GeneralCelebrationFlow::Strings();
    return strings ? UI::Core::LocalizedText::Of(*strings, key.c_str()) : key;
}
} // namespace

ChallengeMedalCelebrationFlow::ChallengeMedalCelebrationFlow() = default;

// Copies designer data only. The payload pointer, the speed modifier and the sound instances are
// left out because Init sets them for each showing. A new designer field has to be added to this
// list by hand, or clones of the template lose it.
ChallengeMedalCelebrationFlow::ChallengeMedalCelebrationFlow(const ChallengeMedalCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _rewardRoot(other._rewardRoot), _rankLabel(other._rankLabel),
      _rewardAmountLabel(other._rewardAmountLabel), _rewardMedal(other._rewardMedal), _rewardImage(other._rewardImage),
      _rewardCanvasGroup(other._rewardCanvasGroup), _rewardLootCanvasGroup(other._rewardLootCanvasGroup),
      _movingCoinIcon(other._movingCoinIcon), _movingKeyIcon(other._movingKeyIcon),
      _movingIconStart(other._movingIconStart), _currencyData(other._currencyData),
      _lootIconOverrides(other._lootIconOverrides), _challengeEventTitle(other._challengeEventTitle),
      _scoreLayout(other._scoreLayout), _scoreLabel(other._scoreLabel), _scoreIcon(other._scoreIcon),
      _rewardSounds(other._rewardSounds), _movingIconSpeed(other._movingIconSpeed) {}

ChallengeMedalCelebrationFlow::~ChallengeMedalCelebrationFlow() = default;

void ChallengeMedalCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // A null payload fails the cast as well. The check comes before the base Init, so a wrong
    // payload throws before anything has changed, and the popup drops the entry.
    const auto* medal = dynamic_cast<const ChallengeMedalPresentationObject*>(payload.get());
    if (!medal) throw Engine::ArgumentError("Value must be a ChallengeMedalPresentationObject", "payload");
    GeneralCelebrationFlow::Init(std::move(payload));
    // A plain pointer that owns nothing: it is valid only while a shared_ptr keeps the payload
    // alive.
    _medalPayload = medal;
    _currentSpeedUpModifier = 1.0f;

    ScaleAtOnce(_rewardRoot, 0.0f);
    ScaleAtOnce(TransformOf(_rewardLootCanvasGroup), 0.0f);
    ScaleAtOnce(TransformOf(_rewardCanvasGroup), 0.0f);
    // The icons stay inactive until FlyCurrency needs them.
    for (UI::Core::MovingIcon* icon : {_movingCoinIcon, _movingKeyIcon})
        if (icon) icon->sceneObject()->SetActive(false);

    if (_scoreLayout) _scoreLayout->sceneObject()->SetActive(true);
    // Without an event the title and icon keep what the template shows.
    if (medal->challengeEvent) {
        if (_challengeEventTitle) _challengeEventTitle->setText(Text(medal->challengeEvent->titleKey()));
        if (_scoreIcon) _scoreIcon->setSprite(medal->challengeEvent->eventIcon());
    }
    if (_scoreLabel) {
        // An unchanged text is not set again; the label is marked for a rebuild instead.
        if (_scoreLabel->text() == medal->score) _scoreLabel->SetVerticesDirty();
        else _scoreLabel->setText(medal->score);
    }
    ScaleAtOnce(_scoreLayout, 0.0f);

    _rewardSoundInstances.clear();
    // One slot per designer entry, in the same order, so ShowReward can pick by medal tier; a null
    // instance still keeps its slot.
    for (const std::string& definition : _rewardSounds)
        _rewardSoundInstances.push_back(CreateSound(definition));
}

void ChallengeMedalCelebrationFlow::Clicked() {
    GeneralCelebrationFlow::Clicked();
    // Stays in force until the next Init. A pause or flight already under way keeps its length,
    // since the modifier is read only when one starts.
    _currentSpeedUpModifier = TappedSpeedUpModifier;
}

void ChallengeMedalCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    // ContentAnimation switched the bar to manual; leaving that mode here rather than at the end
    // of the animation covers a flow that is ended early.
    if (UI::Menu::StatusBarManager* bar = StatusBar()) {
        bar->SetManualUpdateMode(false);
        bar->Refresh();
    }
    // An early end can catch an icon in mid-flight.
    for (UI::Core::MovingIcon* icon : {_movingCoinIcon, _movingKeyIcon})
        if (icon && icon->isAnimating()) icon->Stop();
    _rewardSoundInstances.clear();
}

void ChallengeMedalCelebrationFlow::ShowReward(const LiveOps::Events::IChallengeEventGoal& goal,
                                               const Economy::Loot& reward) {
    // A goal without a medal leaves the label and medal image as they were and plays no sound.
    const LiveOps::Events::IMedal* medal = goal.medal();
    if (_rankLabel && medal) _rankLabel->setText(Text(medal->displayNameKey()));
    if (_rewardMedal && medal) _rewardMedal->setSprite(medal->sprite());
    if (_rewardAmountLabel)
        _rewardAmountLabel->setText(Core::Util::NumberExtensions::ToStringWithThousandSeparator(reward.amount()));
    if (_rewardImage) {
        // An override for this kind of loot wins over the loot's own icon.
        std::optional<std::string> icon =
            _lootIconOverrides ? _lootIconOverrides->GetIconOverride(reward.parameters()) : std::nullopt;
        _rewardImage->setSprite(icon ? *icon : reward.icon());
    }
    const int tier = medal ? medal->tier() : 0;
    if (tier <= 0 || _rewardSoundInstances.empty()) return;
    // Tiers count from 1 and the last sound serves all higher tiers: with three sounds, tier 1
    // gives index 0 and tier 5 gives min(5, 3) - 1 = 2. The return above keeps both operands at 1
    // or more, so the unsigned subtraction cannot wrap.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(tier), _rewardSoundInstances.size()) - 1;
    if (_rewardSoundInstances[index]) _rewardSoundInstances[index]->Play();
}

Engine::Routine ChallengeMedalCelebrationFlow::FlyCurrency(int fromAmount, int toAmount,
                                                           Economy::CurrencyParameters* currency,
                                                           UI::Core::MovingIcon* icon) {
    // A reward of zero or less gets no flight and leaves the bar alone.
    if (fromAmount >= toAmount) co_return;
    UI::Menu::StatusBarManager* bar = StatusBar();
    if (bar) {
        bar->SetStatusBarMode(UI::Menu::StatusBarMode::PopupWithoutShopButton, false, false);
        bar->SetCurrencyDisplayAmount(currency, fromAmount);
    }
    Engine::RectTransform* target = bar ? bar->GetLabelTransform(currency) : nullptr;
    // If the icon, its start or the bar's label is missing, the flight is skipped but the total
    // below still changes.
    if (icon && _movingIconStart && target) {
        icon->sceneObject()->SetActive(true);
        // Dividing here matches the multiplication in the reward pause: a modifier of 0.5 doubles
        // the speed and halves the pause.
        icon->Move(*_movingIconStart, *target, _movingIconSpeed / _currentSpeedUpModifier, true, nullptr, true, true,
                   1.0f, false);
        co_yield Engine::WaitWhile([icon] { return icon->isAnimating(); });
    }
    // The new total appears only once the icon has stopped moving, so the number changes on
    // arrival.
    if (bar) {
        bar->BounceCurrencyLabel(currency);
        bar->SetCurrencyDisplayAmount(currency, toAmount);
    }
    co_yield Engine::WaitForSeconds(transitionTime());
}

Engine::Routine ChallengeMedalCelebrationFlow::ContentAnimation() {
    if (!_medalPayload) co_return;
    Economy::CurrencyParameters* coinKind = _currencyData ? _currencyData->coinParameters() : nullptr;
    Economy::CurrencyParameters* keyKind = _currencyData ? _currencyData->keyParameters() : nullptr;
    int coins = _medalPayload->coinsBeforeRewards;
    int keys = _medalPayload->keysBeforeRewards;
    UI::Menu::StatusBarManager* bar = StatusBar();
    if (bar) {
        // Manual mode comes before the old amounts are set, so that the bar shows the totals from
        // before the payout and each flight can raise them.
        bar->SetManualUpdateMode(true);
        bar->SetCurrencyDisplayAmount(coinKind, coins);
        bar->SetCurrencyDisplayAmount(keyKind, keys);
    }
    if (_scoreLayout) {
        if (auto grow = CelebrationTweens::Scale(*_scoreLayout, Engine::Vector3(1.0f), transitionTime())) {
            grow->SetEase(Engine::Ease::OutBack, CelebrationTweens::RevealOvershoot);
            // Yielding the tween holds the sequence until the score has grown in.
            co_yield grow;
        }
    }

    Engine::Transform* loot = TransformOf(_rewardLootCanvasGroup);
    Engine::Transform* block = TransformOf(_rewardCanvasGroup);
    const LiveOps::Events::IChallengeEventGoal* previousGoal = nullptr;
    bool first = true;
    // Fades the loot part, or the whole block with its medal, to alpha.
    auto fade = [&](bool includeMedal, float to) -> std::shared_ptr<Engine::Tween> {
        Engine::CanvasGroup* group = includeMedal ? _rewardCanvasGroup : _rewardLootCanvasGroup;
        Engine::Transform* part = includeMedal ? block : loot;
        // Collapsing the loot part together with the block means it has to be put back to full
        // size when the block returns, which the next line does. The exact comparisons hold
        // because the callers pass only the literals 0 and 1.
        if (includeMedal && to == 0.0f) ScaleAtOnce(loot, 0.0f);
        if (includeMedal && to == 1.0f) ScaleAtOnce(loot, 1.0f);
        if (part) CelebrationTweens::Scale(*part, Engine::Vector3(to), transitionTime());
        // Only the fade is returned for the caller to wait on; the scale runs beside it for the
        // same time. Without a canvas group there is nothing to wait for.
        return group ? CelebrationTweens::Fade(*group, to, transitionTime()) : nullptr;
    };
    // The list of pointers is copied, so the loop does not depend on the payload's vector across
    // its waits; the goals themselves are not copied.
    const std::vector<const LiveOps::Events::IChallengeEventGoal*> goals = _medalPayload->achievedGoals;
    for (const LiveOps::Events::IChallengeEventGoal* goal : goals) {
        if (!goal) continue;
        for (const Economy::Loot& reward : goal->rewards()) {
            if (first) {
                first = false;
                ShowReward(*goal, reward);
                co_yield Engine::WaitForSeconds(transitionTime());
                // This growth is not waited for; the block's delayed one below is what holds the
                // sequence.
                if (_rewardRoot) CelebrationTweens::Scale(*_rewardRoot, Engine::Vector3(1.0f), transitionTime());
                // Init collapsed the loot part, so it must be full size before the block around it
                // grows.
                ScaleAtOnce(loot, 1.0f);
                if (block) {
                    if (auto grow = CelebrationTweens::Scale(*block, Engine::Vector3(1.0f), transitionTime())) {
                        grow->SetEase(Engine::Ease::OutBack, CelebrationTweens::RevealOvershoot)
                            .SetDelay(RewardGroupDelay);
                        co_yield grow;
                    }
                }
            } else {
                // The medal changes only with the goal. If goal A gives coins and keys and goal B
                // gives coins, A's keys swap just the loot part, while B's coins swap the whole
                // block.
                const bool includeMedal = goal != previousGoal;
                if (auto out = fade(includeMedal, 0.0f)) co_yield out;
                // Filled between the fade out and the fade in, so the change of content is not
                // seen.
                ShowReward(*goal, reward);
                co_yield Engine::WaitForSeconds(transitionTime());
                if (auto in = fade(includeMedal, 1.0f)) co_yield in;
            }
            previousGoal = goal;
            co_yield Engine::WaitForSeconds(_currentSpeedUpModifier * RewardPause);

            const auto* currency = dynamic_cast<const Economy::CurrencyLootParameters*>(reward.parameters());
            Economy::CurrencyParameters* kind = currency ? currency->currencyType() : nullptr;
            // The null test keeps a reward without a currency from matching a missing coinKind.
            if (kind && kind == coinKind) {
                // The totals carry on from reward to reward: starting at 100 coins, rewards of 50
                // and 30 fly as 100 to 150 and 150 to 180. Rewards that are neither coins nor keys
                // get only the pause above.
                co_yield FlyCurrency(coins, coins + reward.amount(), coinKind, _movingCoinIcon);
                coins += reward.amount();
            } else if (kind && kind == keyKind) {
                co_yield FlyCurrency(keys, keys + reward.amount(), keyKind, _movingKeyIcon);
                keys += reward.amount();
            }
        }
    }
    // Runs on real time, so a changed time scale does not stretch it.
    co_yield Engine::WaitForSecondsRealtime(FinalWait);
    if (bar) bar->SetStatusBarMode(UI::Menu::StatusBarMode::None, false, false);
}

// Moves the references into the template's hierarchy over to the clone's own objects.
// _currencyData and _lootIconOverrides are not mapped, so clones use the same ones as the
// template.
void ChallengeMedalCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    _rewardRoot = map.Map(_rewardRoot);
    _rankLabel = map.Map(_rankLabel);
    _rewardAmountLabel = map.Map(_rewardAmountLabel);
    _rewardMedal = map.Map(_rewardMedal);
    _rewardImage = map.Map(_rewardImage);
    _rewardCanvasGroup = map.Map(_rewardCanvasGroup);
    _rewardLootCanvasGroup = map.Map(_rewardLootCanvasGroup);
    _movingCoinIcon = map.Map(_movingCoinIcon);
    _movingKeyIcon = map.Map(_movingKeyIcon);
    _movingIconStart = map.Map(_movingIconStart);
    _challengeEventTitle = map.Map(_challengeEventTitle);
    _scoreLayout = map.Map(_scoreLayout);
    _scoreLabel = map.Map(_scoreLabel);
    _scoreIcon = map.Map(_scoreIcon);
}

void ChallengeMedalCelebrationFlow::Reflect(Engine::TypeBuilder<ChallengeMedalCelebrationFlow>& t) {
    using F = ChallengeMedalCelebrationFlow;
    t.Name("ChallengeMedalCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_rewardRoot", &F::_rewardRoot)
        .Field("_rankLabel", &F::_rankLabel)
        .Field("_rewardAmountLabel", &F::_rewardAmountLabel)
        .Field("_rewardMedal", &F::_rewardMedal)
        .Field("_rewardImage", &F::_rewardImage)
        .Field("_rewardCanvasGroup", &F::_rewardCanvasGroup)
        .Field("_rewardLootCanvasGroup", &F::_rewardLootCanvasGroup)
        .Field("_movingCoinIcon", &F::_movingCoinIcon)
        .Field("_movingKeyIcon", &F::_movingKeyIcon)
        .Field("_movingIconStart", &F::_movingIconStart)
        .Field("_currencyData", &F::_currencyData)
        .Field("_challengeEventTitle", &F::_challengeEventTitle)
        .Field("_scoreLayout", &F::_scoreLayout)
        .Field("_scoreLabel", &F::_scoreLabel)
        .Field("_scoreIcon", &F::_scoreIcon)
        .Field("_rewardSounds", &F::_rewardSounds)
        .Field("_movingIconSpeed", &F::_movingIconSpeed);
}

} // namespace Vellgate::Onboarding
