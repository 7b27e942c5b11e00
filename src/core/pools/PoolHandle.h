#pragma once
// A reference to an instance handed out by a Pool<T> that may be kept across
// frames. It resolves to null once that spawn is over: when the instance
// went back into the pool, when it was handed out again (a recycled object
// is somebody else's now), or when the engine destroyed it. An engine
// Handle alone cannot tell, because a pooled object is never destroyed.

#include "engine/scene/Handle.h"

#include <cstdint>

namespace Vellgate::Core::Pools {

template <class T>
class Pool;

template <class T>
class PoolHandle {
public:
    PoolHandle() = default;
    PoolHandle(const Pool<T>* pool, T* object, std::uint32_t spawn) : _object(object), _pool(pool), _spawn(spawn) {}

    T* get() const {
        T* object = _object.get();
        return object && _pool && _pool->IsCurrentSpawn(object, _spawn) ? object : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Engine::Handle<T> _object;
    const Pool<T>* _pool = nullptr;
    std::uint32_t _spawn = 0;
};

} // namespace Vellgate::Core::Pools
