#pragma once
// Helpers shared by the binding catalogue's group files (internal to
// app/root).

#include "app/states/MainDataContainer.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Vellgate::App::Root::Bindings {

// Scene objects and holder data belong to their scenes; the container only
// points at them.
template <class T>
std::shared_ptr<T> Unowned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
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
    T* component = templateComponent ? scenes->Instantiate(*templateComponent) : scenes->CreateObject(name)->template AddComponent<T>();
    scenes->DontDestroyOnLoad(component->sceneObject());
    return component;
}

} // namespace Vellgate::App::Root::Bindings
