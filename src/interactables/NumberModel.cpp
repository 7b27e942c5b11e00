/*
 * Builds a row of models for a number in three passes: Spawn instantiates the parts through
 * SpawnPart, spaces them out, then applies the override material. _spawnedDigits ties the passes
 * together: its order is the order in the row, its size sets the centring, and Clear uses it to
 * destroy the parts.
 */
#include "interactables/NumberModel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <string>

namespace Vellgate::Interactables {

// _spawnedDigits is left out on purpose: the copy starts with an empty list, so its Clear cannot
// destroy the parts the source spawned.
NumberModel::NumberModel(const NumberModel& other)
    : Engine::Behaviour(other), _root(other._root), _prependObject(other._prependObject),
      _prependObjectOutline(other._prependObjectOutline), _appendObject(other._appendObject),
      _appendObjectOutline(other._appendObjectOutline), _digits(other._digits), _digitOutlines(other._digitOutlines),
      _digitSpacing(other._digitSpacing), testSpawnValue(other.testSpawnValue), _useOutline(other._useOutline),
      _pushFirstDigit(other._pushFirstDigit), _useOverrideMaterial(other._useOverrideMaterial),
      _overrideMaterial(other._overrideMaterial) {}

void NumberModel::OnCloned(const Engine::CloneMap& map) {
    // The models are templates outside the tree; only the root moves.
    _root = map.Map(_root);
}

Engine::Transform* NumberModel::SpawnPart(const Engine::SceneObject* model, const Engine::SceneObject* outline) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!model || !scenes) return nullptr;
    Engine::SceneObject* part = scenes->Instantiate(*model, _root ? _root : transform());
    // The outline hangs under its part and moves with it; only the part is listed, so an outline
    // takes no place in the row.
    if (_useOutline && outline) scenes->Instantiate(*outline, part->transform());
    _spawnedDigits.push_back(part->transform());
    return part->transform();
}

bool NumberModel::SpawnDigit(int digit) {
    // A negative digit wraps to a huge index, so the bounds checks below turn it into a missing
    // model.
    const auto index = static_cast<std::size_t>(digit);
    SpawnPart(index < _digits.size() ? _digits[index] : nullptr,
              index < _digitOutlines.size() ? _digitOutlines[index] : nullptr);
    return true;
}

void NumberModel::Spawn(int value) {
    // Must come first, since SpawnPart appends to the list that the layout below walks.
    Clear();
    SpawnPart(_prependObject, _prependObjectOutline);
    // The decimal text gives the digits from left to right, so 407 spawns 4, 0, 7. A minus sign is
    // filtered out.
    for (char c : std::to_string(value))
        if (c >= '0' && c <= '9') SpawnDigit(c - '0');
    SpawnPart(_appendObject, _appendObjectOutline);

    const float s = _digitSpacing;
    const auto n = static_cast<float>(_spawnedDigits.size());
    for (std::size_t i = 0; i < _spawnedDigits.size(); ++i) {
        // Three parts at spacing 0.25 land at -0.25, 0 and 0.25. The index counts a prefix too;
        // without one the first digit has index 0.
        float x = s * static_cast<float>(i) - s * (n - 1.0f) / 2.0f;
        // Every part from the third on shifts by the same amount, so only the gap between second
        // and third narrows: the third moves from 0.25 to 0.1875.
        if (i >= 2 && _pushFirstDigit) x -= s / 4.0f;
        _spawnedDigits[i]->setLocalPosition(Engine::Vector3(x, 0.0f, 0.0f));
    }

    // Runs once all parts exist. The search starts at the root, so outlines and other meshes under
    // it are changed too, while disabled renderers keep their material.
    if (_useOverrideMaterial) {
        std::vector<Engine::MeshRenderer*> renderers;
        (_root ? _root : transform())->sceneObject()->GetComponentsInChildren(renderers, false);
        for (Engine::MeshRenderer* renderer : renderers)
            if (renderer->enabled()) renderer->setSharedMaterial(_overrideMaterial);
    }
}

void NumberModel::Clear() {
    // A part may have been destroyed elsewhere since it was spawned, so alive is checked before
    // its scene object is used.
    for (Engine::Transform* part : _spawnedDigits)
        if (part && part->alive()) Engine::Object::Destroy(part->sceneObject());
    _spawnedDigits.clear();
}

void NumberModel::Reflect(Engine::TypeBuilder<NumberModel>& t) {
    t.Name("NumberModel")
        .Base<Engine::Behaviour>()
        .Field("_root", &NumberModel::_root)
        .Field("_prependObject", &NumberModel::_prependObject)
        .Field("_prependObjectOutline", &NumberModel::_prependObjectOutline)
        .Field("_appendObject", &NumberModel::_appendObject)
        .Field("_appendObjectOutline", &NumberModel::_appendObjectOutline)
        .Field("_digits", &NumberModel::_digits)
        .Field("_digitOutlines", &NumberModel::_digitOutlines)
        .Field("_digitSpacing", &NumberModel::_digitSpacing)
        .Field("testSpawnValue", &NumberModel::testSpawnValue)
        .Field("_useOutline", &NumberModel::_useOutline)
        .Field("_pushFirstDigit", &NumberModel::_pushFirstDigit)
        .Field("_useOverrideMaterial", &NumberModel::_useOverrideMaterial);
}

} // namespace Vellgate::Interactables
