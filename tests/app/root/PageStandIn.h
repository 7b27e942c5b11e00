#pragma once
// A stand-in for a page of the menu under the UI root: content templates
// placed under it and hand-made parts, all destroyed with it.

#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {

struct PageStandIn {
    Engine::SceneObject* page = nullptr;

    // A copy of the content template at path; its component T.
    template <class T>
    T* Place(const char* path) const {
        Engine::SceneObject* original = Engine::Resources::current().LoadTemplate(path);
        EXPECT_NE(original, nullptr) << path;
        return original ? Engine::SceneManager::active()
                              ->Instantiate(*original, page->transform())
                              ->template GetComponent<T>()
                        : nullptr;
    }
    // A new object of that name carrying a new T.
    template <class T>
    T* Part(const char* name) const {
        return Engine::RectTransform::Create(name, page->transform())->template AddComponent<T>();
    }
};

} // namespace Vellgate::Tests
