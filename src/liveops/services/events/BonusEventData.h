#pragma once
// A bonus event's designer data asset: the event's data (EventData) plus
// the text key of its ends-soon reminder, its reward tiers, the label of
// the unit it counts (sent with its analytics), the text key the bonus
// event popup shows while there is no progress, and the condition under
// which progress counts (none: progress never counts). The content check
// refuses an asset without exactly seven tiers or with a tier id twice
// (BonusEventDataCheck).
//
// Content form: EventData's fields, then "_endsSoonReminder",
// "_rewards", "_progressTypes", "_missingEventProgressText",
// "_conditionToProgress" (an inline condition, {"$type": ...}).

#include "liveops/services/events/BonusEventReward.h"
#include "liveops/services/events/EventData.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Economy::Conditions {
class ICondition;
}

namespace Vellgate::LiveOps::Events {

class BonusEventData : public EventData {
public:
    const std::string& endsSoonReminderKey() const { return _endsSoonReminder.key(); }
    const std::vector<BonusEventReward>& rewards() const { return _rewards; }
    const std::string& progressType() const { return _progressTypes; }
    const std::string& missingEventProgressText() const { return _missingEventProgressText.key(); }
    const Economy::Conditions::ICondition* conditionToProgress() const { return _conditionToProgress.get(); }

    static void Reflect(Engine::TypeBuilder<BonusEventData>& t);

    Localization::StringIDKey _endsSoonReminder;
    std::vector<BonusEventReward> _rewards;
    std::string _progressTypes;
    Localization::StringIDKey _missingEventProgressText;
    std::shared_ptr<Economy::Conditions::ICondition> _conditionToProgress;
};

} // namespace Vellgate::LiveOps::Events
