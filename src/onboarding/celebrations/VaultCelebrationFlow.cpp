/*
 * Plays the vault celebration as one tap-driven routine: Init puts the scene into its closed
 * state, ContentAnimation opens the vault and steps through the sub rewards, and ShowAllRewards
 * lays them out together at the end. _canClick and _isClicked carry taps into the routine, while
 * _rewardsLeft drives the counter and decides whether there is content to show. The ad offer runs
 * beside the routine, as callbacks matched to a request number. Init has to come before
 * ContentAnimation, which reads the payload and count set there; DoEnd stops what is still running
 * and empties the layouts.
 */
#include "onboarding/celebrations/VaultCelebrationFlow.h"

#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "crew/IBonusEffectService.h"
#include "crew/VaultRewardBonusEffect.h"
#include "economy/Loot.h"
#include "economy/VaultLootParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hideout/VaultAnimationController.h"
#include "hideout/vaults/VaultService.h"
#include "localization/IStrings.h"
#include "shop/IAdSystem.h"
#include "ui/core/IUISound.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/celebration/AdRewardBox.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"
#include "ui/presentation/celebration/CelebrationTweens.h"
#include "ui/presentation/celebration/RewardBox.h"

namespace Vellgate::Onboarding {

using UI::Presentation::CelebrationTweens;

namespace {
// Created on first use, so the logger does not depend on the initialisation order of other
// statics.
const Core::Logging::Log& FlowLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("VaultCelebrationFlow");
    return *log;
}

// A default-constructed set holds empty providers, which Ask turns into null services.
struct Services {
    Engine::Provider<Shop::IAdSystem> ads;
    Engine::Provider<Hideout::Vaults::VaultService> vaults;
    Engine::Provider<Crew::IBonusEffectService> bonusEffects;
};

// Asked at each use and not kept, so the flow never holds a service beyond
// the engine that made it.
Services& VaultServices() {
    static Services services;
    return services;
}

// An unset provider gives null, so callers treat a missing service as a feature that is off. The
// returned pointer keeps the service alive while the caller holds it.
template <class T>
std::shared_ptr<T> Ask(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group) group->setAlpha(alpha);
}

void Fade(Engine::CanvasGroup* group, float to, float duration, float delay = 0.0f) {
    if (!group) return;
    if (auto tween = CelebrationTweens::Fade(*group, to, duration); tween && delay > 0.0f) tween->SetDelay(delay);
}

// Does nothing without an active tween manager or a target, so callers pass unbound designer
// fields straight in.
void Kill(const void* target, bool complete) {
    if (Engine::TweenManager* tweens = Engine::TweenManager::active(); tweens && target) tweens->Kill(target, complete);
}

// Scales a part in from 0 with the overview's ease (out-back 2) after delay.
void ScaleIn(Engine::Transform* part, float delay, std::function<void()> onComplete = nullptr) {
    // A null part returns before onComplete is looked at, so the callback does not run. When the
    // part exists but no tween could be made, the callback runs at once.
    if (!part) return;
    // Set before the delay starts, otherwise the part would stand at its old size until the tween
    // begins.
    part->setLocalScale(Engine::Vector3(0.0f));
    auto tween = CelebrationTweens::Scale(*part, Engine::Vector3(1.0f), VaultCelebrationFlow::ShortWait);
    if (!tween) {
        if (onComplete) onComplete();
        return;
    }
    tween->SetEase(Engine::Ease::OutBack, 2.0f).SetDelay(delay);
    if (onComplete) tween->OnComplete(std::move(onComplete));
}

void DestroyChildren(Engine::Transform* layout) {
    if (!layout) return;
    // Counts down so that removing a child cannot shift the indices still to be visited.
    for (int i = layout->childCount() - 1; i >= 0; --i)
        Engine::SceneObject::Destroy(layout->GetChild(i)->sceneObject());
}
} // namespace

VaultCelebrationFlow::VaultCelebrationFlow() = default;

// Copies the designer fields and leaves runtime state at its defaults: sounds, wiggle, boxes and
// ad request belong to one instance. The copied pointers still refer to the source's objects until
// OnCloned maps them. A new designer field has to be added here and in Reflect, and in OnCloned
// too if it points into the cloned hierarchy.
VaultCelebrationFlow::VaultCelebrationFlow(const VaultCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _headerGroup(other._headerGroup),
      _vaultRenderedImageTransform(other._vaultRenderedImageTransform),
      _vaultRenderedImageDefaultTarget(other._vaultRenderedImageDefaultTarget),
      _vaultRenderedImageBottomTarget(other._vaultRenderedImageBottomTarget), _vaultGlow(other._vaultGlow),
      _vaultGlowAlpha(other._vaultGlowAlpha), _singleRewardCanvasGroup(other._singleRewardCanvasGroup),
      _singleRewardAmountLabel(other._singleRewardAmountLabel), _singleRewardNameLabel(other._singleRewardNameLabel),
      _singleRewardNameGroup(other._singleRewardNameGroup), _rewardsLeftLabel(other._rewardsLeftLabel),
      _rewardsLeftGroup(other._rewardsLeftGroup), _rewardGroup(other._rewardGroup),
      _topRewardLayout(other._topRewardLayout), _bottomRewardLayout(other._bottomRewardLayout),
      _rewardBoxTemplate(other._rewardBoxTemplate), _adRewardBoxTemplate(other._adRewardBoxTemplate),
      _adButton(other._adButton), _adButtonIcon(other._adButtonIcon), _adButtonLabel(other._adButtonLabel),
      _rattleAudio(other._rattleAudio), _unlockOpenAudio(other._unlockOpenAudio),
      _lootEmergeAudio(other._lootEmergeAudio), _overviewAudio(other._overviewAudio),
      _collectedKey(other._collectedKey) {}

// The wiggle loops without end, so nothing else would stop it once the flow is gone.
VaultCelebrationFlow::~VaultCelebrationFlow() { KillWiggle(); }

void VaultCelebrationFlow::InitializeType(Engine::Provider<Shop::IAdSystem> adSystem,
                                          Engine::Provider<Hideout::Vaults::VaultService> vaultService,
                                          Engine::Provider<Crew::IBonusEffectService> bonusEffectService) {
    // Replaces the three providers together, so a later call leaves none of the earlier ones
    // behind.
    VaultServices() = Services{std::move(adSystem), std::move(vaultService), std::move(bonusEffectService)};
}

void VaultCelebrationFlow::ResetForTests() { VaultServices() = Services{}; }

void VaultCelebrationFlow::Awake() {
    GeneralCelebrationFlow::Awake();
    // The handler captures this, so its subscription is kept in a member and shares the flow's
    // lifetime.
    if (_adButton) _adPressed = _adButton->onClick().Subscribe([this] { AdButtonClicked(); });
}

bool VaultCelebrationFlow::VaultRewardBonusActive() const {
    const std::shared_ptr<Crew::IBonusEffectService> effects = Ask(VaultServices().bonusEffects);
    // Without the service the bonus counts as inactive.
    return effects && effects->IsEffectActive<Crew::VaultRewardBonusEffect>();
}

void VaultCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // Checked before the base Init and before any field changes, so a rejected payload leaves the
    // flow as it was. The pointer reaches into the payload and is read again below, after the
    // move, which relies on _payload keeping the loot alive.
    const auto* vault = payload && payload->reward
                            ? dynamic_cast<const Economy::VaultLootParameters*>(payload->reward->parameters())
                            : nullptr;
    if (!vault) throw Engine::ArgumentError("Invalid Reward", "payload");
    GeneralCelebrationFlow::Init(std::move(payload));
    // No callback is passed, so the answer is not used here. ShowAllRewards asks again,
    // synchronously, when it decides on the ad box.
    if (const std::shared_ptr<Shop::IAdSystem> ads = Ask(VaultServices().ads)) ads->IsVideoAvailableAsync(nullptr);

    if (_adButton) _adButton->sceneObject()->SetActive(false);
    if (const Localization::IStrings* strings = Strings(); strings && _adButtonLabel)
        if (std::optional<std::string> text = strings->Get(AdButtonKey)) _adButtonLabel->setText(*text);
    _adButtonVideoSource = Hideout::Upgrades::ToString(vault->vaultType()) + "ExtraReward";
    // Cleared so that a reveal in an earlier run does not block this one. _adRequest is
    // deliberately left counting: restarting it could let an old answer match a new request.
    _adPending = false;
    _adRevealed = false;

    // Must run before _vaultAnimationController is replaced below, because it takes the tap flag
    // off the model that the old wiggle was driving.
    KillWiggle();
    SetAlpha(_rewardGroup, 0.0f);
    SetAlpha(_rewardsLeftGroup, 0.0f);
    SetAlpha(_headerGroup, 1.0f);
    if (_singleRewardAmountLabel) _singleRewardAmountLabel->sceneObject()->SetActive(false);
    // A missing list stays distinct from an empty one in rewardsLeft(), though both take the path
    // without content.
    _rewardsLeft =
        _payload->subRewards ? std::optional<int>(static_cast<int>(_payload->subRewards->size())) : std::nullopt;
    if (_singleRewardNameLabel) _singleRewardNameLabel->setText("");
    SetAlpha(_singleRewardNameGroup, 0.0f);
    _canClick = false;
    SetVaultGlowAlpha();
    if (_vaultRenderedImageTransform && _vaultRenderedImageDefaultTarget)
        _vaultRenderedImageTransform->setLocalPosition(_vaultRenderedImageDefaultTarget->localPosition());

    Engine::SceneObject* model = _celebrationContentModule ? _celebrationContentModule->renderedObject() : nullptr;
    _vaultAnimationController =
        model ? model->GetComponentInChildren<Hideout::VaultAnimationController>(true) : nullptr;
    // Also reached when there is no content module or rendered object; model is then null.
    if (!_vaultAnimationController) FlowLog().Error("Vault Animation Controller not found", model);

    // Sounds are made once per instance and reused when Init runs again.
    if (!_rattleAudioInstance) _rattleAudioInstance = CreateSound(_rattleAudio);
    if (!_unlockOpenAudioInstance) _unlockOpenAudioInstance = CreateSound(_unlockOpenAudio);
    if (!_lootEmergeAudioInstance) _lootEmergeAudioInstance = CreateSound(_lootEmergeAudio);
    if (!_overviewAudioInstance) _overviewAudioInstance = CreateSound(_overviewAudio);

    if (_rewardsLeft && *_rewardsLeft > 0) StartWiggle();
    else if (_celebrationContentModule) _celebrationContentModule->OverrideSubtitle(_collectedKey);
}

void VaultCelebrationFlow::StartWiggle() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    // One loop of 1 s: the rattle and the tap flag at its start, the flag off at its half.
    auto phase = std::make_shared<float>(0.0f);
    // The tween can outlive both this call and the flow, so its callbacks hold a handle to the
    // flow and share ownership of phase instead of referring to locals.
    const Engine::Handle<VaultCelebrationFlow> self = this;
    // A negative phase means no update has come yet, so the first one counts as a loop start
    // whatever its value.
    _wigglePhase = -1.0f;
    _wiggle = tweens->To<float>([phase] { return *phase; },
                                [self, phase](float value) {
                                    *phase = value;
                                    VaultCelebrationFlow* flow = self.get();
                                    if (!flow) return;
                                    // A value lower than the last one means the loop has
                                    // restarted. For example 0.96 followed by 0.02 plays the
                                    // rattle and sets the tap flag; the first value from 0.5 on
                                    // clears it.
                                    if (value < flow->_wigglePhase || flow->_wigglePhase < 0.0f) {
                                        if (flow->_rattleAudioInstance) flow->_rattleAudioInstance->Play();
                                        flow->_wiggleTapOn = true;
                                        if (flow->_vaultAnimationController)
                                            flow->_vaultAnimationController->SetTap(true);
                                    }
                                    // _wiggleTapOn makes this fire once per loop. If the first
                                    // update after a restart is already past 0.5, the flag goes on
                                    // and off within the same update.
                                    if (value >= 0.5f && flow->_wiggleTapOn) {
                                        flow->_wiggleTapOn = false;
                                        if (flow->_vaultAnimationController)
                                            flow->_vaultAnimationController->SetTap(false);
                                    }
                                    flow->_wigglePhase = value;
                                },
                                1.0f, 2.0f * WiggleHalf);
    // Linear easing keeps the value equal to the share of the loop that has passed; with another
    // ease, 0.5 would not fall at half time.
    _wiggle->SetEase(Engine::Ease::Linear).SetDelay(WiggleDelay).SetLoops(-1, Engine::LoopType::Restart);
}

// Can be called repeatedly or with no wiggle running. The model's tap flag is cleared only if the
// wiggle had left it on, so stopping in the first half of a loop does not leave it stuck.
void VaultCelebrationFlow::KillWiggle() {
    if (_wiggle) _wiggle->Kill();
    _wiggle.reset();
    if (_wiggleTapOn && _vaultAnimationController) _vaultAnimationController->SetTap(false);
    _wiggleTapOn = false;
}

bool VaultCelebrationFlow::IsVaultOpen() const {
    // Without the model's animations there is nothing to wait for.
    return !_vaultAnimationController || _vaultAnimationController->IsOpen();
}

void VaultCelebrationFlow::SetCounter(int value) {
    if (_rewardsLeftLabel) _rewardsLeftLabel->setText(std::to_string(value));
}

void VaultCelebrationFlow::OpenVault() {
    // Comes first so that the tap flag is off before the open trigger is sent.
    KillWiggle();
    if (_unlockOpenAudioInstance) _unlockOpenAudioInstance->Play();
    if (_vaultAnimationController) _vaultAnimationController->TriggerOpen();
    if (_rewardsLeft && *_rewardsLeft > 0) {
        // The text is set before the fade, so the group does not appear with a number from an
        // earlier run.
        SetCounter(*_rewardsLeft);
        Fade(_rewardsLeftGroup, 1.0f, 0.4f);
    } else {
        SetAlpha(_rewardsLeftGroup, 0.0f);
    }
    Fade(_headerGroup, 0.0f, 0.2f);
}

// Replaces only the alpha and keeps the image's own red, green and blue.
void VaultCelebrationFlow::SetVaultGlowAlpha() {
    if (!_vaultGlow) return;
    Engine::Color color = _vaultGlow->color();
    color.a = _vaultGlowAlpha;
    _vaultGlow->setColor(color);
}

void VaultCelebrationFlow::ShowReward(std::shared_ptr<const Economy::Loot> reward) {
    if (_vaultRenderedImageTransform) {
        // Ends tweens running on the vault image before the reward appears. The emerge sound hangs
        // on the same check, so without a bound image it stays silent.
        Kill(_vaultRenderedImageTransform, true);
        if (_lootEmergeAudioInstance) _lootEmergeAudioInstance->Play();
    }
    // At most one spawn runs at a time; a leftover one would write its own amount and name over
    // this reward's.
    StopRoutine(_delayedSpawnRoutine);
    _delayedSpawnRoutine = StartRoutine(DelayedSpawn(std::move(reward)));

    // Counts this reward as taken and stops at 0, also when there was no count. With three rewards
    // OpenVault shows 3, then the reveals show 2, 1 and 0. DelayedSpawn tests _rewardsLeft before
    // its first yield, so the order of StartRoutine and this step can matter to that test.
    _rewardsLeft = std::max(0, _rewardsLeft.value_or(0) - 1);
    // The count reaches 0 with the last reward, after which the vault has nothing left to glow
    // for.
    if (*_rewardsLeft < 1 && _vaultAnimationController) _vaultAnimationController->KillGlow();
    SetCounter(*_rewardsLeft);
}

// The reward is taken by value, so the routine's frame holds a share of it across the waits.
Engine::Routine VaultCelebrationFlow::DelayedSpawn(std::shared_ptr<const Economy::Loot> reward) {
    if (_vaultAnimationController) {
        if (_rewardsLeft && *_rewardsLeft <= 1) _vaultAnimationController->SetStarLifetime(1.0f);
        _vaultAnimationController->PlayStarEffect();
    }
    co_yield Engine::WaitForSeconds(SpawnDelay);
    // The previous reward's fade-out takes 0.1 s and this point comes after 0.08 s, so that fade
    // can still be running. It is killed first, or it would go on writing alpha over the 0 set
    // next.
    Kill(_singleRewardCanvasGroup, false);
    SetAlpha(_singleRewardCanvasGroup, 0.0f);
    if (_singleRewardAmountLabel) {
        // Init and ShowAllRewards switch this label off, so each reveal switches it on again.
        _singleRewardAmountLabel->sceneObject()->SetActive(true);
        _singleRewardAmountLabel->setText(
            Core::Util::NumberExtensions::ToStringWithThousandSeparator(reward->amount()));
    }
    if (_singleRewardNameLabel && reward->parameters())
        _singleRewardNameLabel->setText(reward->parameters()->GetName(reward->amount() > 1));
    co_yield nullptr;
    // The new amount and name are already in place, but the group's alpha stays 0 until this wait
    // is over.
    co_yield Engine::WaitForSeconds(SpawnRevealDelay);
    Fade(_singleRewardCanvasGroup, 1.0f, SpawnFade);
    Fade(_singleRewardNameGroup, 1.0f, SpawnFade);
}

void VaultCelebrationFlow::HideReward() {
    // Stopped first; a spawn still waiting would otherwise fade the reward back in after it was
    // hidden.
    StopRoutine(_delayedSpawnRoutine);
    // Running fades are ended before new ones start. The other way round, these calls would also
    // hit the new fade-outs, as they pick tweens by target. The counter's fade is merely finished
    // and the counter stays visible between rewards.
    Kill(_rewardsLeftGroup, true);
    Kill(_singleRewardNameGroup, true);
    Kill(_singleRewardCanvasGroup, true);
    Fade(_singleRewardNameGroup, 0.0f, 0.1f);
    Fade(_singleRewardCanvasGroup, 0.0f, 0.1f);
}

// Takes one of two paths: without content it waits for a single tap and ends; otherwise it opens
// the vault, reveals the rewards one by one and finishes in ShowAllRewards.
Engine::Routine VaultCelebrationFlow::ContentAnimation() {
    _canClick = false;
    if (!_rewardsLeft || *_rewardsLeft <= 0) {
        _canClick = true;
        // Clears a tap from before this point, which would satisfy the wait immediately.
        _isClicked = false;
        co_yield Engine::WaitUntil([this] { return _isClicked; });
        co_return;
    }
    co_yield Engine::WaitForSeconds(OpenDelay);
    OpenVault();
    co_yield Engine::WaitUntil([this] { return IsVaultOpen(); });
    if (_vaultAnimationController) _vaultAnimationController->PlayEffects();

    // Copied because the loop is suspended while it waits for taps; the copy keeps the iteration
    // valid even if the payload's list changes meanwhile.
    const std::vector<std::shared_ptr<const Economy::Loot>> rewards = *_payload->subRewards;
    for (const std::shared_ptr<const Economy::Loot>& reward : rewards) {
        // Both flags are reset on every turn, so the tap that dismissed one reward cannot dismiss
        // the next as well.
        _canClick = false;
        _isClicked = false;
        if (reward) ShowReward(reward);
        if (_celebrationContentModule) _celebrationContentModule->ShowTapToContinue();
        co_yield Engine::WaitForSeconds(ShortWait);
        _canClick = true;
        co_yield Engine::WaitUntil([this] { return _isClicked; });
        _isClicked = false;
        HideReward();
        if (_celebrationContentModule) _celebrationContentModule->HideTapToContinue();
    }
    // This routine ends once the overview is up and does not wait for the closing tap itself.
    co_yield ShowAllRewards();
}

// Builds the overview in one go up to its single wait: the single-reward view is put away, the
// vault moved and closed, then the boxes are created at scale 0 with staggered delays.
Engine::Routine VaultCelebrationFlow::ShowAllRewards() {
    HideReward();
    _canClick = false;
    if (_celebrationContentModule) _celebrationContentModule->HideTapToContinue();
    if (_singleRewardAmountLabel) _singleRewardAmountLabel->sceneObject()->SetActive(false);
    const bool isModified = VaultRewardBonusActive();
    Fade(_singleRewardNameGroup, 0.0f, 0.2f);
    if (_overviewAudioInstance) _overviewAudioInstance->Play();
    if (_vaultRenderedImageTransform && _vaultRenderedImageBottomTarget)
        _vaultRenderedImageTransform->setLocalPosition(_vaultRenderedImageBottomTarget->localPosition());
    if (_vaultAnimationController) _vaultAnimationController->TriggerClose();
    Fade(_rewardsLeftGroup, 0.0f, 0.4f);

    // A reference is enough here, unlike in ContentAnimation, because the list is not read after
    // the routine's yield.
    const std::vector<std::shared_ptr<const Economy::Loot>>& rewards = *_payload->subRewards;
    const int n = static_cast<int>(rewards.size());
    const std::shared_ptr<Shop::IAdSystem> ads = Ask(VaultServices().ads);
    // 1 or 0, so it can be added to the box count. It needs the service, a video ready at this
    // moment and a bound template.
    const int ad = ads && ads->IsVideoAvailable() && _adRewardBoxTemplate ? 1 : 0;
    // Total boxes are n + ad. Two rewards plus an ad make 3, so everything is on top. Three plus
    // an ad make 4: two on top, the third reward and the ad below. Five without an ad put three on
    // top and two below.
    const int onTop = n + ad < 4 ? n : (n + ad == 4 ? 2 : 3);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    _rewardBoxes.clear();
    for (int i = 0; i < n; ++i) {
        // A skipped entry still uses up its index, so later boxes keep their own row and delay.
        if (!scenes || !_rewardBoxTemplate || !rewards[i]) continue;
        Engine::Transform* layout = i < onTop ? _topRewardLayout : _bottomRewardLayout;
        UI::Presentation::RewardBox* box = scenes->Instantiate(*_rewardBoxTemplate, layout);
        box->SetLoot(*rewards[i]);
        box->SetForcedModifiedColor(isModified);
        // These pointers do not own the boxes; the boxes live under the layouts and DoEnd destroys
        // them there.
        _rewardBoxes.push_back(box);
        ScaleIn(box->transform(), ShortWait + DelayPerBox * static_cast<float>(i));
    }
    // Left null without an ad, which makes AdButtonClicked ignore presses.
    _adRewardBoxInstance = nullptr;
    if (ad == 1 && scenes) {
        Engine::Transform* layout = n + ad < 4 ? _topRewardLayout : _bottomRewardLayout;
        _adRewardBoxInstance = scenes->Instantiate(*_adRewardBoxTemplate, layout);
        // Init has already refused payloads whose reward is not vault loot, so this cast is
        // expected to succeed. The service can be null if its provider is unset.
        _adRewardBoxInstance->Init(Ask(VaultServices().vaults),
                                   dynamic_cast<const Economy::VaultLootParameters*>(_payload->reward->parameters()));
        // The ad follows the last reward. With n = 3 the boxes start at 0.2, 0.5 and 0.8 s, the ad
        // box and button at 1.1 s, and the icon and content image at 1.3 s, just as the box
        // reaches full size.
        const float d = ShortWait + DelayPerBox * static_cast<float>(n);
        if (_adButton) {
            _adButton->sceneObject()->SetActive(true);
            // A press disables the button and a shown video hides it without enabling it, so a
            // reused flow has to restore both states.
            _adButton->setInteractable(true);
            ScaleIn(_adButton->transform(), d);
        }
        ScaleIn(_adButtonIcon, d + ShortWait);
        ScaleIn(_adRewardBoxInstance->transform(), d);
        ScaleIn(_adRewardBoxInstance->contentImage(), d + ShortWait);
    }

    // Made visible only now that the boxes exist at scale 0, so none flashes up at full size.
    SetAlpha(_rewardGroup, 1.0f);
    co_yield Engine::WaitForSeconds(ShortWait);
    // Taps count from 0.2 s on, while later boxes may still be scaling in; DoEnd deals with those
    // tweens.
    _canClick = true;
    if (_celebrationContentModule) _celebrationContentModule->ShowTapToContinue();
}

void VaultCelebrationFlow::AdButtonClicked() {
    // One request at a time, and none once the extra reward is out.
    if (_adPending || _adRevealed || !_adRewardBoxInstance) return;
    const std::shared_ptr<Shop::IAdSystem> ads = Ask(VaultServices().ads);
    if (!ads) return;
    // Off while the video is requested; the callback set in OnVideoAnswer turns it on again.
    if (_adRewardBoxInstance->rewardBoxShine()) _adRewardBoxInstance->rewardBoxShine()->SetActive(false);
    // Set before TryPlayVideo, so an answer given inside that call already finds the request
    // pending.
    _adPending = true;
    if (_adButton) _adButton->setInteractable(false);
    // Ties the answer to this press. If request 4 is open when DoEnd runs, the counter moves to 5
    // and an answer carrying 4 no longer matches.
    const unsigned request = ++_adRequest;
    const Engine::Handle<VaultCelebrationFlow> self = this;
    ads->TryPlayVideo(_adButtonVideoSource, [self, request](bool shown) {
        VaultCelebrationFlow* flow = self.get();
        // Covers three cases: the flow is destroyed, the answer belongs to an older request, or
        // this request has already been answered and is no longer pending.
        if (!flow || request != flow->_adRequest || !flow->_adPending) {
            FlowLog().Warning("Dropped a late or repeated video answer");
            return;
        }
        flow->OnVideoAnswer(shown);
    });
}

void VaultCelebrationFlow::OnVideoAnswer(bool shown) {
    _adPending = false;
    if (!shown) {
        // Nothing was revealed, so the player may press again, which makes a new request number.
        if (_adButton) _adButton->setInteractable(true);
        return;
    }
    // Stays set until the next Init; together with the check in AdButtonClicked it limits a run to
    // one extra reward.
    _adRevealed = true;
    if (_adButton) _adButton->sceneObject()->SetActive(false);
    UI::Presentation::AdRewardBox* box = _adRewardBoxInstance;
    if (!box) return;
    // The callback runs later, when DoEnd may already have destroyed the box, so it holds a handle
    // and checks it.
    const Engine::Handle<UI::Presentation::AdRewardBox> boxHandle = box;
    box->OnRewarded([boxHandle] {
        if (UI::Presentation::AdRewardBox* revealed = boxHandle.get(); revealed && revealed->rewardBoxShine())
            revealed->rewardBoxShine()->SetActive(true);
    });
}

void VaultCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    KillWiggle();
    StopRoutine(_delayedSpawnRoutine);
    // A video still running pays nothing into a flow that has ended.
    ++_adRequest;
    _adPending = false;
    DestroyChildren(_topRewardLayout);
    DestroyChildren(_bottomRewardLayout);
    Kill(_rewardsLeftGroup, true);
    Kill(_singleRewardCanvasGroup, true);
    Kill(_singleRewardNameGroup, true);
    // A tap can end the flow before the last boxes have finished scaling in, so their tweens are
    // ended here.
    for (UI::Presentation::RewardBox* box : _rewardBoxes)
        if (box) Kill(box->transform(), true);
    _rewardBoxes.clear();
    // The box went with its layout's children; clearing the pointer also makes later button
    // presses do nothing.
    _adRewardBoxInstance = nullptr;
}

// Moves the copied pointers from the source's hierarchy to the clone's. The two box templates are
// not mapped, so clones instantiate from the same templates as the source.
void VaultCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    _headerGroup = map.Map(_headerGroup);
    _vaultRenderedImageTransform = map.Map(_vaultRenderedImageTransform);
    _vaultRenderedImageDefaultTarget = map.Map(_vaultRenderedImageDefaultTarget);
    _vaultRenderedImageBottomTarget = map.Map(_vaultRenderedImageBottomTarget);
    _vaultGlow = map.Map(_vaultGlow);
    _singleRewardCanvasGroup = map.Map(_singleRewardCanvasGroup);
    _singleRewardAmountLabel = map.Map(_singleRewardAmountLabel);
    _singleRewardNameLabel = map.Map(_singleRewardNameLabel);
    _singleRewardNameGroup = map.Map(_singleRewardNameGroup);
    _rewardsLeftLabel = map.Map(_rewardsLeftLabel);
    _rewardsLeftGroup = map.Map(_rewardsLeftGroup);
    _rewardGroup = map.Map(_rewardGroup);
    _topRewardLayout = map.Map(_topRewardLayout);
    _bottomRewardLayout = map.Map(_bottomRewardLayout);
    _adButton = map.Map(_adButton);
    _adButtonIcon = map.Map(_adButtonIcon);
    _adButtonLabel = map.Map(_adButtonLabel);
}

// Registers the designer fields by name, box templates included. Runtime state is left out, so it
// is not exposed as data.
void VaultCelebrationFlow::Reflect(Engine::TypeBuilder<VaultCelebrationFlow>& t) {
    t.Name("VaultCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_headerGroup", &VaultCelebrationFlow::_headerGroup)
        .Field("_vaultGlow", &VaultCelebrationFlow::_vaultGlow)
        .Field("_vaultGlowAlpha", &VaultCelebrationFlow::_vaultGlowAlpha)
        .Field("_vaultRenderedImageTransform", &VaultCelebrationFlow::_vaultRenderedImageTransform)
        .Field("_vaultRenderedImageDefaultTarget", &VaultCelebrationFlow::_vaultRenderedImageDefaultTarget)
        .Field("_vaultRenderedImageBottomTarget", &VaultCelebrationFlow::_vaultRenderedImageBottomTarget)
        .Field("_singleRewardCanvasGroup", &VaultCelebrationFlow::_singleRewardCanvasGroup)
        .Field("_singleRewardAmountLabel", &VaultCelebrationFlow::_singleRewardAmountLabel)
        .Field("_singleRewardNameLabel", &VaultCelebrationFlow::_singleRewardNameLabel)
        .Field("_singleRewardNameGroup", &VaultCelebrationFlow::_singleRewardNameGroup)
        .Field("_rewardsLeftLabel", &VaultCelebrationFlow::_rewardsLeftLabel)
        .Field("_rewardsLeftGroup", &VaultCelebrationFlow::_rewardsLeftGroup)
        .Field("_rewardGroup", &VaultCelebrationFlow::_rewardGroup)
        .Field("_topRewardLayout", &VaultCelebrationFlow::_topRewardLayout)
        .Field("_bottomRewardLayout", &VaultCelebrationFlow::_bottomRewardLayout)
        .Field("_rewardBoxTemplate", &VaultCelebrationFlow::_rewardBoxTemplate)
        .Field("_adRewardBoxTemplate", &VaultCelebrationFlow::_adRewardBoxTemplate)
        .Field("_adButton", &VaultCelebrationFlow::_adButton)
        .Field("_adButtonIcon", &VaultCelebrationFlow::_adButtonIcon)
        .Field("_adButtonLabel", &VaultCelebrationFlow::_adButtonLabel)
        .Field("_rattleAudio", &VaultCelebrationFlow::_rattleAudio)
        .Field("_unlockOpenAudio", &VaultCelebrationFlow::_unlockOpenAudio)
        .Field("_lootEmergeAudio", &VaultCelebrationFlow::_lootEmergeAudio)
        .Field("_overviewAudio", &VaultCelebrationFlow::_overviewAudio)
        .Field("_collectedKey", &VaultCelebrationFlow::_collectedKey);
}

} // namespace Vellgate::Onboarding
