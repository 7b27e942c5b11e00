#pragma once
// The burst played on an element that has just unlocked: a punch of the
// effect's own transform by _punchAmount over _duration seconds of scaled
// time (it counts its plays). Placed on another element (PlayOn), it moves
// there first. Its apex (_apexTime) is when the burst is at its fullest:
// PlayWithCallbacks calls onApex then and onComplete when the burst is
// over (both at once, apex first, without a tween manager); the tween dies
// with the effect's object, so a destroyed effect calls neither.

#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class UnlockEffect : public Engine::Behaviour {
public:
    float _punchAmount = 0.3f;
    float _duration = 0.3f;
    float _apexTime = 0.25f;

    void Initialize() { _initialized = true; }
    void Play();
    void PlayOn(const Engine::Transform& target);
    void PlayWithCallbacks(std::function<void()> onApex, std::function<void()> onComplete);
    float apexTime() const { return _apexTime; }
    int playCount() const { return _playCount; }

    static void Reflect(Engine::TypeBuilder<UnlockEffect>& t);

private:
    bool _initialized = false;
    int _playCount = 0;
};

} // namespace Vellgate::UI::Presentation
