#pragma once
// Base of the slide-in notifications. Least form: its default transition;
// the slide-in queue comes with the UI system's sequences.

#include "ui/core/View.h"

namespace Vellgate::UI::Core {

class SlideInBase : public View {
protected:
    BaseTransition* defaultTransition() const override;
};

} // namespace Vellgate::UI::Core
