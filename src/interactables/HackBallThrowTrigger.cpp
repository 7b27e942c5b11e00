/*
 * Turns a trigger contact into a throw request to the hack-ball mode and returns the mode's
 * answer. The context provider is held once for the class and called on every attempt, so a change
 * of mode counts from the next attempt on. The field registration of ThrowHackBallData is defined
 * here as well.
 */
#include "interactables/HackBallThrowTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "interactables/HackBallMonitorTarget.h"
#include "interactables/IHackBallMode.h"
#include "interactables/IPickupRunContext.h"
#include "interactables/ThrowHackBallData.h"

namespace Vellgate::Interactables {

namespace {
HackBallThrowTrigger::RunContextProvider& ThrowTriggerResolver() {
    static HackBallThrowTrigger::RunContextProvider resolver;
    return resolver;
}
} // namespace

void HackBallThrowTrigger::InitializeType(RunContextProvider gameControllerResolver) {
    ThrowTriggerResolver() = std::move(gameControllerResolver);
}

void HackBallThrowTrigger::ResetTypeForTests() { ThrowTriggerResolver() = nullptr; }

bool HackBallThrowTrigger::AttemptTrigger() {
    IPickupRunContext* context = ThrowTriggerResolver() ? ThrowTriggerResolver()() : nullptr;
    IHackBallMode* mode = context ? context->hackBallMode() : nullptr;
    // Both target and data are dereferenced for the call below, so an unset one has to end the
    // attempt here.
    if (!mode || !target || !data) return false;
    return mode->OnHackBallEventTriggered(*data, *target);
}

void HackBallThrowTrigger::OnCloned(const Engine::CloneMap& map) {
    TriggerAction::OnCloned(map);
    // Points the clone at its own monitor; data is not mapped and stays the pointer the copy
    // constructor took, shared with the source.
    target = map.Map(target);
}

void HackBallThrowTrigger::Reflect(Engine::TypeBuilder<HackBallThrowTrigger>& t) {
    t.Name("HackBallThrowTrigger")
        .Base<TriggerAction>()
        .Field("_target", &HackBallThrowTrigger::target)
        .Field("_data", &HackBallThrowTrigger::data);
}

void ThrowHackBallData::Reflect(Engine::TypeBuilder<ThrowHackBallData>& t) {
    t.Name("ThrowHackBallData")
        .Field("sliderDuration", &ThrowHackBallData::sliderDuration)
        .Field("amountOfLoops", &ThrowHackBallData::amountOfLoops)
        .Field("ease", &ThrowHackBallData::ease);
}

} // namespace Vellgate::Interactables
