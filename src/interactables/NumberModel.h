#pragma once
// Shows a non-negative number as 3D digit models in a row under _root,
// optionally framed by a prefix and a suffix model, each with its outline
// as a child when _useOutline is set. The parts are centred: part i of N
// sits at x = spacing × i − spacing × (N − 1) / 2, pulled a quarter
// spacing closer from the third part on with _pushFirstDigit. With
// _useOverrideMaterial every active mesh renderer of the number gets that
// material. Spawn replaces the number shown; the parts are instantiated
// and destroyed, not pooled. A missing digit model leaves its place empty.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class NumberModel : public Engine::Behaviour {
public:
    NumberModel() = default;
    NumberModel(const NumberModel& other);

    virtual void Spawn(int value);
    bool SpawnDigit(int digit);
    virtual void Clear();
    virtual void SpawnTest() { Spawn(testSpawnValue); }

    const std::vector<Engine::Transform*>& spawnedDigits() const { return _spawnedDigits; }

    Engine::Transform* _root = nullptr;
    Engine::SceneObject* _prependObject = nullptr;
    Engine::SceneObject* _prependObjectOutline = nullptr;
    Engine::SceneObject* _appendObject = nullptr;
    Engine::SceneObject* _appendObjectOutline = nullptr;
    std::vector<Engine::SceneObject*> _digits;
    std::vector<Engine::SceneObject*> _digitOutlines;
    float _digitSpacing = 0.25f;
    int testSpawnValue = 1;
    bool _useOutline = true;
    bool _pushFirstDigit = true;
    bool _useOverrideMaterial = false;
    std::shared_ptr<Engine::Material> _overrideMaterial;

    static void Reflect(Engine::TypeBuilder<NumberModel>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    // An instance of model (with its outline) under the root, added to the
    // spawned parts; null without a model.
    Engine::Transform* SpawnPart(const Engine::SceneObject* model, const Engine::SceneObject* outline);

private:
    std::vector<Engine::Transform*> _spawnedDigits;
};

} // namespace Vellgate::Interactables
