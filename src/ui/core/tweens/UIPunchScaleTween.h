#pragma once
// Punches a transform's local scale: it swings out by the target value (the
// punch vector) and back to where it started, _vibrato swings in all, each
// smaller than the one before, the swings past the start scaled by
// _elasticity (0: never past the start, 1: as far back as out). The
// designer's curve shapes the time; the punch always ends at the start.

#include "ui/core/tweens/UITransformTween.h"

#include <cstdint>

namespace Vellgate::UI::Core::Tweens {

class UIPunchScaleTween : public UITransformTween {
public:
    std::int32_t _vibrato = 10;
    float _elasticity = 1.0f;

    void ApplyInitialValue(Engine::Transform& target, const Engine::Vector3& value) const override;
    std::shared_ptr<Engine::Tween> DoAnimate(Engine::TweenManager& tweens, Engine::Transform& target) const override;

    // The share of the punch vector at time fraction t (0 at 0 and at 1).
    static float PunchOffset(float t, int vibrato, float elasticity);

    static void Reflect(Engine::TypeBuilder<UIPunchScaleTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
