#pragma once
// How the side counters count a pickup up (a data asset): the punch of the
// counter's icon and count, the hold before the counter slides out, where
// the tokens appear and the row they rise to, how far apart they sit and
// how soon after one another they launch, the rise and the flight into the
// counter with their curves and scales, and the flight's trail and sound.
//
// TokenSpread gives, for a number of tokens, the gap between neighbours
// (the preferred gap, narrowed so the row is never wider than
// _maxWidthOfTokens), the launch delay (the preferred one, shortened so
// all launches take at most _maxWaitTotal) and the first token's place
// (the row centred on _slideUpTargetCenterPosition).

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"

#include <string>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class PickupNotificationSettings {
public:
    float _textSizeScaled = 0.5f;
    float _textAnimationTime = 0.25f;
    float _textFadeAnimationTime = 0.75f;
    Engine::AnimationCurve _textAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float animationDelay = 0.3f;
    Engine::SceneObject* _transitionTrail = nullptr;
    Engine::Vector2 _slideUpInitialPosition{0.0f, 0.0f};
    Engine::Vector2 _slideUpTargetCenterPosition{0.0f, 0.0f};
    float _maxWidthOfTokens = 80.0f;
    float _maxDistanceBetweenTokens = 30.0f;
    Engine::AnimationCurve _yCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve _slideUpCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _focusDelay = 0.3f;
    float _waitBetweenTokens = 0.2f;
    float _maxWaitTotal = 0.3f;
    float _slideUpPercentCounterSlideIn = 0.5f;
    float _slideUpDuration = 0.2f;
    float _iconTransitionDuration = 0.4f;
    float _startScale = 0.2f;
    float _maxScale = 1.2f;
    std::string _flyAudioDefinition;

    struct Spread {
        float gap = 0.0f;
        float launchDelay = 0.0f;
        Engine::Vector2 firstTarget{0.0f, 0.0f};
    };
    Spread TokenSpread(int tokens) const;

    static void Reflect(Engine::TypeBuilder<PickupNotificationSettings>& t);
};

} // namespace Vellgate::UI::Run
