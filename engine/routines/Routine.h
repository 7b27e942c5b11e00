#pragma once
// A frame-stepped routine written as a C++20 coroutine:
//
//   Engine::Routine FadeIn(Panel& p) {
//       co_yield Engine::WaitForSeconds(0.5f);   // a wait object, stepped inline
//       co_yield nullptr;                        // the next frame
//       co_yield Engine::Yield::EndOfFrame;
//       co_yield OtherRoutine();                 // nested: runs to its end inline
//       co_yield handle;                         // waits for a started routine
//   }
//
// The body does not run until the first MoveNext (the scheduler gives it at
// once on StartRoutine). A temporary yielded by value lives in the coroutine
// frame until the coroutine resumes, which is exactly as long as the wait;
// a wait yielded through shared_ptr or unique_ptr is kept alive as long.
// An exception leaving the body ends the routine and is rethrown from the
// MoveNext that resumed it (the scheduler logs it).

#include "engine/routines/IEnumerator.h"

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>

namespace Engine {

namespace Detail {
// Coroutine frames are recycled blocks (RecyclingAllocator's free lists,
// up to 2 KiB), so a routine started in steady state reuses an earlier
// frame instead of allocating; larger frames use the global heap.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
} // namespace Detail

class Routine final : public IEnumerator {
public:
    struct promise_type { // NOLINT(readability-identifier-naming): the name the coroutine protocol asks for
        YieldValue current;
        std::exception_ptr error;
        std::shared_ptr<IEnumerator> keepAlive;

        static void* operator new(std::size_t size) { return Detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { Detail::FreeRoutineFrame(frame, size); }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            current = YieldValue();
            return {};
        }
        std::suspend_always yield_value(Yield::NextFrameTag) {
            current = YieldValue();
            return {};
        }
        std::suspend_always yield_value(Yield::EndOfFrameTag) {
            current = YieldValue(Yield::EndOfFrame);
            return {};
        }
        std::suspend_always yield_value(RoutineHandle handle) {
            current = YieldValue(handle);
            return {};
        }
        template <class T>
        requires std::derived_from<std::remove_cvref_t<T>, IEnumerator> std::suspend_always
        yield_value(T&& enumerator) {
            current = YieldValue(static_cast<IEnumerator*>(&enumerator));
            return {};
        }
        template <class T>
        requires std::derived_from<T, IEnumerator> std::suspend_always yield_value(std::shared_ptr<T> enumerator) {
            keepAlive = std::move(enumerator);
            current = YieldValue(keepAlive.get());
            return {};
        }
        template <class T>
        requires std::derived_from<T, IEnumerator> std::suspend_always yield_value(std::unique_ptr<T> enumerator) {
            keepAlive = std::shared_ptr<IEnumerator>(std::move(enumerator));
            current = YieldValue(keepAlive.get());
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() override;

    bool MoveNext() override;
    YieldValue Current() const override;
    bool done() const { return !_handle || _handle.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

} // namespace Engine
