#pragma once
// The few tweens the challenge HUD plays: a uniform scale to a value, a
// fade of a canvas group or of a graphic's alpha, and a scale punch. Each
// tween's target is the object it moves, so TweenManager::Kill(object)
// ends it, and it stops by itself when the object is gone. Without an
// active tween manager the end value is put at once and no tween is
// returned (null), which a routine's wait treats as done.

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Graphic;
class Transform;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Run {

class ChallengeHudTweens {
public:
    ChallengeHudTweens() = delete;
    static std::shared_ptr<Engine::Tween> ScaleTo(Engine::Transform* target, float to, float duration,
                                                  Engine::Ease ease);
    static std::shared_ptr<Engine::Tween> FadeTo(Engine::CanvasGroup* group, float to, float duration);
    static std::shared_ptr<Engine::Tween> FadeTo(Engine::Graphic* graphic, float to, float duration);
    // Swings the scale out by punch and back to where it was.
    static std::shared_ptr<Engine::Tween> PunchScale(Engine::Transform* target, Engine::Vector3 punch, float duration,
                                                     int vibrato, float elasticity);
    static void Kill(const void* target);
    static void SetScale(Engine::Transform* target, float scale);
};

} // namespace Vellgate::UI::Run
