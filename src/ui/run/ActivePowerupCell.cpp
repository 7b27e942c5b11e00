/*
 * Takes one powerup's cell through its life: Setup binds the data and hides the cell, SetActive
 * plays it in or out, and Follow feeds it time-left updates until Unfollow. Each update goes to
 * SetProgress or SetProgressForInfinite depending on _followsInfinite, and EndInfinite hands over
 * from the second to the first. The infinite look is separate from the following, so an infinite
 * powerup needs EnableInfiniteEffect as well as Follow.
 */
#include "ui/run/ActivePowerupCell.h"

#include "core/logging/Log.h"
#include "core/util/MiscExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Subscription.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/DurationPowerup.h"
#include "interactables/PowerupIconData.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/UISlider.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/tweens/UIBounceAndFlashTween.h"
#include "ui/core/tweens/UIColorTween.h"
#include "ui/core/tweens/UIScaleTween.h"

#include <cmath>
#include <numbers>

namespace Vellgate::UI::Run {

namespace {

const Vellgate::Core::Logging::Log& CellLog() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> log =
        Vellgate::Core::Logging::Log::Create("ActivePowerupCell");
    return *log;
}

// Moves the tween out first, so the member is already empty if ending it runs a callback that
// looks at this cell. A tween that is no longer active is only released.
void Kill(std::shared_ptr<Engine::Tween>& tween, bool complete) {
    if (auto running = std::move(tween); running && running->isActive()) running->Kill(complete);
    tween.reset();
}

bool CanTween() { return Engine::TweenManager::active() != nullptr; }

} // namespace

// Takes over the designer references and settings only. The bound data, the flags, the tweens and
// the subscription start at their header defaults, since the subscription's handler and the tweens
// belong to the cell they were made for.
ActivePowerupCell::ActivePowerupCell(const ActivePowerupCell& other)
    : Engine::Behaviour(other), _icon(other._icon), _duationSlider(other._duationSlider), _greyout(other._greyout),
      _scalingRoot(other._scalingRoot), _flashOverlay(other._flashOverlay), _sliderGradient(other._sliderGradient),
      _infiniteTimer(other._infiniteTimer), _infiniteTimerLabel(other._infiniteTimerLabel),
      _newPowerupScaleTween(other._newPowerupScaleTween), _newPowerupFlashTween(other._newPowerupFlashTween),
      _refreshedPowerupTween(other._refreshedPowerupTween),
      _powerupEndedScaleOutTween(other._powerupEndedScaleOutTween), _defaultColorA(other._defaultColorA),
      _defaultColorB(other._defaultColorB), _infiniteColorA(other._infiniteColorA),
      _infiniteColorB(other._infiniteColorB), _pulseEffectDuration(other._pulseEffectDuration),
      _pulseEffectOverlay(other._pulseEffectOverlay), _pulseEffectColor(other._pulseEffectColor),
      _pulseMaxAlpha(other._pulseMaxAlpha), _pulseMinAlpha(other._pulseMinAlpha),
      _numberOfPulses(other._numberOfPulses) {}

ActivePowerupCell::~ActivePowerupCell() {
    Unfollow();
    Kill(_scaleOutTween, false);
    Kill(_currentScaleTween, false);
    Kill(_currentFlashTween, false);
    Kill(_currentBAFTween, false);
}

void ActivePowerupCell::SetActive(bool active) {
    // The flag is compared, not the object's visibility: during a scale-out the object is still
    // shown while the cell already counts as inactive, so activating it again gets through.
    if (active == _isActive) return;
    _isActive = active;
    if (active) {
        // Left running, the old scale-out would switch the object off again when it completes.
        Kill(_scaleOutTween, false);
        sceneObject()->SetActive(true);
        StartScaleAndFlash();
        return;
    }
    if (!_powerupEndedScaleOutTween || !_scalingRoot || !CanTween()) {
        sceneObject()->SetActive(false);
        return;
    }
    _scaleOutTween = _powerupEndedScaleOutTween->Animate(_scalingRoot);
    _scaleOutTween->OnComplete([object = Engine::Handle<Engine::SceneObject>(sceneObject())] {
        if (Engine::SceneObject* alive = object.get()) alive->SetActive(false);
    });
}

void ActivePowerupCell::StartScaleAndFlash() {
    if (!CanTween()) return;
    if (_newPowerupScaleTween && _scalingRoot) {
        _currentScaleTween = _newPowerupScaleTween->Animate(_scalingRoot);
        _currentScaleTween->OnComplete([cell = Engine::Handle<ActivePowerupCell>(this)] {
            if (ActivePowerupCell* alive = cell.get()) alive->AlignParentLayout();
        });
    }
    if (_newPowerupFlashTween && _flashOverlay) _currentFlashTween = _newPowerupFlashTween->Animate(_flashOverlay);
}

void ActivePowerupCell::Setup(const Interactables::PowerupIconData* data, const Hideout::Upgrades::Upgrade* upgrade) {
    // Written directly instead of through SetActive(false), which could play the scale-out; the
    // next SetActive(true) then counts as a change.
    _isActive = false;
    sceneObject()->SetActive(false);
    _upgrade = upgrade;
    _powerupIconData = data;
    Refresh();
    Resume();
}

void ActivePowerupCell::Refresh() {
    if (!_icon || !_powerupIconData) return;
    // The tier is read at each call, so a new tier shows only after another Refresh. No upgrade,
    // no current tier or an empty sprite list all fall back to the plain icon.
    const auto tier = _upgrade ? _upgrade->currentTierValue() : std::nullopt;
    if (!_powerupIconData->tierIconData._sprites.empty() && tier)
        _icon->setSprite(_powerupIconData->tierIconData.GetData(static_cast<int>(*tier)));
    else _icon->setSprite(_powerupIconData->icon);
}

void ActivePowerupCell::Resume() {
    if (_greyout) _greyout->setEnabled(false);
    if (_icon) _icon->setColor(Engine::Color::White);
}

void ActivePowerupCell::Pause() {
    if (_greyout) _greyout->setEnabled(true);
    if (_icon) _icon->setColor(Engine::Color(PausedGrey, PausedGrey, PausedGrey, 1.0f));
}

void ActivePowerupCell::Restart() {
    // Ends the earlier animations with complete set, so that the bounce starts from their finished
    // state and not from a half-scaled cell.
    Kill(_currentScaleTween, true);
    Kill(_currentFlashTween, true);
    Kill(_currentBAFTween, true);
    if (_refreshedPowerupTween && _scalingRoot && CanTween())
        _currentBAFTween = _refreshedPowerupTween->Animate(_scalingRoot, _flashOverlay);
}

void ActivePowerupCell::SetBar(float value) {
    if (_duationSlider) _duationSlider->setValue(value);
}

void ActivePowerupCell::SetProgress(Interactables::DurationPowerup& powerup, float timeLeft, float duration) {
    (void)powerup;
    // An infinite or NaN duration fails this test too, so the divisor is positive and finite.
    if (duration > 0.0f && std::isfinite(duration)) {
        // Rounds to whole percents: 7.26 of 20 seconds is 36.3, so the bar shows 0.36. In the
        // default rounding mode a tie goes to the even neighbour: 1 of 8 seconds is 12.5, which
        // gives 0.12.
        SetBar(std::nearbyint(timeLeft / duration * 100.0f) / 100.0f);
    } else {
        if (!_loggedZeroDuration) {
            _loggedZeroDuration = true;
            CellLog().Error("A powerup without a duration has no share of time left: its bar shows " +
                                std::string(timeLeft > 0.0f ? "full" : "empty") + ".",
                            this);
        }
        SetBar(timeLeft > 0.0f ? 1.0f : 0.0f);
    }
    // The second test lets a pulse duration of 0 turn the effect off and keeps that 0 out of the
    // division below.
    if (timeLeft < _pulseEffectDuration && _pulseEffectDuration > 0.0f) {
        if (_pulseEffectOverlay) {
            _pulseEffectOverlay->setEnabled(true);
            Engine::Color colour = _pulseEffectOverlay->color();
            colour.a = PulseCurve(1.0f - timeLeft / _pulseEffectDuration);
            _pulseEffectOverlay->setColor(colour);
        }
    } else {
        DisablePulseEffect();
    }
}

// Turns the elapsed share of the pulse time into an alpha between the minimum and the maximum, by
// a raised cosine that starts at the minimum. With the default settings, 1.5 seconds left gives a
// share of 0.5, the cosine of 2 pi is 1 and the alpha is 0.6; the three peaks fall at 2.5, 1.5 and
// 0.5 seconds left. A whole number of pulses also ends at the minimum.
float ActivePowerupCell::PulseCurve(float value) const {
    const float t = (std::cos((2.0f * _numberOfPulses * value - 1.0f) * std::numbers::pi_v<float>) + 1.0f) * 0.5f;
    return _pulseMinAlpha + (_pulseMaxAlpha - _pulseMinAlpha) * t;
}

void ActivePowerupCell::DisablePulseEffect() {
    if (!_pulseEffectOverlay) return;
    _pulseEffectOverlay->setEnabled(false);
    // Sets the tint here because SetProgress changes only the alpha while pulsing. Without a
    // colour asset the overlay keeps its own tint.
    Engine::Color colour = _pulseEffectColor ? _pulseEffectColor->value() : _pulseEffectOverlay->color();
    colour.a = 0.0f;
    _pulseEffectOverlay->setColor(colour);
}

// Fills the bar once; SetProgressForInfinite writes only the timer label while the powerup stays
// infinite.
void ActivePowerupCell::EnableInfiniteEffect() {
    SetBar(1.0f);
    if (_sliderGradient) _sliderGradient->Set(_infiniteColorA, _infiniteColorB, 1.0f, 1.0f);
    if (_infiniteTimer) _infiniteTimer->SetActive(true);
    DisablePulseEffect();
}

void ActivePowerupCell::DisableInfiniteEffect() {
    if (_sliderGradient) _sliderGradient->Set(_defaultColorA, _defaultColorB, 1.0f, 1.0f);
    if (_infiniteTimer) _infiniteTimer->SetActive(false);
    AlignParentLayout();
}

void ActivePowerupCell::SetProgressForInfinite(Interactables::DurationPowerup& powerup, float timeLeft,
                                               float duration) {
    // The comparison is strict: for a duration of 20, an update with 20 left still shows the
    // timer, and one with 19.9 starts the countdown.
    if (timeLeft < duration) {
        EndInfinite(powerup, timeLeft, duration);
        return;
    }
    if (_infiniteTimerLabel)
        _infiniteTimerLabel->setText(
            Vellgate::Core::Util::MiscExtensions::FormatToShorthandTime(Engine::TimeSpan::FromSeconds(timeLeft)));
}

// The following switches first, so later updates go to SetProgress. The update in hand is then
// drawn at once, so that the full bar does not stay until the next one.
void ActivePowerupCell::EndInfinite(Interactables::DurationPowerup& powerup, float timeLeft, float duration) {
    Follow(powerup, false);
    DisableInfiniteEffect();
    SetProgress(powerup, timeLeft, duration);
}

void ActivePowerupCell::Follow(Interactables::DurationPowerup& powerup, bool infinite) {
    _followsInfinite = infinite;
    _timeLeftUpdated =
        powerup.timeLeftUpdated().Subscribe([this](Interactables::DurationPowerup& p, float timeLeft, float duration) {
            if (_followsInfinite) SetProgressForInfinite(p, timeLeft, duration);
            else SetProgress(p, timeLeft, duration);
        });
}

void ActivePowerupCell::Unfollow() {
    _timeLeftUpdated.Unsubscribe();
    _followsInfinite = false;
}

void ActivePowerupCell::AlignParentLayout() {
    Engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    if (!parent) return;
    if (auto* layout = parent->sceneObject()->GetComponent<Core::VerticalLayout>()) layout->Align();
}

void ActivePowerupCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Only references into the cloned hierarchy are mapped. Tweens and colours are assets, which
    // clones share with the template.
    _icon = map.Map(_icon);
    _duationSlider = map.Map(_duationSlider);
    _greyout = map.Map(_greyout);
    _scalingRoot = map.Map(_scalingRoot);
    _flashOverlay = map.Map(_flashOverlay);
    _sliderGradient = map.Map(_sliderGradient);
    _infiniteTimer = map.Map(_infiniteTimer);
    _infiniteTimerLabel = map.Map(_infiniteTimerLabel);
    _pulseEffectOverlay = map.Map(_pulseEffectOverlay);
}

// Runs as the load check registered in Reflect. Only the bar is demanded; a cell without its icon,
// say, still loads, and the methods skip that part.
void ActivePowerupCell::CheckLoaded(const ActivePowerupCell& cell) {
    if (!cell._duationSlider) throw Engine::InvalidDataError(MissingBarMessage);
}

void ActivePowerupCell::Reflect(Engine::TypeBuilder<ActivePowerupCell>& t) {
    t.Name("ActivePowerupCell")
        .Base<Engine::Behaviour>()
        .Field("_icon", &ActivePowerupCell::_icon)
        .Field("_duationSlider", &ActivePowerupCell::_duationSlider)
        .Field("_greyout", &ActivePowerupCell::_greyout)
        .Field("_scalingRoot", &ActivePowerupCell::_scalingRoot)
        .Field("_flashOverlay", &ActivePowerupCell::_flashOverlay)
        .Field("_sliderGradient", &ActivePowerupCell::_sliderGradient)
        .Field("_infiniteTimer", &ActivePowerupCell::_infiniteTimer)
        .Field("_infiniteTimerLabel", &ActivePowerupCell::_infiniteTimerLabel)
        .Field("_newPowerupScaleTween", &ActivePowerupCell::_newPowerupScaleTween)
        .Field("_newPowerupFlashTween", &ActivePowerupCell::_newPowerupFlashTween)
        .Field("_refreshedPowerupTween", &ActivePowerupCell::_refreshedPowerupTween)
        .Field("_powerupEndedScaleOutTween", &ActivePowerupCell::_powerupEndedScaleOutTween)
        .Field("_defaultColorA", &ActivePowerupCell::_defaultColorA)
        .Field("_defaultColorB", &ActivePowerupCell::_defaultColorB)
        .Field("_infiniteColorA", &ActivePowerupCell::_infiniteColorA)
        .Field("_infiniteColorB", &ActivePowerupCell::_infiniteColorB)
        .Field("_pulseEffectDuration", &ActivePowerupCell::_pulseEffectDuration)
        .Field("_pulseEffectOverlay", &ActivePowerupCell::_pulseEffectOverlay)
        .Field("_pulseEffectColor", &ActivePowerupCell::_pulseEffectColor)
        .Field("_pulseMaxAlpha", &ActivePowerupCell::_pulseMaxAlpha)
        .Field("_pulseMinAlpha", &ActivePowerupCell::_pulseMinAlpha)
        .Field("_numberOfPulses", &ActivePowerupCell::_numberOfPulses)
        .LoadCheck(&ActivePowerupCell::CheckLoaded);
}

} // namespace Vellgate::UI::Run
