/*
 * Ties the content keys of a bonus event's asset to the members that hold them, on top of the
 * EventData base; the keys are spelled as in the assets, so the two must change together.
 */
#include "liveops/services/events/BonusEventData.h"

#include "economy/conditions/ICondition.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void BonusEventData::Reflect(Engine::TypeBuilder<BonusEventData>& t) {
    t.Name("BonusEventData")
        .Base<EventData>()
        .Field("_endsSoonReminder", &BonusEventData::_endsSoonReminder)
        .Field("_rewards", &BonusEventData::_rewards)
        .Field("_progressTypes", &BonusEventData::_progressTypes)
        .Field("_missingEventProgressText", &BonusEventData::_missingEventProgressText)
        .Field("_conditionToProgress", &BonusEventData::_conditionToProgress);
}

} // namespace Vellgate::LiveOps::Events
