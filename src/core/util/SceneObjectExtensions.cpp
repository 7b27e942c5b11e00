/*
 * Changes layers across a whole hierarchy. Each public method rejects null, then hands
 * VisitDepthFirst a small function that decides per object whether its layer changes.
 */
#include "core/util/SceneObjectExtensions.h"

namespace Vellgate::Core::Util {

namespace {

// Recursion goes as deep as the hierarchy. The object is dereferenced at once, so callers check
// for null first.
template <class F>
void VisitDepthFirst(Engine::SceneObject* object, F&& visit) {
    visit(*object);
    Engine::Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        VisitDepthFirst(transform->GetChild(i)->sceneObject(), visit);
}

} // namespace

void SceneObjectExtensions::SetLayerRecursively(Engine::SceneObject* sceneObject, int layer) {
    if (!sceneObject) throw Engine::ArgumentNullError("sceneObject");
    VisitDepthFirst(sceneObject, [layer](Engine::SceneObject& o) { o.setLayer(layer); });
}

void SceneObjectExtensions::SetLayerRecursively(Engine::SceneObject* sceneObject, int layer, int layerToSkip) {
    if (!sceneObject) throw Engine::ArgumentNullError("sceneObject");
    VisitDepthFirst(sceneObject, [layer, layerToSkip](Engine::SceneObject& o) {
        if (o.layer() != layerToSkip) o.setLayer(layer);
    });
}

void SceneObjectExtensions::SwapLayerRecursively(Engine::SceneObject* sceneObject, int fromLayer, int toLayer) {
    if (!sceneObject) throw Engine::ArgumentNullError("sceneObject");
    VisitDepthFirst(sceneObject, [fromLayer, toLayer](Engine::SceneObject& o) {
        // The move goes one way only: objects already on toLayer stay there and are not sent to
        // fromLayer.
        if (o.layer() == fromLayer) o.setLayer(toLayer);
    });
}

} // namespace Vellgate::Core::Util
