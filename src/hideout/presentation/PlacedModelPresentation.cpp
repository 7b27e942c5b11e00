/*
 * Holds the one placed copy by handle, so removal can be repeated and does nothing once the copy
 * is gone.
 */
#include "hideout/presentation/PlacedModelPresentation.h"

#include "engine/scene/CloneMap.h"

namespace Vellgate::Hideout::Presentation {

void PlacedModelPresentation::OnLeftState() {
    if (Engine::SceneObject* placed = _placed.get()) Engine::Object::Destroy(placed);
    _placed = nullptr;
}

void PlacedModelPresentation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Emptied without destroying: the copied handle would refer to the source's model, which the
    // clone must not remove.
    _placed = nullptr;
}

} // namespace Vellgate::Hideout::Presentation
