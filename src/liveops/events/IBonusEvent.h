#pragma once
// A bonus event as the hub, its popups, the reminders and the analytics
// read it: the text keys of its ends-soon reminder and of the hint shown
// while it has no progress, its reward tiers, its progress in the running
// period (1 or more: every tier reached; not capped), the label of that
// progress ("{progress}/{max}", the progress held at the largest tier),
// the state of a tier and its claim.
//
// IEvent is a virtual base, so a bonus event built on Event (which
// implements IEvent) has one IEvent, answered by Event.
//
// Fails: GetRewardState of an id no tier has throws ArgumentError "No
// reward was found with id {id}".

#include "liveops/events/BonusEventRewardState.h"
#include "liveops/events/IEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::LiveOps::Events {

class BonusEventReward;

class IBonusEvent : public virtual IEvent {
public:
    virtual std::string endsSoonReminderKey() const { return {}; }
    virtual std::string missingEventProgressText() const { return {}; }
    virtual const std::vector<BonusEventReward>& rewards() const = 0;
    // The largest progress a tier requires.
    virtual int maxProgress() const { return 0; }
    virtual float GetProgress() const = 0;
    virtual std::string GetProgressLabelText() const { return {}; }
    virtual BonusEventRewardState GetRewardState(std::string_view rewardId) const {
        (void)rewardId;
        return BonusEventRewardState::Locked;
    }
    // Pays a claimable tier once; anything else pays nothing.
    virtual void ClaimReward(const BonusEventReward& reward) { (void)reward; }
};

} // namespace Vellgate::LiveOps::Events
