/*
 * Registers the slide's positions, default duration and two eases with the type builder, each
 * under its member's name as a string, which does not follow a rename of the member.
 */
#include "ui/run/SideWidgetMoverSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Run {

void SideWidgetMoverSettings::Reflect(Engine::TypeBuilder<SideWidgetMoverSettings>& t) {
    t.Name("SideWidgetMoverSettings")
        .Field("_posIn", &SideWidgetMoverSettings::_posIn)
        .Field("_posOut", &SideWidgetMoverSettings::_posOut)
        .Field("_defaultDuration", &SideWidgetMoverSettings::_defaultDuration)
        .Field("_animationIn", &SideWidgetMoverSettings::_animationIn)
        .Field("_animationOut", &SideWidgetMoverSettings::_animationOut);
}

} // namespace Vellgate::UI::Run
