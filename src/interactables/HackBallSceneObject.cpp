/*
 * Moves a thrown ball with a tween the ball itself holds, so that a new throw or a despawn can
 * stop the flight under way.
 */
#include "interactables/HackBallSceneObject.h"

#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "interactables/HackBallMonitorTarget.h"

namespace Vellgate::Interactables {

void HackBallSceneObject::Throw(HackBallMonitorTarget& target, std::function<void()> onHit,
                                std::function<float()> clock) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) throw Engine::InvalidOperationError("A hack ball is thrown without a running tween manager");
    Engine::Transform* self = transform();
    self->SetParent(target.ballTarget ? target.ballTarget : target.transform(), true);
    self->setLocalScale(Engine::Vector3(3.0f));
    // Measured after the reparenting, when the local position is the offset still to cover: 20
    // units at 40 per second take 0.5 seconds.
    const float duration = glm::length(self->localPosition()) / Speed;
    if (_tween) _tween->Kill();
    _tween = tweens->LocalMove(*self, Engine::Vector3(0.0f), duration);
    _tween->SetEase(Engine::Ease::Linear).SetClock(std::move(clock));
    // Either object can be gone by the time the flight ends, so the completion looks both up
    // through handles.
    Engine::Handle<HackBallMonitorTarget> monitor(&target);
    Engine::Handle<HackBallSceneObject> ball(this);
    _tween->OnComplete([onHit = std::move(onHit), monitor, ball] {
        if (onHit) onHit();
        if (HackBallMonitorTarget* hit = monitor.get()) hit->OnHit();
        if (HackBallSceneObject* self = ball.get()) {
            // Dropped before Despawn so that OnDespawned finds no tween to kill while that tween
            // is still completing.
            self->_tween.reset();
            self->Despawn();
        }
    });
}

void HackBallSceneObject::OnSpawned() { transform()->setLocalScale(Engine::Vector3(3.0f)); }

void HackBallSceneObject::OnDespawned() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

} // namespace Vellgate::Interactables
