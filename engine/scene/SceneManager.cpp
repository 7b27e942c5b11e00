/*
 * Owns the loaded scenes and drives the life of the objects in them, from creation through waking
 * and ticking to destruction. Changes of activity funnel into RefreshActive, which compares an
 * object's wanted and current state and makes the Awake, OnEnable or OnDisable calls down the
 * tree, while Register and Unregister keep the sorted tick lists in step. Destroy detaches, marks
 * and queues; RunDeferredDestroys later makes the last callbacks and frees the memory, so a
 * callback can destroy an object that is still being walked. Loads are likewise queued by
 * LoadScene and carried out by FinishPendingLoads.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Console.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ISceneSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <typeinfo>

namespace Engine {

namespace {

SceneManager* activeManager = nullptr;

// Order decides first and the serial breaks ties: order -5 runs before order 0 whatever the
// serials, and at equal order serial 3 runs before serial 7. Serials are not reused, so a binary
// search can find one exact entry.
bool KeyLess(int order, std::uint64_t serial, int otherOrder, std::uint64_t otherSerial) {
    return order != otherOrder ? order < otherOrder : serial < otherSerial;
}

// Logs whatever the callback throws and carries on, so one failing component cannot cut short a
// tick pass, an activation walk or a destroy batch.
template <class F>
void Guarded(Component& component, F&& call) {
    try {
        call();
    } catch (...) {
        Console::LogException(std::current_exception(), &component);
    }
}

// Divides per axis and gives 0 where the divisor is 0, since a parent flattened on an axis leaves
// no local scale that could restore the world one. World scale 6 under a parent scale of 3 becomes
// 2; under 0 it becomes 0 rather than infinity.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}

} // namespace

// A second manager throws while the first one exists. The template store is not marked awake, so
// RefreshActive keeps its objects inactive; the kept scene is awake from the start, so an object
// moved there can run at once.
SceneManager::SceneManager() {
    if (activeManager) throw InvalidOperationError("A SceneManager is already running.");
    activeManager = this;
    _templates.reset(new Scene("Templates", _nextSceneHandle++));
    _templates->_isTemplateStore = true;
    _kept.reset(new Scene("DontDestroyOnLoad", _nextSceneHandle++));
    _kept->_awake = true;
    _walk.reserve(64);
    _destroyQueue.reserve(64);
    _destroyBatch.reserve(64);
    // A running game turns pooled objects on and off all the time; room for
    // a live track's behaviours keeps their registration from allocating.
    for (TickList* list : {&_update, &_fixed, &_late, &_start}) {
        list->entries.reserve(TickListCapacity);
        list->pending.reserve(TickListCapacity / 8);
    }
}

SceneManager::~SceneManager() {
    DestroyAll();
    if (activeManager == this) activeManager = nullptr;
}

SceneManager* SceneManager::active() { return activeManager; }

// ---- scenes ----------------------------------------------------------------

Scene& SceneManager::NewScene(std::string path) { return *new Scene(std::move(path), _nextSceneHandle++); }

Scene& SceneManager::CreateScene(std::string path) {
    Scene& scene = NewScene(std::move(path));
    _scenes.emplace_back(&scene);
    Wake(scene);
    return scene;
}

void SceneManager::RegisterScene(std::string path, std::function<void(Scene&)> build) {
    if (!build) throw ArgumentNullError("build");
    _builders[std::move(path)] = std::move(build);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(std::string_view path, LoadSceneMode mode) {
    bool known = _builders.find(path) != _builders.end() || (_source && _source->HasScene(path));
    if (!known) throw ArgumentError("Scene '" + std::string(path) + "' is not known.", "path");
    auto op = std::make_shared<SceneLoadOperation>(std::string(path));
    _pendingLoads.push_back({std::string(path), mode, op});
    return op;
}

void SceneManager::FinishPendingLoads() {
    if (_pendingLoads.empty()) return;
    // Loads asked for while these complete (in Awake, say) wait a frame.
    std::vector<PendingLoad> loads;
    loads.swap(_pendingLoads);
    for (auto& load : loads) {
        std::unique_ptr<Scene> scene(&NewScene(load.path));
        try {
            auto it = _builders.find(load.path);
            if (it != _builders.end()) it->second(*scene);
            else if (_source) _source->BuildScene(load.path, *scene);
            else throw InvalidOperationError("Scene '" + load.path + "' has no source any more.");
        } catch (...) {
            Console::LogException(std::current_exception());
            // Nothing in it ever woke: drop it without callbacks.
            scene.reset();
            load.operation->_done = true;
            load.operation->_failed = true;
            continue;
        }
        Scene& loaded = *scene;
        _scenes.push_back(std::move(scene));
        Wake(loaded);
        load.operation->_sceneHandle = loaded.handle();
        load.operation->_done = true;
        // The old scenes go only after the new one is awake, so its Awake calls still find their
        // objects in place. Unload erases the entry at i, which shifts the next one into its
        // place; the index therefore moves on only past the loaded scene.
        if (load.mode == LoadSceneMode::Single) {
            for (std::size_t i = 0; i < _scenes.size();) {
                if (_scenes[i].get() != &loaded) Unload(*_scenes[i]);
                else ++i;
            }
            _activeScene = &loaded;
        }
        try {
            _sceneLoaded.Publish(loaded, load.mode);
        } catch (...) {
            Console::LogException(std::current_exception());
        }
    }
}

// Turns on the roots that the build left inactive. _walk is a stack shared by nested walks: each
// one works above its own base and cuts back to it at the end, and entries are read by index
// because a nested push may reallocate the vector.
void SceneManager::Wake(Scene& scene) {
    scene._awake = true;
    std::size_t base = _walk.size();
    _walk.insert(_walk.end(), scene._roots.begin(), scene._roots.end());
    std::size_t end = _walk.size();
    for (std::size_t i = base; i < end; ++i) {
        SceneObject* root = _walk[i];
        // An earlier root's Awake may have moved this one, given it a parent or destroyed it. The
        // pointer is still good then, because destroyed objects are freed later.
        if (root->_scene == &scene && !root->_transform->_parent && root->alive()) RefreshActive(*root);
    }
    _walk.resize(base);
}

void SceneManager::UnloadScene(Scene& scene) {
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        if (_scenes[i].get() == &scene) {
            Unload(scene);
            return;
        }
    throw ArgumentError("The scene is not loaded.", "scene");
}

// Takes the scene out of the loaded list at once; its objects go at the end
// of the frame with the other deferred destructions.
void SceneManager::Unload(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    scene._unloaded = true;
    std::vector<SceneObject*> roots = scene._roots;
    for (SceneObject* root : roots)
        Destroy(root);
    // The scene goes to _unloading instead of being deleted, because it still owns the objects
    // whose OnDisable and OnDestroy are to come; RunDeferredDestroys deletes it after them.
    _unloading.push_back(std::move(*it));
    _scenes.erase(it);
    if (_activeScene == &scene) _activeScene = nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) throw ArgumentOutOfRangeError("index");
    return _scenes[static_cast<std::size_t>(index)].get();
}

// A full path wins over a short name across all loaded scenes. With "A/Main" and "B/Main" loaded
// in that order, "B/Main" gives the second, while "Main" matches no path and gives the first.
Scene* SceneManager::GetSceneByName(std::string_view nameOrPath) const {
    for (const auto& s : _scenes)
        if (s->path() == nameOrPath) return s.get();
    for (const auto& s : _scenes)
        if (s->name() == nameOrPath) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByHandle(int handle) const {
    for (const auto& s : _scenes)
        if (s->handle() == handle) return s.get();
    if (_kept->handle() == handle) return _kept.get();
    return nullptr;
}

Scene& SceneManager::activeScene() {
    if (_activeScene) return *_activeScene;
    if (!_scenes.empty()) return *(_activeScene = _scenes.front().get());
    return *(_activeScene = &CreateScene("Untitled"));
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded() || scene._isTemplateStore) throw ArgumentError("The scene is not loaded.", "scene");
    _activeScene = &scene;
}

Scene& SceneManager::dontDestroyOnLoadScene() { return *_kept; }

// ---- objects ---------------------------------------------------------------

SceneObject* SceneManager::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Scene& scene = parent ? *parent->sceneObject()->_scene : activeScene();
    return CreateObjectIn(scene, std::move(name), parent, std::move(transform));
}

SceneObject* SceneManager::CreateTemplate(std::string name, std::unique_ptr<Transform> transform) {
    return CreateObjectIn(*_templates, std::move(name), nullptr, std::move(transform));
}

// The object is stored and given its slot first, then linked to its parent or the roots, and
// refreshed last, because RefreshActive reads both the scene and the parent. In a scene that is
// not awake the refresh does nothing, which is how a loading scene and the template store stay
// silent.
SceneObject* SceneManager::CreateObjectIn(Scene& scene, std::string name, Transform* parent,
                                          std::unique_ptr<Transform> transform) {
    if (parent && !parent->alive()) throw ArgumentError("The parent is being destroyed.", "parent");
    Scene& target = parent ? *parent->sceneObject()->_scene : scene;
    if (!transform) transform = std::make_unique<Transform>();
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), std::move(transform)));
    SceneObject* object = owned.get();
    object->_scene = &target;
    object->_sceneSlot = target._objects.size();
    target._objects.push_back(std::move(owned));
    OnComponentAttached(*object->_transform);
    if (parent) {
        object->_transform->_parent = parent;
        parent->_children.push_back(object->_transform);
        Transform::PlacementChanged();
    } else {
        target._roots.push_back(object);
    }
    RefreshActive(*object);
    return object;
}

// Moves ownership of the object and its descendants, but not the links: the caller takes the top
// object out of its old list first and links it in the new place. Children keep their parent
// links.
void SceneManager::MoveToScene(SceneObject& object, Scene& scene) {
    if (object._scene != &scene) {
        std::unique_ptr<SceneObject> owned = TakeFromScene(object);
        object._scene = &scene;
        object._sceneSlot = scene._objects.size();
        scene._objects.push_back(std::move(owned));
    }
    for (Transform* child : object._transform->_children)
        MoveToScene(*child->sceneObject(), scene);
}

// Leaves the object in neither list while its scene still owns it, so the caller must link it
// again or go on to destroy it. A root missing from _roots is tolerated.
void SceneManager::DetachFromParentOrRoots(SceneObject& object) {
    Transform& t = *object._transform;
    if (t._parent) {
        auto& siblings = t._parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        t._parent = nullptr;
        Transform::PlacementChanged();
    } else if (object._scene) {
        auto& roots = object._scene->_roots;
        auto it = std::find(roots.begin(), roots.end(), &object);
        if (it != roots.end()) roots.erase(it);
    }
}

void SceneManager::Reparent(Transform& child, Transform* parent, bool keepWorldPlacement) {
    SceneObject& object = *child.sceneObject();
    if (!object.alive()) return;
    if (parent == child._parent) return;
    if (parent && parent->IsChildOf(&child))
        throw ArgumentError("An object cannot become a child of itself or of its descendants.", "parent");
    if (parent && !parent->alive()) throw ArgumentError("The parent is being destroyed.", "parent");

    Vector3 position{}, scale{};
    Quaternion rotation{};
    // World values depend on the current parent chain, so they are read before the detach and
    // written back once the new parent is linked.
    if (keepWorldPlacement) {
        position = child.position();
        rotation = child.rotation();
        scale = child.lossyScale();
    }
    DetachFromParentOrRoots(object);
    Scene* target = parent ? parent->sceneObject()->_scene : object._scene;
    if (target != object._scene) MoveToScene(object, *target);
    if (parent) {
        child._parent = parent;
        parent->_children.push_back(&child);
    } else {
        target->_roots.push_back(&object);
    }
    if (keepWorldPlacement) {
        child.setPosition(position);
        child.setRotation(rotation);
        child._localScale = parent ? SafeDivide(scale, parent->lossyScale()) : scale;
    }
    Transform::PlacementChanged();
    child.OnParentChanged();
    RefreshActive(object);
}

void SceneManager::SetSiblingIndex(Transform& transform, int index) {
    // The index counts positions in the list without the item, as it is taken out before clamping.
    // Moving A to 5 in A, B, C leaves two items, clamps 5 to 2 and gives B, C, A; a negative index
    // puts it first.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (transform._parent) move(transform._parent->_children, &transform);
    else if (auto* scene = transform.sceneObject()->_scene) move(scene->_roots, transform.sceneObject());
}

void SceneManager::DontDestroyOnLoad(Object* object) {
    if (!object || !object->alive()) return;
    SceneObject* so = dynamic_cast<SceneObject*>(object);
    if (!so)
        if (auto* c = dynamic_cast<Component*>(object)) so = c->sceneObject();
    if (!so || so->isTemplate()) return;
    SceneObject& root = *so->_transform->root()->sceneObject();
    if (root._scene == _kept.get()) return;
    DetachFromParentOrRoots(root);
    MoveToScene(root, *_kept);
    _kept->_roots.push_back(&root);
    // Changes nothing for an object that is already active, but one kept while its scene is still
    // being built can wake here, since the kept scene is awake.
    RefreshActive(root);
}

// ---- instantiate -----------------------------------------------------------

SceneObject* SceneManager::CloneTree(const SceneObject& original, Scene& store,
                                     std::vector<std::pair<const Object*, Object*>>& map) {
    // The copy is built straight into the given store, and FinishInstantiate passes the template
    // store, which is not awake. That lets the tree be completed, with each original and its copy
    // recorded in map, before a single Awake runs.
    auto transformCopy = std::unique_ptr<Transform>(static_cast<Transform*>(original._transform->Clone().release()));
    SceneObject* copy = CreateObjectIn(store, original._name, nullptr, std::move(transformCopy));
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    map.emplace_back(&original, copy);
    map.emplace_back(original._transform, copy->_transform);
    // Index 0 is the transform, which was cloned above and handed to CreateObjectIn.
    for (std::size_t i = 1; i < original._components.size(); ++i) {
        const Component& c = *original._components[i];
        if (!c.alive()) continue;
        std::unique_ptr<Component> clone = c.Clone();
        Component* attached = copy->Attach(std::move(clone), nullptr);
        map.emplace_back(&c, attached);
    }
    for (Transform* child : original._transform->_children) {
        SceneObject* childCopy = CloneTree(*child->sceneObject(), store, map);
        // Both in the store: link directly, no activation to run.
        auto& roots = store._roots;
        roots.erase(std::find(roots.begin(), roots.end(), childCopy));
        childCopy->_transform->_parent = copy->_transform;
        Transform::PlacementChanged();
        copy->_transform->_children.push_back(childCopy->_transform);
    }
    return copy;
}

SceneObject* SceneManager::Instantiate(const SceneObject& original, Transform* parent) {
    return FinishInstantiate(original, parent, nullptr, nullptr);
}

SceneObject* SceneManager::Instantiate(const SceneObject& original, Transform* parent, Vector3 position,
                                       Quaternion rotation) {
    return FinishInstantiate(original, parent, &position, &rotation);
}

// Clones, remaps, places and only then wakes, so Awake already sees the final placement. The map
// is filled from all pairs before the first OnCloned, so a component can look up the copy of
// another part of the tree, whether cloned earlier or later.
SceneObject* SceneManager::FinishInstantiate(const SceneObject& original, Transform* parent, const Vector3* position,
                                             const Quaternion* rotation) {
    if (!original.alive()) throw ArgumentError("The object to instantiate is being destroyed.", "original");
    if (parent && !parent->alive()) throw ArgumentError("The parent is being destroyed.", "parent");
    std::vector<std::pair<const Object*, Object*>> pairs;
    SceneObject* copy = nullptr;
    try {
        copy = CloneTree(original, *_templates, pairs);
        copy->_name = original._name + "(Clone)";
        CloneMap map;
        for (auto& p : pairs)
            map.Add(p.first, p.second);
        map.Seal();
        for (auto& p : pairs)
            if (auto* c = dynamic_cast<Component*>(p.second)) c->OnCloned(map);
    } catch (...) {
        // The half-made copy never woke: free it silently.
        if (copy) {
            DetachFromParentOrRoots(*copy);
            FreeTree(*copy);
        }
        throw;
    }
    Transform& t = *copy->_transform;
    // Position and rotation are given in world space and turned into the parent's space. A parent
    // turned 90 degrees and a wanted 90 degrees about the same axis leave no local rotation. What
    // is not given keeps the original's local value.
    if (position) t._localPosition = parent ? parent->InverseTransformPoint(*position) : *position;
    if (rotation) t._localRotation = parent ? Normalized(Inverse(parent->rotation()) * *rotation) : *rotation;
    Transform::PlacementChanged();
    if (parent) {
        // The local values already fit the new parent, so Reparent must not recompute them; it
        // also moves the copy out of the template store and wakes it if the parent is active.
        Reparent(t, parent, false);
    } else {
        DetachFromParentOrRoots(*copy);
        Scene& scene = activeScene();
        MoveToScene(*copy, scene);
        scene._roots.push_back(copy);
        RefreshActive(*copy);
    }
    return copy;
}

// ---- destroy ---------------------------------------------------------------

void SceneManager::Destroy(Object* object) {
    if (!object || !object->alive()) return;
    if (dynamic_cast<Transform*>(object))
        throw InvalidOperationError("A Transform cannot be destroyed on its own; destroy its object.");
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        Transform& t = *so->_transform;
        if (t._parent) {
            // Keep where it was for the callbacks still to come.
            Vector3 p = t.position();
            Quaternion r = t.rotation();
            Vector3 s = t.lossyScale();
            DetachFromParentOrRoots(*so);
            t._localPosition = p;
            t._localRotation = r;
            t._localScale = s;
            Transform::PlacementChanged();
        } else {
            DetachFromParentOrRoots(*so);
        }
        // From here alive() is false for the whole tree and nothing in it ticks, but _enableCalled
        // and _awoken keep their values, so OnDisable and OnDestroy still come from
        // RunDeferredDestroys.
        MarkDestroyed(*so);
        _destroyQueue.push_back(so);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    c->_destroyPending = true;
    Unregister(*c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
    _destroyQueue.push_back(c);
}

void SceneManager::MarkDestroyed(SceneObject& object) {
    object._destroyPending = true;
    for (auto& c : object._components) {
        if (c->_destroyPending) continue;
        c->_destroyPending = true;
        Unregister(*c);
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->StopAllRoutines();
    }
    for (Transform* child : object._transform->_children)
        MarkDestroyed(*child->sceneObject());
}

// Unlike RefreshActive, it ignores _activeSelf and goes on below an inactive object, since the
// whole tree is going. Lists are walked by index and their size is read each time, because
// OnDisable may change them.
void SceneManager::Deactivate(SceneObject& object) {
    if (object._activeInHierarchy) {
        object._activeInHierarchy = false;
        for (std::size_t i = 0; i < object._components.size(); ++i)
            DisableComponent(*object._components[i]);
    }
    for (std::size_t i = 0; i < object._transform->_children.size(); ++i)
        Deactivate(*object._transform->_children[i]->sceneObject());
}

// Only components whose Awake was called are told, so a template or a never activated object goes
// silently. Clearing the flag first makes OnDestroy run at most once per component.
void SceneManager::CallOnDestroy(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._awoken) {
            c._awoken = false;
            Guarded(c, [&] { c.OnDestroy(); });
        }
    }
    for (std::size_t i = 0; i < object._transform->_children.size(); ++i)
        CallOnDestroy(*object._transform->_children[i]->sceneObject());
}

void SceneManager::FreeTree(SceneObject& object) {
    // Children first: each is a separate object owned by the scene.
    while (!object._transform->_children.empty()) {
        Transform* child = object._transform->_children.back();
        object._transform->_children.pop_back();
        child->_parent = nullptr;
        Transform::PlacementChanged();
        FreeTree(*child->sceneObject());
    }
    for (auto& c : object._components)
        Unregister(*c);
    TakeFromScene(object).reset();
}

// Removes in constant time by moving the last object into the gap and correcting its _sceneSlot:
// taking slot 1 of 4 puts the object from slot 3 into slot 1. When the object is itself the last,
// its entry is already null, so the move and the write through it must be skipped. The order of
// _objects therefore means nothing.
std::unique_ptr<SceneObject> SceneManager::TakeFromScene(SceneObject& object) {
    auto& list = object._scene->_objects;
    const std::size_t slot = object._sceneSlot;
    std::unique_ptr<SceneObject> owned = std::move(list[slot]);
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->_sceneSlot = slot;
    }
    list.pop_back();
    return owned;
}

void SceneManager::RunDeferredDestroys() {
    // A component may hold a pointer into another object destroyed with it
    // (a sound into its source, a trigger into its provider), so no object
    // of a batch is freed before every one of them has been disabled and
    // told it is destroyed. Destroys asked for by those callbacks form the
    // next batch.
    // Each entry is an object or a component destroyed on its own, sorted
    // out once: a component may be freed before the loop reaches the end.
    auto& batch = _destroyBatch;
    while (!_destroyQueue.empty()) {
        batch.clear();
        for (Object* o : _destroyQueue) {
            auto* so = dynamic_cast<SceneObject*>(o);
            batch.push_back({so, so ? nullptr : static_cast<Component*>(o)});
        }
        _destroyQueue.clear();
        for (auto& [so, c] : batch) {
            if (so) Deactivate(*so);
            else DisableComponent(*c);
        }
        for (auto& [so, component] : batch) {
            Component* c = component;
            if (so) {
                CallOnDestroy(*so);
            } else if (c->_awoken) {
                c->_awoken = false;
                Guarded(*c, [c] { c->OnDestroy(); });
            }
        }
        // Components destroyed on their own go before the objects, so none
        // is looked up on an object already freed.
        for (auto& [so, component] : batch) {
            if (so) continue;
            Component* c = component;
            Unregister(*c);
            auto& list = c->_sceneObject->_components;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        for (auto& [so, c] : batch)
            if (so) FreeTree(*so);
    }
    batch.clear();
    if (!_unloading.empty()) {
        // Scenes are deleted after the queue has run dry, when the destroyed objects they owned
        // are gone. The path is copied first, as listeners are told only once the scene no longer
        // exists.
        std::vector<std::unique_ptr<Scene>> done;
        done.swap(_unloading);
        for (auto& scene : done) {
            std::string path = scene->path();
            scene.reset();
            try {
                _sceneUnloaded.Publish(path);
            } catch (...) {
                Console::LogException(std::current_exception());
            }
        }
    }
}

// Goes in rounds because an OnDisable or OnDestroy callback may create new objects, which the next
// round destroys. The limit of 8 stops callbacks that keep on creating from holding up shutdown
// for ever; clearing _scenes frees what is left there.
void SceneManager::DestroyAll() {
    _pendingLoads.clear();
    for (int round = 0; round < 8; ++round) {
        for (auto& scene : _scenes) {
            std::vector<SceneObject*> roots = scene->_roots;
            for (SceneObject* r : roots)
                Destroy(r);
        }
        for (Scene* s : {_kept.get(), _templates.get()}) {
            std::vector<SceneObject*> roots = s->_roots;
            for (SceneObject* r : roots)
                Destroy(r);
        }
        RunDeferredDestroys();
        bool empty = _kept->_objects.empty() && _templates->_objects.empty();
        for (auto& scene : _scenes)
            empty = empty && scene->_objects.empty();
        if (empty) break;
    }
    _scenes.clear();
    _activeScene = nullptr;
}

// ---- activation ------------------------------------------------------------

void SceneManager::RefreshActive(SceneObject& object) {
    // An object is active when it and its ancestors are switched on, its scene is awake and it is
    // not being destroyed. The parent's computed state stands in for all the ancestors, which is
    // why parents are refreshed before their children.
    Transform* parent = object._transform->_parent;
    bool parentActive = parent ? parent->sceneObject()->_activeInHierarchy : true;
    bool should = object._activeSelf && parentActive && object._scene && object._scene->_awake && object.alive();
    // No change here means none for the objects below either, as they depend on this state, so the
    // walk stops early.
    if (should == object._activeInHierarchy) return;
    object._activeInHierarchy = should;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (!c.alive()) continue;
        // A callback may have flipped the object back; the nested walk that
        // did it has already brought the rest in line.
        if (object._activeInHierarchy != should) break;
        if (should) {
            if (!c._awoken) {
                c._awoken = true;
                Guarded(c, [&] { c.Awake(); });
            }
            // Awake may have deactivated the object, disabled the component or destroyed it, so
            // all three are checked again before OnEnable. A disabled component still gets its
            // Awake.
            if (object._activeInHierarchy && c._enabled && c.alive()) EnableComponent(c);
        } else {
            DisableComponent(c);
        }
    }
    std::size_t base = _walk.size();
    for (Transform* child : object._transform->_children)
        _walk.push_back(child->sceneObject());
    // The children were copied to the shared stack because callbacks may add, remove or reorder
    // them. A child that has since moved to another parent is skipped.
    std::size_t end = _walk.size();
    for (std::size_t i = base; i < end; ++i) {
        SceneObject* child = _walk[i];
        if (child->_transform->_parent == object._transform) RefreshActive(*child);
    }
    _walk.resize(base);
}

void SceneManager::SetObjectActive(SceneObject& object, bool value) {
    if (object._activeSelf == value) return;
    object._activeSelf = value;
    RefreshActive(object);
}

void SceneManager::SetBehaviourEnabled(Behaviour& behaviour, bool value) {
    if (behaviour._enabled == value) return;
    behaviour._enabled = value;
    SceneObject* object = behaviour._sceneObject;
    if (!object || !object->_activeInHierarchy || !behaviour.alive()) return;
    if (value) EnableComponent(behaviour);
    else DisableComponent(behaviour);
}

// The execution order is copied into the component once, so a later SetExecutionOrder affects only
// components attached after it. The tick lists rely on this: they are sorted by the stored key,
// and changing it on a listed component could make Remove miss its entry.
void SceneManager::OnComponentAttached(Component& component) {
    component._serial = _nextSerial++;
    auto it = _executionOrder.find(std::type_index(typeid(component)));
    component._executionOrder = it == _executionOrder.end() ? 0 : it->second;
    SceneObject& object = *component._sceneObject;
    if (!object._activeInHierarchy || dynamic_cast<Transform*>(&component)) return;
    component._awoken = true;
    Guarded(component, [&] { component.Awake(); });
    if (object._activeInHierarchy && component._enabled && component.alive()) EnableComponent(component);
}

// _enableCalled pairs each OnEnable with one OnDisable, however often either is asked for. The
// flag and the registration come before the callback, so when OnEnable disables its own component,
// DisableComponent finds both in place and undoes them.
void SceneManager::EnableComponent(Component& component) {
    if (component._enableCalled) return;
    component._enableCalled = true;
    Register(component);
    Guarded(component, [&] { component.OnEnable(); });
}

void SceneManager::DisableComponent(Component& component) {
    if (!component._enableCalled) return;
    component._enableCalled = false;
    Unregister(component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) b->StopAllRoutines();
    Guarded(component, [&] { component.OnDisable(); });
}

// ---- tick lists ------------------------------------------------------------

void SceneManager::Register(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->_tickMask & Behaviour::TickUpdate) Add(_update, component);
        if (b->_tickMask & Behaviour::TickFixed) Add(_fixed, component);
        if (b->_tickMask & Behaviour::TickLate) Add(_late, component);
    }
    // Start is queued on the first enable and, as _started is kept, not again once it has run. A
    // component disabled before its Start loses its place through Unregister and is queued anew
    // when enabled again.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        Add(_start, component);
    }
}

void SceneManager::Unregister(Component& component) {
    if (dynamic_cast<Behaviour*>(&component)) {
        Remove(_update, component);
        Remove(_fixed, component);
        Remove(_late, component);
    }
    if (component._startQueued) {
        component._startQueued = false;
        Remove(_start, component);
    }
}

void SceneManager::Untick(Behaviour& behaviour, std::uint8_t kind) {
    // Clearing the bit keeps Register from adding the behaviour back the next time it is enabled.
    // kind names one list per call, as it is compared by equality.
    behaviour._tickMask = static_cast<std::uint8_t>(behaviour._tickMask & ~kind);
    if (kind == Behaviour::TickUpdate) Remove(_update, behaviour);
    if (kind == Behaviour::TickFixed) Remove(_fixed, behaviour);
    if (kind == Behaviour::TickLate) Remove(_late, behaviour);
}

void SceneManager::Add(TickList& list, Component& component) {
    TickEntry entry{component._executionOrder, component._serial, &component};
    // Inserting during a pass would shift entries under the running index, so the entry waits in
    // pending and gets its first turn in the next pass.
    if (list.iterating) {
        list.pending.push_back(entry);
        return;
    }
    auto it =
        std::lower_bound(list.entries.begin(), list.entries.end(), entry, [](const TickEntry& a, const TickEntry& b) {
            return KeyLess(a.order, a.serial, b.order, b.serial);
        });
    if (it != list.entries.end() && it->serial == entry.serial) {
        it->component = &component;
        return;
    }
    list.entries.insert(it, entry);
}

void SceneManager::Remove(TickList& list, Component& component) {
    auto pending = std::find_if(list.pending.begin(), list.pending.end(),
                                [&](const TickEntry& e) { return e.component == &component; });
    if (pending != list.pending.end()) list.pending.erase(pending);
    TickEntry key{component._executionOrder, component._serial, nullptr};
    auto it =
        std::lower_bound(list.entries.begin(), list.entries.end(), key, [](const TickEntry& a, const TickEntry& b) {
            return KeyLess(a.order, a.serial, b.order, b.serial);
        });
    if (it == list.entries.end() || it->serial != key.serial || it->component != &component) return;
    // During a pass the entry is blanked in place, which keeps the indexes steady and makes the
    // loop step over it; Compact erases it afterwards.
    if (list.iterating) {
        it->component = nullptr;
        list.dirty = true;
    } else {
        list.entries.erase(it);
    }
}

void SceneManager::Compact(TickList& list) {
    // Blanked entries go first: a component removed and added again within one pass has its old
    // entry under the same serial, and if that were still there the pending one would be dropped
    // as a duplicate.
    if (list.dirty) {
        list.entries.erase(std::remove_if(list.entries.begin(), list.entries.end(),
                                          [](const TickEntry& e) { return e.component == nullptr; }),
                           list.entries.end());
        list.dirty = false;
    }
    if (!list.pending.empty()) {
        // Add() below inserts directly now that the pass is over; pending is
        // walked by index because it is the list being drained.
        for (std::size_t i = 0; i < list.pending.size(); ++i) {
            Component* c = list.pending[i].component;
            if (c) {
                TickEntry entry = list.pending[i];
                auto it = std::lower_bound(list.entries.begin(), list.entries.end(), entry,
                                           [](const TickEntry& a, const TickEntry& b) {
                                               return KeyLess(a.order, a.serial, b.order, b.serial);
                                           });
                if (it == list.entries.end() || it->serial != entry.serial) list.entries.insert(it, entry);
            }
        }
        list.pending.clear();
    }
}

// The count is taken once and holds to the end, because entries neither grows nor shrinks while
// iterating is set. A component whose Start has not been called is skipped, so Update never comes
// before Start.
template <class F>
void SceneManager::RunTicks(TickList& list, F&& call) {
    list.iterating = true;
    std::size_t n = list.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list.entries[i].component;
        if (!c || !c->_started) continue;
        Guarded(*c, [&] { call(static_cast<Behaviour&>(*c)); });
    }
    list.iterating = false;
    Compact(list);
}

// Gives each queued component its one Start. Components enabled by a Start land in pending and
// wait for the next call, so a chain of objects creating one another cannot keep this loop going.
void SceneManager::RunStartCalls() {
    if (_start.entries.empty() && _start.pending.empty()) return;
    Compact(_start);
    _start.iterating = true;
    std::size_t n = _start.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _start.entries[i].component;
        if (!c) continue;
        // The entry and both flags are settled before the call, so a Start that disables and
        // enables its own component does not queue a second Start.
        _start.entries[i].component = nullptr;
        _start.dirty = true;
        c->_startQueued = false;
        if (c->_started) continue;
        c->_started = true;
        Guarded(*c, [&] { c->Start(); });
    }
    _start.iterating = false;
    Compact(_start);
}

void SceneManager::RunFixedUpdate() {
    RunTicks(_fixed, [](Behaviour& b) { b.FixedUpdate(); });
}

void SceneManager::RunUpdate() {
    RunTicks(_update, [](Behaviour& b) { b.Update(); });
}

void SceneManager::RunLateUpdate() {
    RunTicks(_late, [](Behaviour& b) { b.LateUpdate(); });
}

void SceneManager::SetExecutionOrder(std::type_index type, int order) { _executionOrder[type] = order; }

int SceneManager::ExecutionOrderOf(std::type_index type) const {
    auto it = _executionOrder.find(type);
    return it == _executionOrder.end() ? 0 : it->second;
}

// ---- searches --------------------------------------------------------------

void SceneManager::ForEachLoadedRoot(bool (*visit)(SceneObject*, void*), void* context) const {
    // Goes through the loaded scenes in list order, then the kept objects, until visit returns
    // false. Templates are not reached.
    for (const auto& scene : _scenes) {
        if (!scene->isLoaded()) continue;
        for (SceneObject* root : scene->_roots)
            if (!visit(root, context)) return;
    }
    for (SceneObject* root : _kept->_roots)
        if (!visit(root, context)) return;
}

namespace {

// Depth first, parent before child, so the first match in hierarchy order wins. An inactive object
// hides its whole subtree, as nothing below it can be active.
SceneObject* FindActive(SceneObject* object, bool (*match)(const SceneObject&, std::string_view),
                        std::string_view key) {
    if (!object->activeInHierarchy()) return nullptr;
    if (match(*object, key)) return object;
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* found = FindActive(t->GetChild(i)->sceneObject(), match, key)) return found;
    return nullptr;
}

} // namespace

SceneObject* SceneManager::Find(std::string_view nameOrPath) const {
    struct Ctx {
        std::string_view key;
        SceneObject* found;
    } ctx{nameOrPath, nullptr};
    if (nameOrPath.find('/') != std::string_view::npos) {
        // A path: the first part names a root, the rest its descendants.
        std::string_view trimmed = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
        // For "/Menu/Panel/Ok" the key becomes "Menu/Panel/Ok": the root must be named Menu, and
        // "Panel/Ok" is looked up below it. An inactive root or target does not count as found.
        ctx.key = trimmed;
        ForEachLoadedRoot(
            [](SceneObject* root, void* p) {
                auto* c = static_cast<Ctx*>(p);
                auto slash = c->key.find('/');
                if (root->name() != c->key.substr(0, slash) || !root->activeInHierarchy()) return true;
                Transform* t = root->transform()->Find(c->key.substr(slash + 1));
                if (t && t->sceneObject()->activeInHierarchy()) c->found = t->sceneObject();
                return c->found == nullptr;
            },
            &ctx);
        return ctx.found;
    }
    ForEachLoadedRoot(
        [](SceneObject* root, void* p) {
            auto* c = static_cast<Ctx*>(p);
            c->found = FindActive(
                root, [](const SceneObject& o, std::string_view k) { return o.name() == k; }, c->key);
            return c->found == nullptr;
        },
        &ctx);
    return ctx.found;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    struct Ctx {
        std::string_view key;
        SceneObject* found;
    } ctx{tag, nullptr};
    ForEachLoadedRoot(
        [](SceneObject* root, void* p) {
            auto* c = static_cast<Ctx*>(p);
            c->found = FindActive(
                root, [](const SceneObject& o, std::string_view k) { return o.CompareTag(k); }, c->key);
            return c->found == nullptr;
        },
        &ctx);
    return ctx.found;
}

} // namespace Engine
