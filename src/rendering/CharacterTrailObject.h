#pragma once
// One ghost of the runner's trail: shows two baked meshes (face and body)
// and fades over its lifetime in game seconds from the "from" to the "to"
// size and colours ("_Color", "_FresnelColor" through a property block on
// each target renderer), deactivating itself once faded. Activating or
// enabling it restarts the fade. A lifetime of 0 or less fades at once.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class Mesh;
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class CharacterTrailObject : public Engine::Behaviour {
public:
    CharacterTrailObject() = default;
    CharacterTrailObject(const CharacterTrailObject& other) = default;

    void SetActive(bool active);
    void SetMeshes(std::shared_ptr<const Engine::Mesh> face, std::shared_ptr<const Engine::Mesh> body);
    void SetAlpha(float alpha);
    void SetLifetime(float lifetime) { _lifetime = lifetime; }
    float lifetime() const { return _lifetime; }
    // Copies local positions and rotations down two matching bone
    // hierarchies, stopping at the first pair whose child counts differ.
    static void CopyBoneTransformsRecursive(const Engine::Transform* source, Engine::Transform* target);

    Engine::MeshRenderer* _faceFilter = nullptr;
    Engine::MeshRenderer* _bodyFilter = nullptr;
    std::vector<Engine::MeshRenderer*> _targetRenderers;
    Engine::Vector3 _fromSize{1.0f};
    Engine::Vector3 _toSize{1.0f};
    Engine::Color _fromColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _toColor{1.0f, 1.0f, 1.0f, 0.0f};
    Engine::Color _fromFresnelColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _toFresnelColor{1.0f, 1.0f, 1.0f, 0.0f};

    static void Reflect(Engine::TypeBuilder<CharacterTrailObject>& t);

protected:
    void OnEnable() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    double _enabledTime = 0.0;
    float _lifetime = 0.2f;
    Engine::MaterialPropertyBlock _block;
};

} // namespace Vellgate::Rendering
