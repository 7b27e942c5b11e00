#pragma once
// The ghost trail behind the runner's model, switched on and off by
// enabling the component. While enabled, each frame closes the gap from
// the last ghost to the model by the fraction step of what is left, one
// ghost at a time while the gap is above step, so a long frame leaves
// several ghosts, denser toward the runner. All ghosts of one frame share
// one baked pose of the face and body renderers (a ring of _maxObjects
// meshes each). Ghosts live _lifetime / the normalized game speed, so they
// fade faster at speed. A world shift moves the last ghost's place with
// the world (OnWorldReset); disabling hides every ghost.
//
// step is _interval clamped to [0.01, 1] (a fraction at or above 2 would
// never close the gap), and a frame spawns at most _maxObjects ghosts
// (a small step over a long frame would spawn hundreds). The normalized
// speed comes from the provider InitializeType was given (1 without one);
// the world shifts from the current run's level, subscribed through the
// subscriber it was given when the trail starts (none without a run).

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Mesh;
class SceneObject;
class SkinnedMeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class CharacterTrailObject;

class CharacterTrail : public Engine::Behaviour {
public:
    static constexpr float MinimumStep = 0.01f;
    static constexpr float MaximumStep = 1.0f;

    CharacterTrail() = default;
    CharacterTrail(const CharacterTrail& other)
        : Engine::Behaviour(other), _interval(other._interval), _lifetime(other._lifetime),
          _maxObjects(other._maxObjects), _faceRenderer(other._faceRenderer), _bodyRenderer(other._bodyRenderer),
          _trailTemplate(other._trailTemplate) {}

    // Subscribes a handler of the current run's world shifts; an empty
    // subscription without a run.
    using WorldResetSubscriber = std::function<Engine::Subscription(std::function<void(Engine::Vector3)>)>;

    static void InitializeType(std::function<float()> normalizedGameSpeed,
                               WorldResetSubscriber worldReset = WorldResetSubscriber());

    // The world moved back by shift: so does the last ghost's place.
    void OnWorldReset(Engine::Vector3 shift) { _lastSpawnPosition += shift; }

    // The ghosts in a ring of spawn order.
    const std::vector<CharacterTrailObject*>& ghosts() const { return _trailObjects; }
    int meshIndex() const { return _meshIndex; }
    Engine::Vector3 lastSpawnPosition() const { return _lastSpawnPosition; }

    float _interval = 0.2f;
    float _lifetime = 0.2f;
    int _maxObjects = 5;
    Engine::SkinnedMeshRenderer* _faceRenderer = nullptr;
    Engine::SkinnedMeshRenderer* _bodyRenderer = nullptr;
    Engine::SceneObject* _trailTemplate = nullptr;

    static void Reflect(Engine::TypeBuilder<CharacterTrail>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ApplyLifetime();
    void Snapshot();
    void Spawn(Engine::Vector3 position);

    // A ring in spawn order: _oldest is the next to be reused.
    std::vector<CharacterTrailObject*> _trailObjects;
    std::size_t _oldest = 0;
    std::vector<std::shared_ptr<Engine::Mesh>> _faceMeshes;
    std::vector<std::shared_ptr<Engine::Mesh>> _bodyMeshes;
    Engine::Vector3 _lastSpawnPosition{0.0f};
    int _meshIndex = -1;
    Engine::Subscription _worldReset;
};

} // namespace Vellgate::Rendering
