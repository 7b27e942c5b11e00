/*
 * Drives the opening of a piggy bank: the animator's trigger, the opening effect, the keys growing
 * in and the bank moving down. Init puts the objects in their starting state and subscribes to the
 * animation events; PlayOpeningAnimation then fires the trigger and waits for the end event or a
 * time limit. Either way the end passes through OnOpeningAnimationFinished, which acts once per
 * Init and tells the piggy bank service. SetupKeysModel, ShowKeysModel and MovePiggyBankDown are
 * separate steps for the caller to order, and the speed modifier shortens or stretches their
 * tweens.
 */
#include "onboarding/celebrations/PiggyBankCelebrationAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "liveops/progression/IPiggyBankService.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimationEvents.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::Onboarding {

using UI::Presentation::CelebrationTweens;

namespace {
// One provider shared by all instances, created on first use and possibly empty; readers test it
// before calling it.
Engine::Provider<LiveOps::Progression::IPiggyBankService>& Bank() {
    static Engine::Provider<LiveOps::Progression::IPiggyBankService> provider;
    return provider;
}
} // namespace

// The event subscriptions are not copied, since their handlers capture the source's this pointer.
// A copy therefore hears no events until its own Init has run.
PiggyBankCelebrationAnimation::PiggyBankCelebrationAnimation(const PiggyBankCelebrationAnimation& other)
    : Engine::Behaviour(other), _piggyBankAnimator(other._piggyBankAnimator),
      _piggyBankCelebrationEvents(other._piggyBankCelebrationEvents), _openVFX(other._openVFX),
      _keysContainer(other._keysContainer), _keysSceneObject(other._keysSceneObject),
      _openingClipName(other._openingClipName), _keysScaleUpDuration(other._keysScaleUpDuration),
      _keysScaleUpStartDelay(other._keysScaleUpStartDelay), _piggyBankMoveDownTargetY(other._piggyBankMoveDownTargetY),
      _piggyBankMoveDownDuration(other._piggyBankMoveDownDuration) {}

void PiggyBankCelebrationAnimation::InitializeType(
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService) {
    Bank() = std::move(piggyBankService);
}

void PiggyBankCelebrationAnimation::ResetForTests() { Bank() = nullptr; }

// Can be called again for another showing: it undoes what the previous one left, such as a visible
// effect or shown keys.
void PiggyBankCelebrationAnimation::Init() {
    if (_openVFX) {
        _openVFX->SetActive(false);
        _openVFX->transform()->setLocalScale(Engine::Vector3(0.0f));
    }
    if (_piggyBankAnimator) {
        _piggyBankAnimator->sceneObject()->SetActive(true);
        _piggyBankAnimator->transform()->setLocalScale(Engine::Vector3(1.0f));
    }
    if (_keysContainer) _keysContainer->SetActive(false);
    // Drops earlier subscriptions first, so that none remain from a previous Init even when there
    // is no events component now.
    Terminate();
    if (_piggyBankCelebrationEvents) {
        _opened = _piggyBankCelebrationEvents->piggyBankOpened().Subscribe([this] { EnableOpenVFX(); });
        _openingEnded =
            _piggyBankCelebrationEvents->piggyBankOpeningEnded().Subscribe([this] { OnOpeningAnimationFinished(); });
    }
    // Re-arms the end handling. Left at true, the next PlayOpeningAnimation would skip its wait
    // and the service would not be told again.
    _openingAnimationEnded = false;
}

// The handlers capture this, so the subscriptions must not outlive the component's use.
void PiggyBankCelebrationAnimation::Terminate() {
    _opened = {};
    _openingEnded = {};
}

// Longest time to wait for the end event: the opening clip's length plus EndEventGrace. The
// animator's runtime controller is preferred, with the one from its asset as the fallback; if no
// clip is found, the length counts as 0 and the grace alone remains.
float PiggyBankCelebrationAnimation::endEventBound() const {
    std::shared_ptr<const Engine::AnimatorController> controller =
        _piggyBankAnimator ? _piggyBankAnimator->runtimeAnimatorController() : nullptr;
    if (!controller && _piggyBankAnimator && _piggyBankAnimator->_controllerAsset)
        controller = _piggyBankAnimator->_controllerAsset->controller();
    const auto* clip = controller ? controller->FindClip(_openingClipName) : nullptr;
    return (clip ? clip->length : 0.0f) + EndEventGrace;
}

Engine::Routine PiggyBankCelebrationAnimation::PlayOpeningAnimation() {
    TriggerOpenPiggyBankAnimation();
    const float bound = endEventBound();
    float waited = 0.0f;
    // The time is added after each resume, so the wait can overrun the limit by part of a frame.
    // With a limit of 1.0 s and frames of 0.4 s, waited goes 0.4, 0.8, 1.2 and the loop ends on
    // the third.
    while (!_openingAnimationEnded && waited < bound) {
        co_yield nullptr;
        waited += Engine::Time::deltaTime();
    }
    // The clip never said it ended: go on as if it had.
    if (!_openingAnimationEnded) OnOpeningAnimationFinished();
}

// Belongs before ShowKeysModel: it activates the container at zero scale, so the keys are ready
// but not yet visible and the growth has somewhere to start.
void PiggyBankCelebrationAnimation::SetupKeysModel() {
    if (!_keysContainer) return;
    _keysContainer->SetActive(true);
    _keysContainer->transform()->setLocalScale(Engine::Vector3(0.0f));
}

void PiggyBankCelebrationAnimation::ShowKeysModel() {
    if (!_keysContainer) return;
    // A modifier of 2 turns a duration of 0.4 s into 0.2 s. The modifier must not be zero, as
    // durations are divided by it here and in the other tweens.
    if (auto grow = CelebrationTweens::Scale(*_keysContainer->transform(), Engine::Vector3(1.0f),
                                             _keysScaleUpDuration / _speedModifier))
        grow->SetDelay(_keysScaleUpStartDelay);
}

void PiggyBankCelebrationAnimation::MovePiggyBankDown() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!_piggyBankAnimator || !tweens) return;
    Engine::Transform& bank = *_piggyBankAnimator->transform();
    Engine::Vector3 target = bank.localPosition();
    // Only the height changes: from (1, 3, 0) with a target of -2 the bank moves to (1, -2, 0).
    // Without an active tween manager it stays where it is.
    target.y = _piggyBankMoveDownTargetY;
    tweens->LocalMove(bank, target, _piggyBankMoveDownDuration / _speedModifier);
}

void PiggyBankCelebrationAnimation::TriggerOpenPiggyBankAnimation() {
    if (_piggyBankAnimator) _piggyBankAnimator->SetTrigger(TriggerCelebration);
}

// Called by the opened event. Init left the effect inactive at zero scale, so it has to be
// activated before it can be seen growing.
void PiggyBankCelebrationAnimation::EnableOpenVFX() {
    if (!_openVFX) return;
    _openVFX->SetActive(true);
    CelebrationTweens::Scale(*_openVFX->transform(), Engine::Vector3(1.0f), OpenVfxDuration / _speedModifier);
}

void PiggyBankCelebrationAnimation::OnOpeningAnimationFinished() {
    // The end can be reported by the event and by the time limit; whichever comes second returns
    // here, so the service is called once.
    if (_openingAnimationEnded) return;
    _openingAnimationEnded = true;
    if (const std::shared_ptr<LiveOps::Progression::IPiggyBankService> bank = Bank() ? Bank()() : nullptr)
        bank->setReplayUnlockAnimation(true);
}

// The animator changes speed at once, but tweens already started keep the duration they were
// given, so set this before the steps it should affect.
void PiggyBankCelebrationAnimation::SetSpeedModifier(float newSpeedModifier) {
    _speedModifier = newSpeedModifier;
    if (_piggyBankAnimator) _piggyBankAnimator->setSpeed(newSpeedModifier);
}

// Points the copied references at the clone's own objects, so that it doesn't animate the source's
// bank.
void PiggyBankCelebrationAnimation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _piggyBankAnimator = map.Map(_piggyBankAnimator);
    _piggyBankCelebrationEvents = map.Map(_piggyBankCelebrationEvents);
    _openVFX = map.Map(_openVFX);
    _keysContainer = map.Map(_keysContainer);
    _keysSceneObject = map.Map(_keysSceneObject);
}

// Registers the designer data; subscriptions, the ended flag and the speed modifier are run-time
// state and stay out.
void PiggyBankCelebrationAnimation::Reflect(Engine::TypeBuilder<PiggyBankCelebrationAnimation>& t) {
    t.Name("PiggyBankCelebrationAnimation")
        .Base<Engine::Behaviour>()
        .Field("_piggyBankAnimator", &PiggyBankCelebrationAnimation::_piggyBankAnimator)
        .Field("_piggyBankCelebrationEvents", &PiggyBankCelebrationAnimation::_piggyBankCelebrationEvents)
        .Field("_openVFX", &PiggyBankCelebrationAnimation::_openVFX)
        .Field("_keysContainer", &PiggyBankCelebrationAnimation::_keysContainer)
        .Field("_keysSceneObject", &PiggyBankCelebrationAnimation::_keysSceneObject)
        .Field("_openingClipName", &PiggyBankCelebrationAnimation::_openingClipName)
        .Field("_keysScaleUpDuration", &PiggyBankCelebrationAnimation::_keysScaleUpDuration)
        .Field("_keysScaleUpStartDelay", &PiggyBankCelebrationAnimation::_keysScaleUpStartDelay)
        .Field("_piggyBankMoveDownTargetY", &PiggyBankCelebrationAnimation::_piggyBankMoveDownTargetY)
        .Field("_piggyBankMoveDownDuration", &PiggyBankCelebrationAnimation::_piggyBankMoveDownDuration);
}

} // namespace Vellgate::Onboarding
