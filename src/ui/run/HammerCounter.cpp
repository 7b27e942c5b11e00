/*
 * Gives the shared side counter its hammer-specific parts: the rect to move, the out position once
 * built, and the run's starting count.
 */
#include "ui/run/HammerCounter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/run/PickupNotification.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"

namespace Vellgate::UI::Run {

Engine::RectTransform* HammerCounter::movedRect() { return Engine::RectTransform::Of(sceneObject()); }

void HammerCounter::OnBuilt() { mover().Move(false, 0.0f); }

void HammerCounter::RunStarted(int currentCount) {
    // The count is set only when Build() reports success; otherwise the call does nothing more.
    if (Build()) notification().Set(currentCount);
}

void HammerCounter::Reflect(Engine::TypeBuilder<HammerCounter>& t) {
    // The pickup fields are inherited from SideCounter but registered here, because the base named
    // is Engine::Behaviour.
    t.Name("HammerCounter")
        .Base<Engine::Behaviour>()
        .Field("_movement", &HammerCounter::_movement)
        .Field("_pickupNotificationSettings", &HammerCounter::_pickupNotificationSettings)
        .Field("_pickupNotificationPayload", &HammerCounter::_pickupNotificationPayload);
}

} // namespace Vellgate::UI::Run
