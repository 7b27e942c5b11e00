/*
 * Aims a two-part camera model at the runner and switches its enraged objects and sound. OnInit
 * calms the pole and arms the skipped first step; each later OnUpdate looks up the runner, settles
 * the enraged state, then turns the root and the body. SetEnraged is the one place that changes
 * the state, whether the call comes from the distance test or from outside.
 */
#include "interactables/CameraPoleObstacle.h"

#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Vellgate::Interactables {

namespace {
std::function<Engine::Transform*()>& RunnerProvider() {
    static std::function<Engine::Transform*()> provider;
    return provider;
}
Engine::Transform* Runner() { return RunnerProvider() ? RunnerProvider()() : nullptr; }
} // namespace

void CameraPoleObstacle::InitializeType(std::function<Engine::Transform*()> runnerTransform) {
    RunnerProvider() = std::move(runnerTransform);
}

void CameraPoleObstacle::Awake() {
    // Converted once, so a later change to _cameraBodyRotationOffset has no effect on the aim.
    _cameraBodyRotationOffsetQuaternion = Engine::Euler(_cameraBodyRotationOffset);
    _enrageAudioInstance.Create(_enrageAudio, transform());
}

void CameraPoleObstacle::OnDestroy() { _enrageAudioInstance.Release(); }

void CameraPoleObstacle::OnInit(Run::Character::ICharacter* initCharacter) {
    Obstacle::OnInit(initCharacter);
    _firstUpdate = true;
    SetEnraged(false);
}

void CameraPoleObstacle::SetEnraged(bool enraged) {
    // Leaving when nothing changes lets OnUpdate call this every step without restarting the
    // sound.
    if (enraged == _isEnraged) return;
    _isEnraged = enraged;
    for (Engine::SceneObject* object : _enragedObjects)
        if (object) object->SetActive(enraged);
    if (!enraged) return;
    const Engine::Transform* runner = Runner();
    // A pole at x 4.5 and a runner at x 3 are 1.5 apart, so the sound plays; at 3 apart the
    // objects still show, silently.
    if (runner && std::fabs(runner->position().x - transform()->position().x) <= EnrageAudioLaneDistance)
        _enrageAudioInstance.Play();
}

void CameraPoleObstacle::OnUpdate(float dt, bool asLevelProgress) {
    (void)dt;
    (void)asLevelProgress;
    if (_firstUpdate) {
        _firstUpdate = false;
        return;
    }
    const Engine::Transform* runner = Runner();
    if (!runner) return;
    const Engine::Vector3 target = runner->position();
    // This sets the state both ways, so with _enragedByDistance on, a SetEnraged call from
    // elsewhere lasts until the next step's test. At exactly _enragedDistance the pole is calm.
    if (_enragedByDistance) SetEnraged(glm::length(transform()->position() - target) < _enragedDistance);
    if (_cameraRoot) {
        const Engine::Vector3 root = _cameraRoot->position();
        const Engine::Vector3 flat{target.x - root.x, 0.0f, target.z - root.z};
        // A frame of 0.02 s at speed 5 gives 0.1, a tenth of the remaining turn, so the root eases
        // in.
        const float blend = Engine::Time::deltaTime() * _cameraUpdateSpeed;
        _cameraRoot->setRotation(Engine::Slerp(_cameraRoot->rotation(), Engine::LookRotation(flat), blend));
    }
    if (_cameraBody) {
        const Engine::Vector3 look = target + _characterLookOffset - _cameraBody->position();
        // The offset stands on the right so that it turns the body about its own axes; swapped, it
        // would turn about the world's.
        _cameraBody->setRotation(Engine::LookRotation(look) * _cameraBodyRotationOffsetQuaternion);
    }
}

void CameraPoleObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    _cameraRoot = map.Map(_cameraRoot);
    _cameraBody = map.Map(_cameraBody);
    // Iterates by reference to the pointers so that the mapped objects are written back into the
    // clone's list.
    for (Engine::SceneObject*& object : _enragedObjects)
        object = map.Map(object);
}

void CameraPoleObstacle::Reflect(Engine::TypeBuilder<CameraPoleObstacle>& t) {
    t.Name("CameraPoleObstacle")
        .Base<Obstacle>()
        .Field("_cameraRoot", &CameraPoleObstacle::_cameraRoot)
        .Field("_cameraBody", &CameraPoleObstacle::_cameraBody)
        .Field("_cameraBodyRotationOffset", &CameraPoleObstacle::_cameraBodyRotationOffset)
        .Field("_characterLookOffset", &CameraPoleObstacle::_characterLookOffset)
        .Field("_cameraUpdateSpeed", &CameraPoleObstacle::_cameraUpdateSpeed)
        .Field("_enragedByDistance", &CameraPoleObstacle::_enragedByDistance)
        .Field("_enragedDistance", &CameraPoleObstacle::_enragedDistance)
        .Field("_enragedObjects", &CameraPoleObstacle::_enragedObjects)
        .Field("_enrageAudio", &CameraPoleObstacle::_enrageAudio);
}

} // namespace Vellgate::Interactables
