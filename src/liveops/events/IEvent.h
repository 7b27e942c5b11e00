#pragma once
// A live event (challenge or bonus): what it is called and how it looks
// (from its data asset, see IEventData), and when it runs (from its remote
// settings): the period running at the network UTC now, or the next one
// when none runs. An event has at most one of the two at any moment: while
// one period runs, its next repetition is not reported as upcoming.
//
// Event (liveops/services) is the implementation every event derives
// from. The look has neutral defaults (empty texts, no colours, a
// horizontal gradient) so that a stand-in that only answers periods stays
// small.

#include "core/util/TimePeriod.h"
#include "liveops/events/EventLookTypes.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Events {

class IEvent {
public:
    virtual ~IEvent() = default;

    virtual std::string id() const { return {}; }
    virtual std::string titleKey() const { return {}; }
    virtual std::string descriptionKey() const { return {}; }
    virtual std::string startedReminderKey() const { return {}; }
    virtual std::string eventIcon() const { return {}; }
    virtual std::string headerImage() const { return {}; }
    virtual std::string cardImage() const { return {}; }
    virtual UI::Core::ColorAsset* topGradientColor() const { return nullptr; }
    virtual UI::Core::ColorAsset* bottomGradientColor() const { return nullptr; }
    virtual UI::Core::Gradient3Type headerGradientType() const { return UI::Core::Gradient3Type{}; }
    virtual UI::Core::ColorAsset* highlightColor() const { return nullptr; }
    // Running at the network UTC now; none when nothing runs.
    virtual std::optional<Core::Util::TimePeriod> GetActivePeriod() const = 0;
    // Not yet begun; none while a period runs or when none comes.
    virtual std::optional<Core::Util::TimePeriod> GetUpcomingPeriod() const { return std::nullopt; }
};

} // namespace Vellgate::LiveOps::Events
