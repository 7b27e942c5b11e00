#pragma once
// The slide-ins that are queued: SlideIn without payload, SlideInOf<T>
// with one. Each Enqueue adds one entry to the UI system's slide-in queue;
// a payload is kept by its own entry and becomes the view's payload only
// when the entry's turn comes, just before the view loads and shows, so a
// slide-in queued with A, B and C shows A, then B, then C, and reads A
// during A's showing.

#include "ui/core/IUISystemInternal.h"
#include "ui/core/SlideInBase.h"

#include <memory>
#include <utility>

namespace Vellgate::UI::Core {

class SlideIn : public SlideInBase {
public:
    void Enqueue() {
        systemInternal().QueueSlideIn([this] { return &internalCallbacks(); });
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

private:
    T _payload{};
};

} // namespace Vellgate::UI::Core
