#pragma once
// The HUD bar of how fast the runner goes between a minimum and a maximum
// speed (the time-trial screen starts it each run). A drop shows at once on
// both bars; a gain shows at once on the inner bar and on the main bar over
// _fillDuration (scaled time), the catch-up restarting on every frame in
// which the value grows further. A stumble of the run's runner punches the
// gauge's position and flashes the stumble overlay's opacity from wherever
// it is (a stumble during a flash starts a new flash from its current
// value).
//
// An empty range (maximum not above minimum) gives a full bar at or above
// the maximum and an empty one below, logged once per Init, so no NaN
// reaches the bars. The runner's stumbles come from the class's provider
// (InitializeType, given by the run's side); without one nothing shakes.
// Nothing here throws.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class SetGraphicColor;
class UISlider;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class SpeedGauge : public Engine::Behaviour {
public:
    using SpeedProvider = std::function<float()>;
    // Subscribes the handler to the current run's runner's stumbles.
    using StumbleSource = std::function<Engine::Subscription(std::function<void()> handler)>;

    Core::UISlider* _slider = nullptr;
    Core::UISlider* _innerSlider = nullptr;
    Core::SetGraphicColor* _stumbleFillColorSetter = nullptr;
    float _fillDuration = 0.5f;
    float _stumbleFlashDuration = 0.2f;
    float _stumbleFlashOpacity = 0.9f;
    Engine::AnimationCurve _stumbleFlashCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _stumbleShakeAmount = 5.0f;
    float _stumbleShakeDuration = 0.3f;
    int _stumbleShakeVibrato = 10;
    float _stumbleShakeElasticity = 1.0f;

    SpeedGauge() = default;
    // The designer's fields; the copy starts afresh.
    SpeedGauge(const SpeedGauge& other);

    static void InitializeType(StumbleSource stumbleSource);
    static void ResetForTests();

    void Init(float minSpeed, float maxSpeed, SpeedProvider speedProvider);
    float GetSpeedFactor(float speed) const;
    void OnCharacterStumble();
    bool isFilling() const { return static_cast<bool>(_fillSpeedGaugeRoutine); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SpeedGauge>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine FillSpeedGauge();
    Engine::Routine FlashOverlay(float start);
    Engine::Routine Punch(Engine::Vector3 origin);
    float SliderValue() const;
    void SetSlider(Core::UISlider* slider, float value);

    float _prevValue = 0.0f;
    bool _allowMainSliderUpdate = true;
    Engine::RoutineHandle _fillSpeedGaugeRoutine;
    Engine::RoutineHandle _flashRoutine;
    Engine::RoutineHandle _punchRoutine;
    Engine::Vector3 _restPosition{};
    float _minSpeed = 0.0f;
    float _maxSpeed = 1.0f;
    SpeedProvider _speedProvider;
    Engine::Subscription _stumbleSubscription;
    mutable bool _emptyRangeLogged = false;
};

} // namespace Vellgate::UI::Run
