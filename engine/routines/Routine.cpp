#include "engine/routines/Routine.h"

#include <new>

namespace Engine {

namespace Detail {

namespace {

constexpr std::size_t FrameGranule = 64;
constexpr std::size_t FrameClasses = 32;

struct FreeFrame {
    FreeFrame* next;
};

// Trivially destructible, so frames freed during static destruction still
// find their list.
thread_local FreeFrame* freeFrames[FrameClasses] = {};

std::size_t FrameClass(std::size_t size) { return size == 0 ? 1 : (size + FrameGranule - 1) / FrameGranule; }

} // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t sizeClass = FrameClass(size);
    if (sizeClass > FrameClasses) return ::operator new(size);
    FreeFrame*& head = freeFrames[sizeClass - 1];
    if (FreeFrame* frame = head) {
        head = frame->next;
        return frame;
    }
    return ::operator new(sizeClass * FrameGranule);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = FrameClass(size);
    if (sizeClass > FrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* freed = static_cast<FreeFrame*>(frame);
    freed->next = freeFrames[sizeClass - 1];
    freeFrames[sizeClass - 1] = freed;
}

} // namespace Detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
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
