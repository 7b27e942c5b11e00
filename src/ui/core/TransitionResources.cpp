/*
 * Exposes four default transitions to reflection by member name. It registers no base, and each
 * pointer is null until filled in, so the accessors can return null.
 */
#include "ui/core/TransitionResources.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/BaseTransition.h"

namespace Vellgate::UI::Core {

void TransitionResources::Reflect(Engine::TypeBuilder<TransitionResources>& t) {
    t.Name("TransitionResources")
        .Field("_defaultTransition", &TransitionResources::_defaultTransition)
        .Field("_defaultSlideInTransition", &TransitionResources::_defaultSlideInTransition)
        .Field("_defaultPopupTransition", &TransitionResources::_defaultPopupTransition)
        .Field("_defaultIngameFeedbackTransition", &TransitionResources::_defaultIngameFeedbackTransition);
}

} // namespace Vellgate::UI::Core
