/*
 * Drives one milestone banner at a time through a coroutine: Start settles what ran before, stores
 * the new payout and launches Animate, which samples slide, glow and collapse by elapsed frame
 * time. The payout sits in _pendingPayout and only PayOnce runs it, whether Animate or Stop gets
 * there first; Cancel clears it instead. A second coroutine, held in _hideRoutine, outlives the
 * banner and takes the vault display away later. The banner can be destroyed between two frames,
 * so Animate checks its handle after a wait before touching it again.
 */
#include "ui/run/MilestoneFeedbackAnimator.h"

#include "core/app/RoutineUtil.h"
#include "core/util/Easings.h"
#include "engine/loop/Time.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/run/IMilestoneFeedbackSettings.h"
#include "ui/run/VaultDisplay.h"

#include <algorithm>

namespace Vellgate::UI::Run {

using Vellgate::Core::Util::Easings;
using Kind = MilestoneFeedbackAnimator::LootKind::Kind;

namespace {

MilestoneFeedbackAnimator::LootClassifier& Classifier() {
    static MilestoneFeedbackAnimator::LootClassifier classifier;
    return classifier;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

void SetActive(Engine::RectTransform* rect, bool active) {
    if (rect) rect->sceneObject()->SetActive(active);
}

void SetScaleY(Engine::RectTransform* rect, float y) {
    if (!rect) return;
    Engine::Vector3 scale = rect->localScale();
    scale.y = y;
    rect->setLocalScale(scale);
}

void SetGlow(const Core::MilestoneIngameFeedbackReferences& r, float width) {
    if (r.flashBackground) r.flashBackground->setSizeDelta(Engine::Vector2(width, r.glowInitialSize));
}

// Height and alpha share one eased value, so the banner is fully opaque just as it arrives. With
// startHeight -100 and endHeight 0, p = 0.5 eases to 0.5 and gives y = -50 at alpha 0.5.
void SampleSlide(const Core::MilestoneIngameFeedbackReferences& r, float p) {
    const float s = Easings::SineEaseInOut(Clamp01(p));
    if (r.rectTransform) {
        Engine::Vector2 position = r.rectTransform->anchoredPosition();
        position.y = r.startHeight + (r.endHeight - r.startHeight) * s;
        r.rectTransform->setAnchoredPosition(position);
    }
    if (r.canvasGroup) r.canvasGroup->setAlpha(s);
}

// Folds the banner flat while the glow narrows from its mid to its final width. The label goes
// once p is past 0.35, so after 0.14 s of a 0.4 s collapse; it is not switched on again here,
// which is why Animate does so at the start.
void SampleCollapse(const Core::MilestoneIngameFeedbackReferences& r, float p) {
    if (p > 0.35f) SetActive(r.label, false);
    SetGlow(r, Lerp(r.glowMidWidth, r.glowFinalWidth, Easings::SineEaseInOut(Clamp01(Easings::QuinticEaseOut(p)))));
    SetScaleY(r.scaleGroup, 1.0f - Easings::SineEaseInOut(Clamp01(Easings::CubicEaseInOut(p))));
}

} // namespace

void MilestoneFeedbackAnimator::InitializeType(LootClassifier classifier) { Classifier() = std::move(classifier); }
void MilestoneFeedbackAnimator::ResetForTests() { Classifier() = nullptr; }

// A null loot or an unset classifier yields the default LootKind, whose kind is Other.
MilestoneFeedbackAnimator::LootKind MilestoneFeedbackAnimator::Classify(const Economy::LootParameters* loot) {
    if (!loot || !Classifier()) return {};
    return Classifier()(loot);
}

MilestoneFeedbackAnimator::MilestoneFeedbackAnimator(VaultDisplay* vaultDisplay, Core::VerticalLayout* counterLayout,
                                                     Engine::RectTransform* currencyTargetRect,
                                                     std::function<void()> playCoinsFlash)
    : _vaultDisplay(vaultDisplay), _counterLayout(counterLayout), _currencyTargetRect(currencyTargetRect),
      _playCoinsFlash(std::move(playCoinsFlash)) {}

// Both routines use this object's members from the global runner, so they must not outlive it.
// Nothing is paid here.
MilestoneFeedbackAnimator::~MilestoneFeedbackAnimator() {
    Vellgate::Core::App::RoutineUtil::StopRoutine(_routine);
    Vellgate::Core::App::RoutineUtil::StopRoutine(_hideRoutine);
}

void MilestoneFeedbackAnimator::Start(Core::MilestoneIngameFeedbackReferences& references,
                                      const IMilestoneFeedbackSettings& settings, std::function<void()> finished) {
    _animationPaused = false;
    // A reward still on its way is paid before the next one plays.
    Stop();
    // Stored only after Stop, which runs any pending payout and would otherwise pay the new reward
    // before its banner had played.
    _pendingPayout = references.onPayoutLoot();
    _playing = Engine::Handle<Core::MilestoneIngameFeedbackReferences>(&references);
    // Kept for Cancel, which gets only the banner and no settings.
    _playingVault = Classify(references.milestoneLootType()).kind == Kind::Vault;
    _vaultHideDelay = settings.vaultDisplayHideDelay();
    const Timings timings{settings.slideUpDuration(),       settings.expandDuration(),
                          settings.collapseDuration(),      settings.expandAndCollapseOutDuration(),
                          settings.vaultDisplayHideDelay(), settings.movingIconSpeed()};
    _routine = Vellgate::Core::App::RoutineUtil::StartRoutine(
        Animate(Engine::Handle<Core::MilestoneIngameFeedbackReferences>(&references), timings, std::move(finished)));
}

// Leaves the banner as it stands: finished is not called and nothing is hidden or scaled back. The
// handle is cleared first, so isAnimating is already false while the payout runs.
void MilestoneFeedbackAnimator::Stop() {
    if (_routine) Vellgate::Core::App::RoutineUtil::StopRoutine(_routine);
    _routine = {};
    PayOnce();
}

void MilestoneFeedbackAnimator::Cancel(const Core::MilestoneIngameFeedbackReferences& references) {
    // Ignored unless this very banner is playing, so hiding another one cannot cut off the running
    // animation.
    if (!_routine || _playing.get() != &references) return;
    Vellgate::Core::App::RoutineUtil::StopRoutine(_routine);
    _routine = {};
    _animationPaused = false;
    _pendingPayout = nullptr;
    for (const bool coins : {true, false})
        if (Core::MovingIcon* icon = references.GetMovingIcon(coins); icon && icon->isAnimating()) icon->Stop();
    SetActive(references.scaleGroup, false);
    if (references.scaleGroup) references.scaleGroup->setLocalScale(Engine::Vector3(1.0f));
    if (references.canvasGroup) references.canvasGroup->setAlpha(0.0f);
    if (_playingVault) {
        Vellgate::Core::App::RoutineUtil::StopRoutine(_hideRoutine);
        _hideRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(HideVaultDisplayAfter(_vaultHideDelay));
    }
}

// The payout is moved to a local and the member emptied before the call, so a payout that leads
// back into Stop does not run twice. The explicit nullptr is needed because a moved-from
// std::function is in an unspecified state.
void MilestoneFeedbackAnimator::PayOnce() {
    if (std::function<void()> payout = std::move(_pendingPayout)) {
        _pendingPayout = nullptr;
        payout();
    }
}

void MilestoneFeedbackAnimator::ShowVaultDisplay(Hideout::Upgrades::VaultType type) {
    VaultDisplay* display = _vaultDisplay.get();
    if (!display) return;
    // A display that is already animating keeps its place among its siblings. Align comes last, so
    // the layout works with the new order.
    if (!display->isAnimating()) display->transform()->SetAsFirstSibling();
    display->SetVaultType(type);
    display->ShowDisplay();
    if (Core::VerticalLayout* layout = _counterLayout.get()) layout->Align();
}

void MilestoneFeedbackAnimator::HideVaultDisplay() {
    if (VaultDisplay* display = _vaultDisplay.get()) display->HideDisplay();
}

// Null means no flight, as Animate then skips Move: for Other, for a missing vault display and for
// a destroyed counter target.
Engine::RectTransform* MilestoneFeedbackAnimator::GetTargetTransformForLoot(const Economy::LootParameters* loot) const {
    switch (Classify(loot).kind) {
    case Kind::Vault:
        return _vaultDisplay.get() ? _vaultDisplay->vaultTarget() : nullptr;
    case Kind::Coins:
    case Kind::OtherInRunCurrency:
        return _currencyTargetRect.get();
    case Kind::Other:
        break;
    }
    return nullptr;
}

// Called for each banner, but makes the sounds once per animator, from the first banner seen while
// the view services are installed; later banners reuse them. An empty definition gives a null
// sound, which Play skips.
void MilestoneFeedbackAnimator::CreateSounds(const Core::MilestoneIngameFeedbackReferences& r) {
    if (_soundsMade || !Core::ViewServices::installed()) return;
    _soundsMade = true;
    Core::IUISystem& system = Core::View::system();
    auto make = [&system](const std::string& definition) {
        return definition.empty() ? nullptr : system.CreateSound(definition);
    };
    _sounds.startVault = make(r._startVaultAudio);
    _sounds.addVault = make(r._addVaultAudio);
    _sounds.startCoins = make(r._startCoinsAudio);
    _sounds.addCoins = make(r._addCoinsAudio);
}

void MilestoneFeedbackAnimator::Play(const std::unique_ptr<Core::IUISound>& sound) {
    if (sound) sound->Play();
}

// Waits at least one frame, then on for as long as the pause lasts. Callers add deltaTime only
// after it returns, so a pause of 60 frames moves a phase on by a single frame's time.
Engine::Routine MilestoneFeedbackAnimator::WaitUnpausedFrame() {
    do {
        co_yield nullptr;
    } while (_animationPaused);
}

Engine::Routine MilestoneFeedbackAnimator::HideVaultDisplayAfter(float seconds) {
    co_yield Engine::WaitForSecondsRealtime(seconds);
    _hideRoutine = {};
    HideVaultDisplay();
}

Engine::Routine MilestoneFeedbackAnimator::Animate(Engine::Handle<Core::MilestoneIngameFeedbackReferences> handle,
                                                   Timings timings, std::function<void()> finished) {
    // The banner is the feedback view's; a banner destroyed on the way ends
    // the animation (its reward stays with the run's ledger).
    auto gone = [this, &handle] {
        // On this way out finished is not called, and the payout stays pending until the next
        // Start or Stop runs it.
        if (handle.get()) return false;
        _routine = {};
        return true;
    };
    if (gone()) co_return;
    {
        Core::MilestoneIngameFeedbackReferences& r = *handle;
        SetActive(r.scaleGroup, true);
        SampleSlide(r, 0.0f);
        // A banner stopped in mid-collapse still has its label off and its Y scale reduced, so
        // both are reset.
        SetActive(r.label, true);
        SetScaleY(r.scaleGroup, 1.0f);
        if (r.flashBackground) r.flashBackground->setSizeDelta(Engine::Vector2(r.glowInitialSize, r.glowInitialSize));
        CreateSounds(r);
    }
    const LootKind kind = Classify(handle->milestoneLootType());
    const bool vault = kind.kind == Kind::Vault;
    if (vault) {
        Play(_sounds.startVault);
        ShowVaultDisplay(kind.vaultType);
    } else {
        Play(_sounds.startCoins);
    }

    // The timed phases work alike: sample, wait, check the banner, add the frame's time. With 0.5
    // s and frames of 0.25 s this samples 0 and 0.5, and the call after the loop sets exactly 1. A
    // duration of 0 skips the loop, so nothing is divided by 0 and the end state is still set.
    for (float t = 0.0f; t < timings.slideUp;) {
        SampleSlide(*handle, t / timings.slideUp);
        co_yield WaitUnpausedFrame();
        if (gone()) co_return;
        t += Engine::Time::deltaTime();
    }
    SampleSlide(*handle, 1.0f);

    for (float t = 0.0f; t < timings.expand;) {
        SetGlow(*handle, Lerp(handle->glowInitialSize, handle->glowBigWidth,
                              Easings::SineEaseInOut(Clamp01(t / timings.expand))));
        co_yield WaitUnpausedFrame();
        if (gone()) co_return;
        t += Engine::Time::deltaTime();
    }
    SetGlow(*handle, handle->glowBigWidth);

    for (float t = 0.0f; t < timings.collapse;) {
        SetGlow(*handle, Lerp(handle->glowBigWidth, handle->glowMidWidth,
                              Easings::SineEaseInOut(Clamp01(t / timings.collapse))));
        co_yield WaitUnpausedFrame();
        if (gone()) co_return;
        t += Engine::Time::deltaTime();
    }
    SetGlow(*handle, handle->glowMidWidth);

    if (vault || kind.kind == Kind::Coins) {
        // The flag asks for the coin icon, so it is false for a vault. The handle lets the wait
        // below end if the icon is destroyed in flight.
        Engine::Handle<Core::MovingIcon> icon = handle->GetMovingIcon(!vault);
        if (icon.get()) {
            icon->sceneObject()->SetActive(true);
            Engine::RectTransform* target = GetTargetTransformForLoot(handle->milestoneLootType());
            if (target && handle->movingIconSource)
                icon->Move(*handle->movingIconSource, *target, timings.iconSpeed, true, nullptr, true, true, 1.0f,
                           false);
            if (vault) {
                icon->SetIcon(kind.vaultIcon);
                Play(_sounds.addVault);
            } else {
                Play(_sounds.addCoins);
            }
            while (icon.get() && icon->isAnimating())
                co_yield nullptr;
            if (gone()) co_return;
        }
    }

    if (handle->starparticles) {
        handle->starparticles->sceneObject()->SetActive(true);
        handle->starparticles->Play();
    }

    for (float t = 0.0f; t < timings.collapseOut;) {
        // t is still 0 before the first frame is counted, so flash and payment fall on the start
        // of the collapse. Vaults and other rewards are paid without the flash.
        if (t == 0.0f) {
            if (kind.kind == Kind::Coins || kind.kind == Kind::OtherInRunCurrency)
                if (_playCoinsFlash) _playCoinsFlash();
            PayOnce();
        }
        SampleCollapse(*handle, t / timings.collapseOut);
        co_yield WaitUnpausedFrame();
        if (gone()) co_return;
        t += Engine::Time::deltaTime();
    }
    // A collapse of no length still pays.
    PayOnce();
    SampleCollapse(*handle, 1.0f);
    if (vault) {
        Vellgate::Core::App::RoutineUtil::StopRoutine(_hideRoutine);
        _hideRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(HideVaultDisplayAfter(timings.vaultHideDelay));
    }
    // The collapse left the group at Y scale 0; it is brought back to full scale once hidden,
    // ready for its next use.
    SetActive(handle->scaleGroup, false);
    if (handle->scaleGroup) handle->scaleGroup->setLocalScale(Engine::Vector3(1.0f));
    // Cleared before the callback, so finished may call Start for the next banner: its Stop then
    // finds no routine and does not stop this one from inside. No member is touched after the
    // call.
    _routine = {};
    if (finished) finished();
}

} // namespace Vellgate::UI::Run
