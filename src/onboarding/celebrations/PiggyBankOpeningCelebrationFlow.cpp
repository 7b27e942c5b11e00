/*
 * Runs the piggy-bank celebration on top of the general flow: Init finds the animation component
 * on the shown model, fills in the amount and hides it at zero scale, Flow schedules the opening
 * sound, and ContentAnimation plays the opening and grows the amount. The tap flag ties them
 * together: waits and tweens take their speed from it when they begin, while the animation
 * component is told of a tap at once. Init has to come before the flow, since it finds that
 * component and creates the sound; DoEnd gives up the sound again.
 */
#include "onboarding/celebrations/PiggyBankOpeningCelebrationFlow.h"

#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "economy/CurrencyParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IPiggyBankService.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimation.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::Onboarding {

namespace {
const Core::Logging::Log& PiggyLog() {
    static const std::shared_ptr<Core::Logging::Log> log =
        Core::Logging::Log::Create("PiggyBankOpeningCelebrationFlow");
    return *log;
}

// A function-local static is built on first use, whatever the order of static initialisation
// elsewhere. It stays empty until InitializeType has run, which Init checks for.
Engine::Provider<LiveOps::Progression::IPiggyBankService>& PiggyBank() {
    static Engine::Provider<LiveOps::Progression::IPiggyBankService> provider;
    return provider;
}
} // namespace

PiggyBankOpeningCelebrationFlow::PiggyBankOpeningCelebrationFlow() = default;

// Takes over the designer data alone. The tap state, the pending sound, the component pointer and
// the sound instance start from their defaults, so a copy needs its own Init.
PiggyBankOpeningCelebrationFlow::PiggyBankOpeningCelebrationFlow(const PiggyBankOpeningCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _amountLabel(other._amountLabel), _amountImage(other._amountImage),
      _amountLayout(other._amountLayout), _startWaitDelay(other._startWaitDelay),
      _waitDelayAfterOpening(other._waitDelayAfterOpening), _amountScaleDuration(other._amountScaleDuration),
      _amountScaleOvershoot(other._amountScaleOvershoot), _endWaitDelay(other._endWaitDelay),
      _clickedSpeedModifier(other._clickedSpeedModifier), _openingAudioDefinition(other._openingAudioDefinition) {}

PiggyBankOpeningCelebrationFlow::~PiggyBankOpeningCelebrationFlow() = default;

void PiggyBankOpeningCelebrationFlow::InitializeType(
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService) {
    PiggyBank() = std::move(piggyBankService);
}

void PiggyBankOpeningCelebrationFlow::ResetForTests() { PiggyBank() = nullptr; }

void PiggyBankOpeningCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // The payload is moved into the base here, so nothing below may read the parameter.
    GeneralCelebrationFlow::Init(std::move(payload));
    _openingAudioInstance = CreateSound(_openingAudioDefinition);
    Engine::SceneObject* model = _celebrationContentModule ? _celebrationContentModule->renderedObject() : nullptr;
    _piggyBankCelebrationAnimation =
        model ? model->GetComponentInChildren<PiggyBankCelebrationAnimation>(true) : nullptr;
    if (_piggyBankCelebrationAnimation) _piggyBankCelebrationAnimation->Init();
    else PiggyLog().Error("PiggyBankCelebrationAnimation couldn't be found on the celebration template", model);

    // The provider, the service and its latest amount may each be missing. Label and image then
    // keep their contents, but the layout is still reset and hidden.
    const std::shared_ptr<LiveOps::Progression::IPiggyBankService> bank = PiggyBank() ? PiggyBank()() : nullptr;
    const std::optional<Economy::CurrencyItem> earned = bank ? bank->latestAmountEarned() : std::nullopt;
    // The contents are set while the layout is active and at full scale; only afterwards does it
    // go to zero, from where ContentAnimation grows it to 1.
    if (_amountLayout) {
        _amountLayout->sceneObject()->SetActive(true);
        _amountLayout->setLocalScale(Engine::Vector3(1.0f));
    }
    if (earned) {
        if (_amountLabel)
            _amountLabel->setText(Core::Util::NumberExtensions::ToStringWithThousandSeparator(earned->count()));
        if (_amountImage && earned->type()) _amountImage->setSprite(earned->type()->icon());
    }
    if (_amountLayout) _amountLayout->setLocalScale(Engine::Vector3(0.0f));
    // Flag and model speed are reset together, so a tap from an earlier showing cannot leave one
    // fast and the other at normal speed.
    _tapped = false;
    if (_piggyBankCelebrationAnimation) _piggyBankCelebrationAnimation->SetSpeedModifier(1.0f);
}

Engine::Routine PiggyBankOpeningCelebrationFlow::Flow() {
    // Kept as designed: a tap before the flow starts makes the sound later, not sooner.
    _openingSoundDelay = OpeningSoundDelay * (_tapped ? _clickedSpeedModifier : 1.0f);
    // The delay is fixed at this call: 1.4 s untapped, or 1.4 x 1.2 = 1.68 s with the default
    // modifier. A later tap does not move it. The handle is kept so that DoEnd can cancel the
    // call.
    _openingSound = Invoke(
        [this] {
            if (_openingAudioInstance) _openingAudioInstance->Play();
        },
        _openingSoundDelay);
    co_yield GeneralCelebrationFlow::Flow();
}

void PiggyBankOpeningCelebrationFlow::Clicked() {
    GeneralCelebrationFlow::Clicked();
    // The base has already seen the tap, as it does each one; only the speed change is limited to
    // the first.
    if (_tapped) return;
    _tapped = true;
    if (_piggyBankCelebrationAnimation) _piggyBankCelebrationAnimation->SetSpeedModifier(_clickedSpeedModifier);
}

// Reads the speed as the wait begins, so a tap during it shortens the following waits but not this
// one. With the defaults 0.2 s becomes 0.2 / 1.2, about 0.17 s, after a tap.
Engine::Routine PiggyBankOpeningCelebrationFlow::Wait(float seconds) {
    co_yield Engine::WaitForSeconds(seconds / durationSpeedModifier());
}

Engine::Routine PiggyBankOpeningCelebrationFlow::ContentAnimation() {
    PiggyBankCelebrationAnimation* animation = _piggyBankCelebrationAnimation;
    if (animation) {
        animation->SetupKeysModel();
        co_yield Wait(_startWaitDelay);
        co_yield animation->PlayOpeningAnimation();
        co_yield Wait(_waitDelayAfterOpening);
        // Neither call is waited for, so the keys, the sinking bank and the amount below move at
        // the same time.
        animation->ShowKeysModel();
        animation->MovePiggyBankDown();
    }
    // Stands outside the check for the animation, so the amount still appears when the model has
    // no such component.
    if (_amountLayout) {
        auto grow = UI::Presentation::CelebrationTweens::Scale(*_amountLayout, Engine::Vector3(1.0f),
                                                               _amountScaleDuration / durationSpeedModifier());
        // The tween may be null; the routine then goes straight on to the end wait. Out-back
        // carries the scale past 1 before it settles there.
        if (grow) {
            grow->SetEase(Engine::Ease::OutBack, _amountScaleOvershoot);
            co_yield grow;
        }
    }
    co_yield Wait(_endWaitDelay);
}

void PiggyBankOpeningCelebrationFlow::DoEnd() {
    if (_piggyBankCelebrationAnimation) _piggyBankCelebrationAnimation->Terminate();
    // Zero stands for no pending call. The call is cancelled before the sound it would play is
    // released.
    if (_openingSound) CancelInvoke(_openingSound);
    _openingSound = 0;
    _openingAudioInstance.reset();
    GeneralCelebrationFlow::DoEnd();
}

void PiggyBankOpeningCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    // The copy constructor took the source's pointers as they were, so each scene reference goes
    // through the map. The animation component needs no mapping, because Init looks it up.
    _amountLabel = map.Map(_amountLabel);
    _amountImage = map.Map(_amountImage);
    _amountLayout = map.Map(_amountLayout);
}

// Lists the same ten fields as the copy constructor. A new designer field belongs in both, and in
// OnCloned too when it points into the scene.
void PiggyBankOpeningCelebrationFlow::Reflect(Engine::TypeBuilder<PiggyBankOpeningCelebrationFlow>& t) {
    t.Name("PiggyBankOpeningCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_amountLabel", &PiggyBankOpeningCelebrationFlow::_amountLabel)
        .Field("_amountImage", &PiggyBankOpeningCelebrationFlow::_amountImage)
        .Field("_amountLayout", &PiggyBankOpeningCelebrationFlow::_amountLayout)
        .Field("_startWaitDelay", &PiggyBankOpeningCelebrationFlow::_startWaitDelay)
        .Field("_waitDelayAfterOpening", &PiggyBankOpeningCelebrationFlow::_waitDelayAfterOpening)
        .Field("_amountScaleDuration", &PiggyBankOpeningCelebrationFlow::_amountScaleDuration)
        .Field("_amountScaleOvershoot", &PiggyBankOpeningCelebrationFlow::_amountScaleOvershoot)
        .Field("_endWaitDelay", &PiggyBankOpeningCelebrationFlow::_endWaitDelay)
        .Field("_clickedSpeedModifier", &PiggyBankOpeningCelebrationFlow::_clickedSpeedModifier)
        .Field("_openingAudioDefinition", &PiggyBankOpeningCelebrationFlow::_openingAudioDefinition);
}

} // namespace Vellgate::Onboarding
