#include "ui/core/AlignOnEnable.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/BaseLayout.h"

namespace Vellgate::UI::Core {

void AlignOnEnable::OnEnable() { StartRoutine(DelayedAlign()); }

Engine::Routine AlignOnEnable::DelayedAlign() {
    // A wait of no time: resumes in the next frame, not in this one.
    co_yield nullptr;
    if (_layout) _layout->Align();
}

std::unique_ptr<Engine::Component> AlignOnEnable::Clone() const {
    return std::unique_ptr<Engine::Component>(new AlignOnEnable(*this));
}

void AlignOnEnable::Reflect(Engine::TypeBuilder<AlignOnEnable>& t) {
    t.Name("AlignOnEnable").Base<Engine::Behaviour>().Field("_layout", &AlignOnEnable::_layout);
}

} // namespace Vellgate::UI::Core
