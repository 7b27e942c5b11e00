#pragma once
// Destroys every child of a list's transform, detaching each at once so a
// layout or a read later in the same frame sees only what is made anew.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Debug {

inline void DestroyChildren(Engine::Transform& list) {
    for (int i = list.childCount() - 1; i >= 0; --i) {
        Engine::SceneObject* child = list.GetChild(i)->sceneObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr);
        Engine::Object::Destroy(child);
    }
}

} // namespace Vellgate::Debug
