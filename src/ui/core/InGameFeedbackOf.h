#pragma once
// An in-run feedback queued with a payload of type T: each Enqueue adds
// one entry to the UI system's feedback queue, and the entry's payload
// becomes the view's payload only when its turn comes, just before the
// view loads and shows.

#include "ui/core/IUISystemInternal.h"
#include "ui/core/InGameFeedbackBase.h"

#include <memory>
#include <utility>

namespace Vellgate::UI::Core {

template <class T>
class InGameFeedbackOf : public InGameFeedbackBase {
public:
    using PayloadType = T;

    InGameFeedbackOf() = default;
    // A copy (an instantiated template) takes the designer data, not the payload.
    InGameFeedbackOf(const InGameFeedbackOf& other) : InGameFeedbackBase(other) {}

    const T& payload() const { return _payload; }
    T& payload() { return _payload; }
    void setPayload(T value) { _payload = std::move(value); }

    void Enqueue(T value) {
        systemInternal().QueueIngameFeedback([this, held = std::make_shared<T>(std::move(value))] {
            _payload = std::move(*held);
            return &internalCallbacks();
        });
    }

private:
    T _payload{};
};

} // namespace Vellgate::UI::Core
