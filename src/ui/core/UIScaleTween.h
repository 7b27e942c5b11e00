#pragma once
// Breathes its element's local scale between the scale it had when created
// and _targetScale, endlessly while enabled, in steps of real-time
// milliseconds (see UIFadeTween); each frame moves along the arc from the
// current scale towards the step's target.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UIScaleTween : public Engine::Behaviour {
public:
    Engine::Vector3 _targetScale{0.0f};
    float _durationOut = 0.0f; // ms
    float _durationIn = 0.0f;  // ms
    bool _randomStartDelay = false;
    float _randomMin = 0.0f;
    float _randomMax = 0.0f;

    const Engine::Vector3& startScale() const { return _startScale; }

    static void Reflect(Engine::TypeBuilder<UIScaleTween>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Grow();
    void Shrink();
    Engine::Routine AimateScale(Engine::Transform* target, Engine::Vector3 to, float timeInMilliseconds,
                                std::function<void()> onFinish);
    Engine::Routine DelayedScaleUp(float delay);

    Engine::Vector3 _startScale{1.0f};
};

} // namespace Vellgate::UI::Core
