/*
 * Reads the speed provider every frame, maps the speed to 0..1 and spreads it over two bars.
 * Update moves the inner bar directly and leaves gains on the main bar to the FillSpeedGauge
 * routine, with _prevValue as the shared target and _allowMainSliderUpdate deciding who may raise
 * the main bar. Stumbles arrive through a subscription made in Init and start the Punch and Flash
 * routines, which are independent of the bars. InitializeType has to run before Init, because Init
 * asks for the stumble source just once.
 */
#include "ui/run/SpeedGauge.h"

#include "core/logging/Log.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UISlider.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Vellgate::UI::Run {

namespace {

// One source shared by all gauges, held in a function-local static so that it is constructed on
// first use.
SpeedGauge::StumbleSource& Stumbles() {
    static SpeedGauge::StumbleSource source;
    return source;
}

const std::shared_ptr<Vellgate::Core::Logging::Log>& GaugeLog() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> instance =
        Vellgate::Core::Logging::Log::Create("SpeedGauge");
    return instance;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

// Routine handles, range, provider and subscription are left at their defaults, so a copy shows no
// speed until its own Init.
SpeedGauge::SpeedGauge(const SpeedGauge& other)
    : Engine::Behaviour(other), _slider(other._slider), _innerSlider(other._innerSlider),
      _stumbleFillColorSetter(other._stumbleFillColorSetter), _fillDuration(other._fillDuration),
      _stumbleFlashDuration(other._stumbleFlashDuration), _stumbleFlashOpacity(other._stumbleFlashOpacity),
      _stumbleFlashCurve(other._stumbleFlashCurve), _stumbleShakeAmount(other._stumbleShakeAmount),
      _stumbleShakeDuration(other._stumbleShakeDuration), _stumbleShakeVibrato(other._stumbleShakeVibrato),
      _stumbleShakeElasticity(other._stumbleShakeElasticity) {}

void SpeedGauge::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _slider = map.Map(_slider);
    _innerSlider = map.Map(_innerSlider);
    _stumbleFillColorSetter = map.Map(_stumbleFillColorSetter);
}

void SpeedGauge::InitializeType(StumbleSource stumbleSource) { Stumbles() = std::move(stumbleSource); }
// Affects later Init calls only; a gauge that has already subscribed keeps its subscription.
void SpeedGauge::ResetForTests() { Stumbles() = nullptr; }

void SpeedGauge::Init(float minSpeed, float maxSpeed, SpeedProvider speedProvider) {
    _minSpeed = minSpeed;
    _maxSpeed = maxSpeed;
    _speedProvider = std::move(speedProvider);
    _emptyRangeLogged = false;
    // The range must be stored before this line because GetSpeedFactor reads it. The main bar
    // jumps to the first value without a fill.
    SetSlider(_slider, _speedProvider ? GetSpeedFactor(_speedProvider()) : 0.0f);
    if (_stumbleFillColorSetter) _stumbleFillColorSetter->setOpacity(0.0f);
    _stumbleSubscription = Stumbles() ? Stumbles()([this] { OnCharacterStumble(); }) : Engine::Subscription();
}

float SpeedGauge::GetSpeedFactor(float speed) const {
    if (std::isnan(speed)) return 0.0f;
    // Written as a negation so that a NaN bound also counts as an empty range and never reaches
    // the division.
    if (!(_maxSpeed > _minSpeed)) {
        if (!_emptyRangeLogged) {
            _emptyRangeLogged = true;
            GaugeLog()->Error(fmt::format("Speed range {0}..{1} is empty", _minSpeed, _maxSpeed));
        }
        return speed >= _maxSpeed ? 1.0f : 0.0f;
    }
    // For a range of 10 to 30, a speed of 15 gives 5 / 20 = 0.25, and a speed of 40 gives 1.5,
    // clamped to 1.
    return Clamp01((speed - _minSpeed) / (_maxSpeed - _minSpeed));
}

float SpeedGauge::SliderValue() const { return _slider ? _slider->value() : 0.0f; }

void SpeedGauge::SetSlider(Core::UISlider* slider, float value) {
    if (slider) slider->setValue(value);
}

void SpeedGauge::Update() {
    const float factor = _speedProvider ? GetSpeedFactor(_speedProvider()) : 0.0f;
    if (std::fabs(factor - SliderValue()) > std::numeric_limits<float>::denorm_min()) {
        if (factor > _prevValue) {
            // Keeps the direct write below from lifting the main bar to the new value while the
            // routine is filling it.
            _allowMainSliderUpdate = false;
            // A second routine would write the same bar; stopping the old one also restarts the
            // elapsed time.
            if (_fillSpeedGaugeRoutine) StopRoutine(_fillSpeedGaugeRoutine);
            // The routine reads _prevValue, the latest value, from its first step.
            _prevValue = factor;
            _fillSpeedGaugeRoutine = StartRoutine(FillSpeedGauge());
        }
        // With the main bar at 0.2 and a gain to 0.5, neither condition holds, so only the inner
        // bar jumps. A drop to 0.1 during the fill is below the main bar and is written at once.
        if (_allowMainSliderUpdate || factor < SliderValue()) SetSlider(_slider, factor);
        SetSlider(_innerSlider, factor);
    }
    // Updated on every frame, so a running fill heads for the current value even after a partial
    // drop.
    _prevValue = factor;
}

// Closes the gap to the latest value each frame; the main bar reaches it
// once the elapsed time passes the duration.
Engine::Routine SpeedGauge::FillSpeedGauge() {
    for (float t = 0.0f; t <= _fillDuration;) {
        t += Engine::Time::deltaTime();
        // A duration of 0 fills in one step instead of dividing by zero.
        const float p = _fillDuration > 0.0f ? std::min(t / _fillDuration, 1.0f) : 1.0f;
        // Takes the share p of the gap that is left, not of the original gap. From 0 towards 1
        // with a duration of 0.5 and frames of 0.1, the bar goes to 0.2, then 0.2 + 0.8 * 0.4 =
        // 0.52.
        SetSlider(_slider, SliderValue() + (_prevValue - SliderValue()) * p);
        co_yield nullptr;
    }
    _fillSpeedGaugeRoutine = {};
    _allowMainSliderUpdate = true;
}

void SpeedGauge::OnCharacterStumble() {
    if (!sceneObject()->activeInHierarchy()) return;
    if (_punchRoutine) StopRoutine(_punchRoutine);
    else _restPosition = transform()->localPosition();
    _punchRoutine = StartRoutine(Punch(_restPosition));
    if (_flashRoutine) StopRoutine(_flashRoutine);
    _flashRoutine = StartRoutine(FlashOverlay(_stumbleFillColorSetter ? _stumbleFillColorSetter->opacity() : 0.0f));
}

Engine::Routine SpeedGauge::FlashOverlay(float start) {
    for (float t = 0.0f; t < _stumbleFlashDuration;) {
        co_yield nullptr;
        t += Engine::Time::deltaTime();
        const float p = std::min(t / _stumbleFlashDuration, 1.0f);
        // Blends from the opacity at the stumble: with the default values and a start of 0,
        // halfway through gives 0.9 * 0.5 = 0.45.
        if (_stumbleFillColorSetter)
            _stumbleFillColorSetter->setOpacity(start +
                                                (_stumbleFlashOpacity - start) * _stumbleFlashCurve.Evaluate(p));
    }
    _flashRoutine = {};
}

// An elastic punch: the offset swings _stumbleShakeVibrato times along the
// punch, its strength falling to 0 over the duration (elasticity scales the
// swings back past the rest position), and ends at rest.
Engine::Routine SpeedGauge::Punch(Engine::Vector3 origin) {
    const Engine::Vector3 punch(_stumbleShakeAmount);
    for (float t = 0.0f; t < _stumbleShakeDuration;) {
        co_yield nullptr;
        t += Engine::Time::deltaTime();
        const float p = std::min(t / _stumbleShakeDuration, 1.0f);
        // Each unit of vibrato is half a sine period. With the defaults, p = 0.25 gives sin(2.5
        // pi) = 1 and an offset of 5 * 0.75 = 3.75; p = 0.35 gives -1 and an offset of -3.25.
        float swing = std::sin(p * static_cast<float>(_stumbleShakeVibrato) * 3.14159265f);
        if (swing < 0.0f) swing *= _stumbleShakeElasticity;
        transform()->setLocalPosition(origin + punch * (swing * (1.0f - p)));
    }
    // Writes the exact rest position, clearing any rounding left by the last step.
    transform()->setLocalPosition(origin);
    _punchRoutine = {};
}

// The stumble handler captures this gauge, so it must not outlive it.
void SpeedGauge::OnDestroy() { _stumbleSubscription.Unsubscribe(); }

void SpeedGauge::Reflect(Engine::TypeBuilder<SpeedGauge>& t) {
    t.Name("SpeedGauge")
        .Base<Engine::Behaviour>()
        .Field("_slider", &SpeedGauge::_slider)
        .Field("_innerSlider", &SpeedGauge::_innerSlider)
        .Field("_stumbleFillColorSetter", &SpeedGauge::_stumbleFillColorSetter)
        .Field("_fillDuration", &SpeedGauge::_fillDuration)
        .Field("_stumbleFlashDuration", &SpeedGauge::_stumbleFlashDuration)
        .Field("_stumbleFlashOpacity", &SpeedGauge::_stumbleFlashOpacity)
        .Field("_stumbleFlashCurve", &SpeedGauge::_stumbleFlashCurve)
        .Field("_stumbleShakeAmount", &SpeedGauge::_stumbleShakeAmount)
        .Field("_stumbleShakeDuration", &SpeedGauge::_stumbleShakeDuration)
        .Field("_stumbleShakeVibrato", &SpeedGauge::_stumbleShakeVibrato)
        .Field("_stumbleShakeElasticity", &SpeedGauge::_stumbleShakeElasticity);
}

} // namespace Vellgate::UI::Run
