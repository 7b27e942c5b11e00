/*
 * Pushes the text to the bubble from an endless routine that is started on enable.
 */
#include "ui/menu/DynamicToolTipText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"

namespace Vellgate::UI::Menu {

void DynamicToolTipText::OnEnable() {
    // Disabling stops the routine with the behaviour.
    _updateRoutine = StartRoutine(UpdateText());
}

// The push comes before the wait, so the first text has no delay; _updateDeltaTime is read again
// each round, so a change applies from the next wait.
Engine::Routine DynamicToolTipText::UpdateText() {
    while (true) {
        Push(GetText());
        co_yield Engine::WaitForSeconds(_updateDeltaTime);
    }
}

void DynamicToolTipText::Reflect(Engine::TypeBuilder<DynamicToolTipText>& t) {
    t.Name("DynamicToolTipText").Base<ToolTipText>().Field("_updateDeltaTime", &DynamicToolTipText::_updateDeltaTime);
}

} // namespace Vellgate::UI::Menu
