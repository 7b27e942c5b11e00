#pragma once
// Owns the scenes and runs their objects' life cycle and ticks.
//
// Scenes: LoadScene queues a load that completes at the start of the next
// frame (FinishPendingLoads): the scene is built (registered builder first,
// then the scene source), then its objects wake and enable, roots in order,
// each depth-first; then sceneLoaded(scene, mode) is raised. A Single load
// then unloads every other scene except the one of objects kept across loads.
// UnloadScene takes the scene out of the loaded list at once and destroys
// its objects at the end of the frame; sceneUnloaded(scene path) follows.
//
// Objects: created active. Destroy takes an object (with its subtree) or a
// component out of every query, tick and handle at once, stops its routines,
// and at the end of the frame (RunDeferredDestroys) runs OnDisable on
// everything destroyed since, then OnDestroy, and only then frees them. Templates live in a store that never wakes;
// Instantiate copies any object tree (a template or a live object) and
// names the copy "<name>(Clone)".
//
// Ticks: behaviours are ticked per callback kind from sorted lists keyed by
// (execution order of the type, creation); the lists keep their capacity,
// so a steady frame allocates nothing.
//
// Fails: LoadScene of a path no builder or source knows throws
// ArgumentError("path"); a failing build is logged and the scene dropped
// (the operation reports failed()). Exceptions from callbacks are logged to
// the Console as exceptions. A second manager while one is active throws
// InvalidOperationError.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/LoadSceneMode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class ISceneSource;
class Object;
class Scene;
class SceneLoadOperation;
class SceneObject;
class Transform;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* active();

    // ---- scenes ----
    // A new empty scene, loaded at once (no wait for the next frame).
    Scene& CreateScene(std::string path);
    void RegisterScene(std::string path, std::function<void(Scene&)> build);
    void setSceneSource(ISceneSource* source) { _source = source; }
    std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view path, LoadSceneMode mode = LoadSceneMode::Additive);
    void UnloadScene(Scene& scene);

    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view nameOrPath) const;
    Scene* GetSceneByHandle(int handle) const;
    // Where objects made without a parent go: the first loaded scene unless
    // set; made ("Untitled") on demand.
    Scene& activeScene();
    void SetActiveScene(Scene& scene);
    Scene& dontDestroyOnLoadScene();

    EventView<Scene&, LoadSceneMode> sceneLoaded() { return _sceneLoaded.view(); }
    EventView<const std::string&> sceneUnloaded() { return _sceneUnloaded.view(); }

    // ---- objects ----
    // transform: the object's own (a RectTransform, ...); null for a plain one.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr,
                              std::unique_ptr<Transform> transform = nullptr);
    // A root of the template store: never wakes, never ticks, not found by
    // the scene searches; Instantiate it.
    SceneObject* CreateTemplate(std::string name, std::unique_ptr<Transform> transform = nullptr);
    // Keeps the original's local placement (under parent when given).
    SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // At the given world position and rotation (under parent when given).
    SceneObject* Instantiate(const SceneObject& original, Transform* parent, Vector3 position, Quaternion rotation);
    // The component of the copy that corresponds to the original's.
    template <class T>
    T* Instantiate(const T& originalComponent, Transform* parent = nullptr);

    // Null is ignored; destroying twice is ignored; a Transform on its own
    // throws InvalidOperationError.
    void Destroy(Object* object);
    // Moves the object's root to the kept scene.
    void DontDestroyOnLoad(Object* object);
    int pendingDestroyCount() const { return static_cast<int>(_destroyQueue.size()); }

    // Per-type execution order (default 0); applies to components attached
    // after the call.
    void SetExecutionOrder(std::type_index type, int order);
    int ExecutionOrderOf(std::type_index type) const;

    // ---- frame stages (wired by Runtime) ----
    void FinishPendingLoads();
    void RunStartCalls();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDeferredDestroys();
    // Destroys everything now (shutdown): OnDisable, then OnDestroy.
    void DestroyAll();

    // ---- searches over loaded scenes (active objects only) ----
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    // Visits roots of loaded scenes in order until visit returns false.
    void ForEachLoadedRoot(bool (*visit)(SceneObject* root, void* context), void* context) const;

    // ---- used by SceneObject, Behaviour and Transform ----
    void OnComponentAttached(Component& component);
    void SetObjectActive(SceneObject& object, bool value);
    void SetBehaviourEnabled(Behaviour& behaviour, bool value);
    void Reparent(Transform& child, Transform* parent, bool keepWorldPlacement);
    void SetSiblingIndex(Transform& transform, int index);
    void Untick(Behaviour& behaviour, std::uint8_t kind);
    SceneObject* CreateObjectIn(Scene& scene, std::string name, Transform* parent,
                                std::unique_ptr<Transform> transform = nullptr);

private:
    struct TickEntry {
        int order;
        std::uint64_t serial;
        Component* component;
    };
    static constexpr std::size_t TickListCapacity = 2048;
    struct TickList {
        std::vector<TickEntry> entries;
        std::vector<TickEntry> pending; // added while iterating
        bool iterating = false;
        bool dirty = false;
    };
    struct PendingLoad {
        std::string path;
        LoadSceneMode mode;
        std::shared_ptr<SceneLoadOperation> operation;
    };

    Scene& NewScene(std::string path);
    void Wake(Scene& scene);
    void Unload(Scene& scene);
    void RefreshActive(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);
    static void Add(TickList& list, Component& component);
    static void Remove(TickList& list, Component& component);
    static void Compact(TickList& list);
    template <class F>
    void RunTicks(TickList& list, F&& call);
    void MarkDestroyed(SceneObject& object);
    void Deactivate(SceneObject& object);
    void CallOnDestroy(SceneObject& object);
    void FreeTree(SceneObject& object);
    void MoveToScene(SceneObject& object, Scene& scene);
    // Takes a root object out of its scene's list (swap-remove), handing over ownership.
    static std::unique_ptr<SceneObject> TakeFromScene(SceneObject& object);
    void DetachFromParentOrRoots(SceneObject& object);
    SceneObject* CloneTree(const SceneObject& original, Scene& store,
                           std::vector<std::pair<const Object*, Object*>>& map);
    SceneObject* FinishInstantiate(const SceneObject& original, Transform* parent, const Vector3* position,
                                   const Quaternion* rotation);

    std::vector<std::unique_ptr<Scene>> _scenes;    // loaded, in load order
    std::vector<std::unique_ptr<Scene>> _unloading; // emptied at the end of the frame
    std::unique_ptr<Scene> _templates;
    std::unique_ptr<Scene> _kept; // objects kept across loads
    Scene* _activeScene = nullptr;
    int _nextSceneHandle = 1;
    ISceneSource* _source = nullptr;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> _builders;
    std::vector<PendingLoad> _pendingLoads;
    std::map<std::type_index, int> _executionOrder;

    TickList _start;
    TickList _fixed;
    TickList _update;
    TickList _late;
    std::vector<SceneObject*> _walk;                                // reused snapshot stack of child walks
    std::vector<Object*> _destroyQueue;                             // objects and components, in request order
    std::vector<std::pair<SceneObject*, Component*>> _destroyBatch; // the batch being torn down
    std::uint64_t _nextSerial = 1;

    Event<Scene&, LoadSceneMode> _sceneLoaded;
    Event<const std::string&> _sceneUnloaded;
};

template <class T>
T* SceneManager::Instantiate(const T& originalComponent, Transform* parent) {
    const auto* owner = originalComponent.sceneObject();
    auto* copy = Instantiate(*owner, parent);
    // Live components are cloned in order, so counting them finds the copy.
    int live = 0;
    for (int i = 0; i < owner->componentCount(); ++i) {
        const auto* c = owner->GetComponentAt(i);
        if (c == &originalComponent) return static_cast<T*>(copy->GetComponentAt(live));
        if (c->alive()) ++live;
    }
    return nullptr;
}

} // namespace Engine
