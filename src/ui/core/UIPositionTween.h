#pragma once
// Moves a panel between its shown place (_inPosition) and its hidden place
// (_outPosition), both anchored positions of _target. It starts at the
// place _startsIn names. SetState(isIn, instant): instant stops a running
// move and puts the panel at the asked place at once; otherwise asking for
// the place it is at or moving to changes nothing (a running move goes
// on), and asking for the other place stops the running move where it is
// and moves from there over that way's time and curve; isAnimating is true
// until the move completes.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class RectTransform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UIPositionTween : public Engine::Behaviour {
public:
    Engine::RectTransform* _target = nullptr;
    bool _startsIn = false;
    Engine::Vector2 _inPosition{0.0f};
    float _animationTimeIn = 0.5f;
    Engine::AnimationCurve _animationCurveIn = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Vector2 _outPosition{0.0f};
    float _animationTimeOut = 0.5f;
    Engine::AnimationCurve _animationCurveOut = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void SetState(bool isIn, bool instant);
    bool isIn() const { return _isIn; }
    bool isAnimating() const { return _isAnimating; }

    static void Reflect(Engine::TypeBuilder<UIPositionTween>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(bool isIn);

    bool _isIn = false;
    bool _isAnimating = false;
    std::shared_ptr<Engine::Tween> _tween;
};

} // namespace Vellgate::UI::Core
