#pragma once
// A part attached to a scene object. Life cycle, each at most once per
// state change and always on the main thread:
// - Awake: when the object is first active in the hierarchy (at once in
//   AddComponent on an active object; at load completion for scene content;
//   never while the object has never been active).
// - OnEnable / OnDisable: at once whenever the component starts or stops
//   being active-and-enabled; parents before children, components in the
//   order they were added.
// - Start: once, before the component's first tick, at the next "first-frame
//   calls" point (physics step or frame tick) after it was first enabled.
// - OnDestroy: at the end of the frame in which it (or its object) was
//   destroyed, after OnDisable; only if Awake ran.
// Exceptions thrown by these callbacks are logged to the Console and do not
// stop the callbacks of other components.
//
// Cloning (Instantiate) uses Clone(): the default copies through the copy
// constructor when the type added by AddComponent<T> has one, and throws
// NotSupportedError otherwise; OnCloned lets the copy fix up fields that
// point into the original tree.

#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
class CloneMap;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const { return _sceneObject; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual std::unique_ptr<Component> Clone() const;
    virtual void OnCloned(const CloneMap& map) { (void)map; }

    // The execution order this component was attached with (per type).
    int executionOrder() const { return _executionOrder; }

protected:
    Component() = default;
    // Copying is for Instantiate's clones only; assigning one component over
    // another has no meaning (and would leave the type registry thinking
    // components are assignable values).
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Behaviour;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    SceneObject* _sceneObject = nullptr;
    Copier _copier = nullptr;
    std::uint64_t _serial = 0;
    int _executionOrder = 0;
    bool _enabled = true; // Behaviour's flag; plain components stay enabled
    bool _awoken = false;
    bool _enableCalled = false; // OnEnable ran without a matching OnDisable
    bool _started = false;
    bool _startQueued = false;
    bool _ownsRoutines = false;
};

} // namespace Engine

// The template members need SceneObject and Transform; SceneObject.h
// defines them, reached through Transform.h.
#include "engine/scene/Transform.h"
