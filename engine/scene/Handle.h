#pragma once
// A reference to a scene object or component that may be kept across
// frames: it resolves to null once the object is destroyed (from the moment
// Destroy is asked for), also when its memory has been reused.

#include "engine/scene/Object.h"

#include <cstddef>
#include <cstdint>

namespace Engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) {
            _slot = object->handleSlot();
            _generation = object->handleGeneration();
        }
    }

    T* get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(_slot, _generation));
    }
    // The object also while its destruction is pending, for state that
    // must hold until the frame that destroyed it ends.
    T* getUntilTornDown() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(Object::ResolveUntilTornDown(_slot, _generation));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Whether the handle was ever given an object (alive or not).
    bool assigned() const { return _generation != 0; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a._slot == b._slot && a._generation == b._generation;
    }

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
