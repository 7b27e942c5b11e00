#pragma once
// Operations on scene objects used as if they were their own: recursive
// layer changes, get-or-add and parent searches. The recursive operations
// visit depth-first: the object, then each child in child order with its
// descendants.
//
// Fails: a null object throws ArgumentNullError("sceneObject") (or "go");
// a layer outside 0-31 throws the engine's ArgumentOutOfRangeError("layer").

#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Core::Util {

class SceneObjectExtensions {
public:
    static void SetLayerRecursively(Engine::SceneObject* sceneObject, int layer);
    // Objects already on layerToSkip stay there; their descendants are still visited.
    static void SetLayerRecursively(Engine::SceneObject* sceneObject, int layer, int layerToSkip);
    // Objects on fromLayer move to toLayer; the others keep theirs.
    static void SwapLayerRecursively(Engine::SceneObject* sceneObject, int fromLayer, int toLayer);

    template <class T>
    static T* GetOrAdd(Engine::SceneObject* go) {
        if (!go) throw Engine::ArgumentNullError("go");
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }

    // Nearest first, the object itself included, inactive objects too.
    template <class T>
    static T* GetComponentInParents(Engine::SceneObject* sceneObject) {
        if (!sceneObject) throw Engine::ArgumentNullError("sceneObject");
        return sceneObject->GetComponentInParent<T>(true);
    }

    // Deactivates and reactivates the object in the development editor; the
    // game never runs there, so it does nothing.
    static void Blink(Engine::SceneObject* go) { (void)go; }
};

} // namespace Vellgate::Core::Util
