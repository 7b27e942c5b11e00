#pragma once
// Base of everything that lives in a scene: scene objects and their
// components. Each object holds a slot in the engine's handle table, which
// is what Handle<T> checks: the slot's generation changes when the object is
// destroyed, so a handle never resolves to a recycled object.
//
// Copying an object (the way components are cloned) gives the copy a slot
// and instance id of its own.
//
// Main thread only.

#include <cstdint>

namespace Engine {

class Object {
public:
    virtual ~Object();

    // Unique for the process's life; larger for later objects.
    int instanceId() const { return _instanceId; }
    // False from the moment Destroy is asked for (and for a torn-down one).
    bool alive() const { return !_destroyPending; }

    // Shorthands for the active SceneManager's Destroy and DontDestroyOnLoad.
    static void Destroy(Object* object);
    static void DontDestroyOnLoad(Object* object);

    // The object of a handle's slot, or null when the generation differs or
    // the object is being destroyed.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);
    // The same, also while its destruction is pending (until the engine
    // tears it down at the end of the frame that asked for it).
    static Object* ResolveUntilTornDown(std::uint32_t slot, std::uint32_t generation);

    std::uint32_t handleSlot() const { return _slot; }
    std::uint32_t handleGeneration() const { return _generation; }

protected:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }

private:
    friend class SceneManager;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    int _instanceId = 0;
    bool _destroyPending = false;
};

} // namespace Engine
