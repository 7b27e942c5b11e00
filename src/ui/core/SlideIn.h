#pragma once
// The slide-ins that are queued: SlideIn without payload, SlideInOf<T>
// with one. Each Enqueue adds one entry to the UI system's slide-in queue;
// a payload is kept by its own entry and becomes the view's payload only
// when the entry's turn comes, just before the view loads and shows, so a
// slide-in queued with A, B and C shows A, then B, then C, and reads A
// during A's showing.
//
// EnqueueAny queues by a payload held as std::any (the menu's by-name
// queue): a payload slide-in given an empty payload, or one of another
// type, is a programming error: asserted in development builds, logged
// and skipped (false) otherwise, so the queue never stalls on it.

#include "engine/loop/Console.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/SlideInBase.h"

#include <any>
#include <cassert>
#include <memory>
#include <utility>

namespace Vellgate::UI::Core {

class SlideIn : public SlideInBase {
public:
    void Enqueue() {
        systemInternal().QueueSlideIn([this] { return &internalCallbacks(); });
    }
    bool EnqueueAny(std::any) override {
        Enqueue();
        return true;
    }
};

template <class T>
class SlideInOf : public SlideInBase {
public:
    using PayloadType = T;

    SlideInOf() = default;
    // A copy (an instantiated template) takes the designer data, not the payload.
    SlideInOf(const SlideInOf& other) : SlideInBase(other) {}

    const T& payload() const { return _payload; }
    T& payload() { return _payload; }
    void setPayload(T value) { _payload = std::move(value); }

    void Enqueue(T value) {
        systemInternal().QueueSlideIn([this, held = std::make_shared<T>(std::move(value))] {
            _payload = std::move(*held);
            return &internalCallbacks();
        });
    }
    bool EnqueueAny(std::any value) override {
        T* held = std::any_cast<T>(&value);
        if (!held) {
#if defined(VG_DEVELOPMENT_BUILD)
            assert(!"a slide-in queued without its payload");
#endif
            Engine::Console::LogError("The slide-in " + name() + " was queued without its payload; skipped.", this);
            return false;
        }
        Enqueue(std::move(*held));
        return true;
    }

private:
    T _payload{};
};

} // namespace Vellgate::UI::Core
