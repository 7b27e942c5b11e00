#pragma once
// Animates the local position, rotation (Euler angles) and scale of its
// targets, each channel by its own mode, speed and curve: PingPong and
// Loop set the value between source and target along the curve,
// Continuous steps by the source (position, scale) or target (rotation)
// per second. A UI rectangle target moves its anchored position and keeps
// its local x and y. StopUpdate freezes the targets while the clock runs
// on. Unset targets are skipped.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "rendering/TimedAnimator.h"

#include <map>
#include <vector>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Vellgate::Rendering {

class TransformAnimator : public TimedAnimator {
public:
    // The longest cycle of the animated channels; a channel with speed 0
    // has none. 0 when every channel is None.
    float duration() const override;

    const std::vector<Engine::Transform*>& targets() const { return _targets; }
    void setTargets(std::vector<Engine::Transform*> value);
    void StopUpdate() { _doUpdate = false; }

    bool ShowPosition() const { return _movementAnimationMode != AnimationMode::None; }
    bool ShowRotation() const { return _rotationAnimationMode != AnimationMode::None; }
    bool ShowScale() const { return _scaleAnimationMode != AnimationMode::None; }
    void GrabFirstObjectPosition();
    void GrabFirstObjectRotation();
    void GrabFirstObjectScale();

    static void Reflect(Engine::TypeBuilder<TransformAnimator>& t);

    std::vector<Engine::Transform*> _targets;
    bool _doUpdate = true;
    AnimationMode _movementAnimationMode = AnimationMode::None;
    Engine::Vector3 _movementSource{0.0f, 0.0f, 0.0f};
    Engine::Vector3 _movementTarget{0.0f, 0.0f, 1.0f};
    float _movementSpeed = 1.0f;
    Engine::AnimationCurve _movementCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationMode _rotationAnimationMode = AnimationMode::None;
    Engine::Vector3 _rotationSource{0.0f, 0.0f, 0.0f};
    Engine::Vector3 _rotationTarget{0.0f, 0.0f, 0.0f};
    float _rotationSpeed = 1.0f;
    Engine::AnimationCurve _rotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationMode _scaleAnimationMode = AnimationMode::None;
    Engine::Vector3 _scaleSource{0.5f, 0.5f, 0.5f};
    Engine::Vector3 _scaleTarget{1.0f, 1.0f, 1.0f};
    float _scaleSpeed = 1.0f;
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    void Awake() override;
    void DoUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void BuildLookup();
    Engine::Vector3 Value(AnimationMode mode, float speed, const Engine::AnimationCurve& curve, Engine::Vector3 source,
                          Engine::Vector3 target) const;

    // Looked up, never walked: the order of pointers does not matter.
    std::map<Engine::Transform*, Engine::RectTransform*> _rtLookup;
};

} // namespace Vellgate::Rendering
