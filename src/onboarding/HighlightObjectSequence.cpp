/*
 * Combines a parent change and a layer change over the same transforms into one highlight step, so
 * that both are applied and restored together.
 */
#include "onboarding/HighlightObjectSequence.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::Onboarding {

namespace {
// Read while the step is constructed, so the container should exist by then; without one the layer
// is 0.
int ContainerLayer() {
    Engine::RectTransform* container = ChangeParentToUIRootSequence::HighlightContainer();
    return container ? container->sceneObject()->layer() : 0;
}

std::vector<Engine::SceneObject*> ObjectsOf(const std::vector<Engine::RectTransform*>& transforms) {
    std::vector<Engine::SceneObject*> objects;
    // A null transform keeps its place as a null object, so both lists have the same length and
    // order.
    for (Engine::RectTransform* transform : transforms)
        objects.push_back(transform ? transform->sceneObject() : nullptr);
    return objects;
}
} // namespace

HighlightObjectSequence::HighlightObjectSequence(const std::vector<Engine::RectTransform*>& transforms)
    : _changeParent(std::make_unique<ChangeParentToUIRootSequence>(transforms)),
      _changeLayer(std::make_unique<ChangeLayerSequence>(ContainerLayer(), ObjectsOf(transforms))) {}

void HighlightObjectSequence::RunAction() {
    _changeParent->RunAction();
    _changeLayer->RunAction();
}

void HighlightObjectSequence::Revert() {
    _changeParent->Restore();
    _changeLayer->Restore();
}

} // namespace Vellgate::Onboarding
