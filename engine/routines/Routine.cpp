/*
 * Owns a coroutine frame and drives it one suspension at a time, passing the body's exceptions to
 * whoever called MoveNext.
 */
#include "engine/routines/Routine.h"

#include "engine/base/RecyclingAllocator.h"

namespace Engine {

namespace Detail {

void* AllocateRoutineFrame(std::size_t size) { return AllocateRecycled(size); }

void FreeRoutineFrame(void* frame, std::size_t size) noexcept { FreeRecycled(frame, size); }

} // namespace Detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held until now is destroyed first; emptying other then leaves one owner per
        // frame.
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::MoveNext() {
    if (!_handle || _handle.done()) return false;
    auto& promise = _handle.promise();
    // The wait yielded last has ended by the time the routine is resumed.
    promise.keepAlive.reset();
    _handle.resume();
    // After an exception the coroutine rests at its final suspension, so the next MoveNext returns
    // false.
    if (promise.error) {
        auto error = std::move(promise.error);
        promise.error = nullptr;
        std::rethrow_exception(error);
    }
    return !_handle.done();
}

YieldValue Routine::Current() const {
    if (!_handle || _handle.done()) return {};
    return _handle.promise().current;
}

} // namespace Engine
