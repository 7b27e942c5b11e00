#pragma once
// Base of the slide-in notifications: their default transition and the
// queueing by a payload of any type (SlideIn, SlideInOf).

#include "ui/core/View.h"

#include <any>

namespace Vellgate::UI::Core {

class SlideInBase : public View {
public:
    // Queues the slide-in with the payload it shows (see SlideIn); false
    // when it was not queued.
    virtual bool EnqueueAny(std::any payload) {
        (void)payload;
        return false;
    }

protected:
    BaseTransition* defaultTransition() const override;
};

} // namespace Vellgate::UI::Core
