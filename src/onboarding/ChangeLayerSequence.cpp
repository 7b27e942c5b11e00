/*
 * Moves a list of objects to one layer and can undo it. RunAction pairs each live object with its
 * present layer, and Restore looks the pairs up by handle.
 */
#include "onboarding/ChangeLayerSequence.h"

#include "engine/scene/SceneObject.h"

namespace Vellgate::Onboarding {

ChangeLayerSequence::ChangeLayerSequence(int targetLayer, const std::vector<Engine::SceneObject*>& objects)
    : _targetLayer(targetLayer) {
    for (Engine::SceneObject* object : objects)
        _objects.emplace_back(object);
}

void ChangeLayerSequence::RunAction() {
    _originalLayers.clear();
    for (const auto& handle : _objects) {
        Engine::SceneObject* object = handle.get();
        if (!object) continue;
        _originalLayers.emplace_back(handle, object->layer());
        object->setLayer(_targetLayer);
    }
}

void ChangeLayerSequence::Restore() {
    for (const auto& handle : _objects) {
        Engine::SceneObject* object = handle.get();
        if (!object) continue;
        // The first match wins: an object listed twice, on layer 3 with target 8, is recorded as 3
        // and then 8, and the break keeps 3.
        for (const auto& [recorded, layer] : _originalLayers)
            if (recorded == handle) {
                object->setLayer(layer);
                break;
            }
    }
}

} // namespace Vellgate::Onboarding
