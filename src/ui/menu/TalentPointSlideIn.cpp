#include "ui/menu/TalentPointSlideIn.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"

namespace Vellgate::UI::Menu {

void TalentPointSlideIn::StartCountUp() {
    _isCountingUp = true;
    Vellgate::Core::App::RoutineUtil::StartRoutine(CountUp());
}

Engine::Routine TalentPointSlideIn::CountUp() {
    co_yield Engine::WaitForSeconds(_countUpDuration);
    _isCountingUp = false;
}

void TalentPointSlideIn::Reflect(Engine::TypeBuilder<TalentPointSlideIn>& t) {
    t.Name("TalentPointSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_countUpDuration", &TalentPointSlideIn::_countUpDuration);
}

} // namespace Vellgate::UI::Menu
