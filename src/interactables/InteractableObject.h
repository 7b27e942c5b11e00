#pragma once
// The typed layer of every pickup class T (CRTP): what exists once per
// concrete class, shared by its instances and separate from every other
// class (a coins listener never sees a five-coin): the spawned, despawned
// and playerCollision events, the pool (set once while loading by
// PoolFactory::Create) and the reaction (from the provider handed to
// setReactionProvider at start-up, resolved on the first contact and kept).
//
// Order: a new instance gets OnInit once (from the pool's OnCreated), before
// its first OnSpawn. Spawn: the pool places and activates the instance,
// then OnSpawn, then spawned(instance). Despawn: OnDespawn (hides by
// default), back into the pool, then despawned(instance). A contact raises
// playerCollision, then the reaction's OnPlayerCollisionEnter; a hidden
// instance raises nothing (its collider is off with it). Events work on the
// subscriber list as it was when they began, so a handler may despawn or
// unsubscribe.
//
// Fails: Spawn or Despawn before the class has a pool and a contact without
// a reaction provider throw InvalidOperationError.

#include "core/pools/Pool.h"
#include "core/pools/PoolNames.h"
#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/scene/Transform.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/InteractableObjectBase.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace Vellgate::Interactables {

template <class T>
class InteractableObject : public InteractableObjectBase {
public:
    using Reaction = IInteractableObjectReaction<T>;
    using ReactionProvider = std::function<std::shared_ptr<Reaction>()>;

    static const std::shared_ptr<Core::Pools::Pool<T>>& pool() { return Pool(); }
    static void setPool(std::shared_ptr<Core::Pools::Pool<T>> value) { Pool() = std::move(value); }
    static void setReactionProvider(ReactionProvider provider) {
        Type().reactionProvider = std::move(provider);
        Type().reaction.reset();
    }

    static Engine::EventView<T&> spawned() { return Type().spawned.view(); }
    static Engine::EventView<T&> despawned() { return Type().despawned.view(); }
    static Engine::EventView<> playerCollision() { return Type().playerCollision.view(); }

    // Takes an instance at parent.TransformPoint(localPosition) with the
    // world rotation (all-zero counts as the identity), then finishes it.
    static T* Spawn(Engine::Transform* parent, Engine::Vector3 localPosition, Engine::Quaternion rotation) {
        T* instance = RequirePool().Get(parent, parent ? parent->TransformPoint(localPosition) : localPosition,
                                        Normalised(rotation));
        return Spawn(instance);
    }
    // Finishes an instance already taken from the pool.
    static T* Spawn(T* objectToSpawn) {
        static_cast<InteractableObject*>(objectToSpawn)->OnSpawn();
        Type().spawned.Publish(*objectToSpawn);
        return objectToSpawn;
    }

    void Despawn() override {
        auto& classPool = RequirePool();
        OnDespawn();
        classPool.Put(static_cast<T*>(this));
        Type().despawned.Publish(static_cast<T&>(*this));
    }

    void OnCreated() override { OnInit(); }

    void OnPlayerCollision(Engine::Transform* player) override {
        if (!active()) return;
        Type().playerCollision.Publish();
        ResolveReaction().OnPlayerCollisionEnter(static_cast<T&>(*this), player);
    }

    static Engine::Quaternion Normalised(Engine::Quaternion rotation) {
        if (rotation.w == 0.0f && rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f)
            return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        return rotation;
    }

protected:
    InteractableObject() = default;
    InteractableObject(const InteractableObject& other) = default;

    virtual void OnInit() {}
    virtual void OnSpawn() {}
    virtual void OnDespawn() { setActive(false); }

private:
    struct TypeWide {
        Engine::Event<T&> spawned;
        Engine::Event<T&> despawned;
        Engine::Event<> playerCollision;
        ReactionProvider reactionProvider;
        std::shared_ptr<Reaction> reaction;
    };
    static TypeWide& Type() {
        static TypeWide instance;
        return instance;
    }
    static std::shared_ptr<Core::Pools::Pool<T>>& Pool() {
        static std::shared_ptr<Core::Pools::Pool<T>> instance;
        return instance;
    }
    static Core::Pools::Pool<T>& RequirePool() {
        auto& classPool = Pool();
        if (!classPool)
            throw Engine::InvalidOperationError("The pickup class " + Core::Pools::PoolNames::ShortTypeName(typeid(T)) +
                                                " has no pool yet");
        return *classPool;
    }
    static Reaction& ResolveReaction() {
        TypeWide& type = Type();
        if (!type.reaction && type.reactionProvider) type.reaction = type.reactionProvider();
        if (!type.reaction)
            throw Engine::InvalidOperationError("No reaction is bound for " +
                                                Core::Pools::PoolNames::ShortTypeName(typeid(T)));
        return *type.reaction;
    }
};

} // namespace Vellgate::Interactables
