#pragma once
// A tooltip text that changes while it is shown: while enabled (the bubble
// enables its provider on show and disables it on hide) it gives its
// bubble GetText() at once and then every _updateDeltaTime seconds of
// frame time.

#include "engine/routines/RoutineHandle.h"
#include "ui/menu/ToolTipText.h"

namespace Engine {
class Routine;
}

namespace Vellgate::UI::Menu {

class DynamicToolTipText : public ToolTipText {
public:
    float _updateDeltaTime = 1.0f;

    static void Reflect(Engine::TypeBuilder<DynamicToolTipText>& t);

protected:
    DynamicToolTipText() = default;
    DynamicToolTipText(const DynamicToolTipText& other)
        : ToolTipText(other), _updateDeltaTime(other._updateDeltaTime) {}

    void OnEnable() override;

private:
    Engine::Routine UpdateText();

    Engine::RoutineHandle _updateRoutine;
};

} // namespace Vellgate::UI::Menu
