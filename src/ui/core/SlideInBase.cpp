/*
 * Takes the slide-ins' default transition from the transition resources at each call.
 */
#include "ui/core/SlideInBase.h"

#include "ui/core/TransitionResources.h"

namespace Vellgate::UI::Core {

BaseTransition* SlideInBase::defaultTransition() const { return transitionResources().defaultSlideInTransition(); }

} // namespace Vellgate::UI::Core
