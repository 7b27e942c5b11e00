#pragma once
// The punch the assignee elements share: a transform's local scale swung
// out by a uniform amount and back to its value at the start, without
// vibrato or elasticity. Null (the end shown at once) without a tween
// manager or a transform.

#include <memory>

namespace Engine {
class Transform;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class AssigneeTweens {
public:
    // Completes and kills the tweens already running on the transform first.
    static std::shared_ptr<Engine::Tween> PunchScale(Engine::Transform* transform, float amount, float duration);
    // A scale tween of target to `to`, starting from `from`; the target is
    // held by handle, so a destroyed target ends the tween untouched.
    static std::shared_ptr<Engine::Tween> ScaleTween(Engine::Transform& target, float from, float to, float duration);
};

} // namespace Vellgate::UI::Presentation
