#pragma once
// Operations on components used as if they were their own.
//
// Fails: a null component throws ArgumentNullError("component") (or "c").

#include "core/util/SceneObjectExtensions.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Vellgate::Core::Util {

class ComponentExtensions {
public:
    template <class T>
    static T* AddComponent(Engine::Component* component) {
        if (!component) throw Engine::ArgumentNullError("component");
        return component->sceneObject()->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAdd(Engine::Component* c) {
        if (!c) throw Engine::ArgumentNullError("c");
        return SceneObjectExtensions::GetOrAdd<T>(c->sceneObject());
    }
    // "Root/Panel/Button": the names from the root down to the component's object.
    static std::string GetFullHierarchyPath(const Engine::Component* c);
};

} // namespace Vellgate::Core::Util
