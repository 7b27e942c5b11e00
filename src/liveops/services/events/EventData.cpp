/*
 * Registers the fields of an event's data asset with the reflection builder, which binds content
 * keys to members.
 */
#include "liveops/services/events/EventData.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::LiveOps::Events {

void EventData::Reflect(Engine::TypeBuilder<EventData>& t) {
    // The strings are the keys used in content and follow the order of the content form. Renaming
    // a member is harmless while its string stays; changing a string breaks the match with
    // existing assets.
    t.Name("EventData")
        .Implements<IEventData>()
        .Field("_id", &EventData::_id)
        .Field("_eventIcon", &EventData::_eventIcon)
        .Field("_highscoreIcon", &EventData::_highscoreIcon)
        .Field("_title", &EventData::_title)
        .Field("_description", &EventData::_description)
        .Field("_startedReminder", &EventData::_startedReminder)
        .Field("_headerImage", &EventData::_headerImage)
        .Field("_cardImage", &EventData::_cardImage)
        .Field("_topGradientColor", &EventData::_topGradientColor)
        .Field("_bottomGradientColor", &EventData::_bottomGradientColor)
        .Field("_headerGradientType", &EventData::_headerGradientType)
        .Field("_highlightColor", &EventData::_highlightColor);
}

} // namespace Vellgate::LiveOps::Events
