/*
 * Builds scene objects and hands whatever touches their life cycle to the active SceneManager.
 * Creation, activation and searches by name or tag go straight to the manager, while attaching a
 * component checks and stores it here first and then reports it. The manager lookup throws when
 * none is active.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

SceneManager& Manager() {
    auto* m = SceneManager::active();
    if (!m) throw InvalidOperationError("Scene objects need a running SceneManager.");
    return *m;
}

} // namespace

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
    // Needs a non-null transform; it becomes component 0, and _transform stays a plain pointer
    // into that owned entry.
    _transform = transform.get();
    _transform->_sceneObject = this;
    _components.push_back(std::move(transform));
}

// Components go before the object's own fields; children are separate
// scene-owned objects, freed by the scene.
SceneObject::~SceneObject() { _components.clear(); }

SceneObject* SceneObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    return Manager().CreateObject(std::move(name), parent, std::move(transform));
}

void SceneObject::setLayer(int value) {
    if (value < 0 || value > 31) throw ArgumentOutOfRangeError("layer", "A layer must be in the range 0 to 31.");
    _layer = value;
}

void SceneObject::SetActive(bool value) {
    // Compares the object's own flag, not its state in the hierarchy, so a child of an inactive
    // parent can still be switched.
    if (_activeSelf == value) return;
    Manager().SetObjectActive(*this, value);
}

bool SceneObject::isTemplate() const { return _scene && _scene->_isTemplateStore; }

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    return Attach(std::move(component), nullptr);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, Component::Copier copier) {
    if (!component) throw ArgumentNullError("component");
    if (dynamic_cast<Transform*>(component.get()))
        throw InvalidOperationError("An object has exactly one Transform; it cannot be added.");
    if (component->_sceneObject) throw InvalidOperationError("The component is already attached to an object.");
    // Taken before the move empties component. Owner, copier and list entry are all set before the
    // manager is told, so it is handed a component already in place.
    Component* c = component.get();
    c->_sceneObject = this;
    if (copier) c->_copier = copier;
    _components.push_back(std::move(component));
    Manager().OnComponentAttached(*c);
    return c;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) { return Manager().Find(nameOrPath); }
SceneObject* SceneObject::FindWithTag(std::string_view tag) { return Manager().FindWithTag(tag); }

void SceneObject::ForEachLoadedRoot(bool (*visit)(SceneObject*, void*), void* context) {
    // With no manager nothing is visited, so a type search finds nothing instead of throwing.
    if (auto* m = SceneManager::active()) m->ForEachLoadedRoot(visit, context);
}

} // namespace Engine
