#pragma once
// A named node of a scene: tag, layer (0-31), its own active flag, a
// Transform and components in the order they were added. Owned by its
// scene; hold a Handle<SceneObject> to keep one across frames.
//
// Activation: SetActive and re-parenting run OnEnable/OnDisable (and Awake
// on first activation) at once, parents before children, components in
// order; a callback that changes the hierarchy is seen by the rest of the
// walk. Objects of a scene that is still loading, and of templates, never
// wake.
//
// Searches: the component getters skip components being destroyed;
// *InChildren / *InParent include the object itself and, unless
// includeInactive, only look at objects active in the hierarchy. Find,
// FindWithTag and FindObjectOfType search the loaded scenes in load order,
// each depth-first in child order, and only return active objects.
//
// Fails: setLayer out of 0-31 throws ArgumentOutOfRangeError("layer");
// AddComponent of null throws ArgumentNullError("component"); adding a
// second Transform throws InvalidOperationError.

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

class SceneObject final : public Object {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A new active object in the active scene (or under parent, in the
    // parent's scene), placed at the parent's origin.
    static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr,
                               std::unique_ptr<Transform> transform = nullptr);

    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string value) { _tag = std::move(value); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void setLayer(int value);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }
    // True for objects of the template store.
    bool isTemplate() const;

    template <class T, class... A>
    T* AddComponent(A&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const; // appends
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const; // appends
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(_components.size()); }
    // Including components being destroyed; index 0 is the Transform.
    Component* GetComponentAt(int index) const { return _components[static_cast<std::size_t>(index)].get(); }

    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);

private:
    friend class SceneManager;
    friend class Scene;
    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component, Component::Copier copier);
    static void ForEachLoadedRoot(bool (*visit)(SceneObject* root, void* context), void* context);

    template <class T>
    T* FindInSubtree(bool includeInactive) const;
    template <class T>
    void CollectInSubtree(std::vector<T*>& out, bool includeInactive) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    Scene* _scene = nullptr;
    std::size_t _sceneSlot = 0;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

// ---- template members ----------------------------------------------------

template <class T, class... A>
T* SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    Component::Copier copier = nullptr;
    if constexpr (std::is_copy_constructible_v<T>)
        copier = [](const Component& c) -> std::unique_ptr<Component> {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
        };
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T(std::forward<A>(args)...)), copier));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : _components)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
T* SceneObject::FindInSubtree(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->_children)
        if (auto* t = child->sceneObject()->FindInSubtree<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void SceneObject::CollectInSubtree(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (Transform* child : _transform->_children)
        child->sceneObject()->CollectInSubtree<T>(out, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    return FindInSubtree<T>(includeInactive);
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    CollectInSubtree<T>(out, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        const SceneObject* o = t->sceneObject();
        if (!includeInactive && !o->_activeInHierarchy) continue;
        if (auto* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindObjectOfType(bool includeInactive) {
    struct Ctx {
        bool includeInactive;
        T* found;
    } ctx{includeInactive, nullptr};
    ForEachLoadedRoot(
        [](SceneObject* root, void* p) {
            auto* c = static_cast<Ctx*>(p);
            c->found = root->FindInSubtree<T>(c->includeInactive);
            return c->found == nullptr;
        },
        &ctx);
    return ctx.found;
}

template <class T>
void SceneObject::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    struct Ctx {
        bool includeInactive;
        std::vector<T*>* out;
    } ctx{includeInactive, &out};
    ForEachLoadedRoot(
        [](SceneObject* root, void* p) {
            auto* c = static_cast<Ctx*>(p);
            root->CollectInSubtree<T>(*c->out, c->includeInactive);
            return true;
        },
        &ctx);
}

// Component's getters forward here.
template <class T>
T* Component::GetComponent() const {
    return _sceneObject ? _sceneObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _sceneObject ? _sceneObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _sceneObject ? _sceneObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

} // namespace Engine
