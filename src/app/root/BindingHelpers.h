#pragma once
// Helpers shared by the binding catalogue's group files (internal to
// app/root).

#include "app/states/MainDataContainer.h"
#include "engine/base/Errors.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>

namespace Vellgate::App::Root::Bindings {

// Scene objects and holder data belong to their scenes; the container only
// points at them.
template <class T>
std::shared_ptr<T> Unowned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

// The scene object or component that keeps a scene-owned service. The
// container's handle never deletes the service; what holds it weakly asks
// the owner whether it still lives, since no shared owner expires with it.
struct SceneOwner {
    Engine::Handle<Engine::Object> owner;
    void operator()(const void*) const {}
};

// A service that lives as long as the scene object or component owning it.
template <class T>
std::shared_ptr<T> Unowned(T* object, Engine::Object* owner) {
    return std::shared_ptr<T>(object, SceneOwner{Engine::Handle<Engine::Object>(owner)});
}

// A part of a scene-owned service (a state of the state machine), alive
// while the service's own owner lives.
template <class T, class U>
std::shared_ptr<T> Unowned(T* object, const std::shared_ptr<U>& of) {
    return std::shared_ptr<T>(of, object);
}

namespace Detail {
template <class T>
const SceneOwner* SceneOwnerOf(const std::shared_ptr<T>& service) {
    const SceneOwner* scene = std::get_deleter<SceneOwner>(service);
    // Held by nobody yet pointing somewhere: a weak handle of it would be
    // empty from the start.
    if (!scene && service && service.use_count() == 0)
        throw Engine::InvalidOperationError(
            "A service without an owner cannot be held weakly; name the scene object that owns it.");
    return scene;
}
} // namespace Detail

// A provider of the service while its owner keeps it (its last shared
// owner, or the scene object of a scene-owned service).
template <class T>
std::function<T*()> Weakly(const std::shared_ptr<T>& service) {
    if (const SceneOwner* scene = Detail::SceneOwnerOf(service))
        return [object = service.get(), owner = scene->owner] { return owner ? object : nullptr; };
    return [weak = std::weak_ptr<T>(service)] { return weak.lock().get(); };
}

// The same as a shared handle, empty once the owner is gone.
template <class T>
std::function<std::shared_ptr<T>()> WeakProvider(const std::shared_ptr<T>& service) {
    if (const SceneOwner* scene = Detail::SceneOwnerOf(service))
        return [service, owner = scene->owner] { return owner ? service : nullptr; };
    return [weak = std::weak_ptr<T>(service)] { return weak.lock(); };
}

inline States::MainDataContainer& MainData(const char* missing) {
    auto* holder = Engine::SceneObject::FindObjectOfType<States::MainDataContainer>(true);
    if (!holder) throw Engine::InvalidOperationError(missing);
    return *holder;
}

// A new instance of the template (or a new object with a T when there is
// none), kept across scene loads.
template <class T>
T* Kept(const T* templateComponent, const char* name) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) throw Engine::InvalidOperationError("No scenes are loaded.");
    T* component = templateComponent ? scenes->Instantiate(*templateComponent)
                                     : scenes->CreateObject(name)->template AddComponent<T>();
    scenes->DontDestroyOnLoad(component->sceneObject());
    return component;
}

} // namespace Vellgate::App::Root::Bindings
