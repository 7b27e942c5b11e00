#pragma once
// The base of every pickup class T (CRTP): a pooled scene object whose
// class keeps one static Pool<T>, set once while loading (PoolFactory::
// Create). Despawn deactivates the pickup, puts it back into that pool and
// raises the class's despawned event.
//
// Events: despawned(T&) after the pickup is back in the pool.
//
// Fails: Despawn before the class has a pool throws InvalidOperationError.

#include "core/pools/Pool.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/base/Errors.h"
#include "engine/base/Event.h"

#include <memory>

namespace Vellgate::Interactables {

template <class T>
class InteractableObject : public Core::Pools::PooledSceneObject {
public:
    static const std::shared_ptr<Core::Pools::Pool<T>>& pool() { return Pool(); }
    static void setPool(std::shared_ptr<Core::Pools::Pool<T>> value) { Pool() = std::move(value); }
    static Engine::EventView<T&> despawned() { return Despawned().view(); }

    void Despawn() override {
        auto& classPool = Pool();
        if (!classPool) throw Engine::InvalidOperationError("The pickup class has no pool yet");
        setActive(false);
        classPool->Put(static_cast<T*>(this));
        Despawned().Publish(static_cast<T&>(*this));
    }

protected:
    InteractableObject() = default;
    InteractableObject(const InteractableObject& other) = default;

private:
    static std::shared_ptr<Core::Pools::Pool<T>>& Pool() {
        static std::shared_ptr<Core::Pools::Pool<T>> instance;
        return instance;
    }
    static Engine::Event<T&>& Despawned() {
        static Engine::Event<T&> event;
        return event;
    }
};

} // namespace Vellgate::Interactables
