#pragma once
// The HUD's shield coin counter: shows the coins the running shield
// collects and, when the collection pays out at the shield's end, queues
// the payout feedback whose end credits them through the run's payout
// ledger. Without a feedback queue (no HUD) it queues nothing: the run
// settles the ledger before it pays into the meta game, so the coins are
// credited once either way.
//
// Fails: never throws.

#include "engine/base/Subscription.h"

#include <functional>
#include <string>

namespace Vellgate::Interactables {
class ShieldPowerup;
}

namespace Vellgate::UI::Run {

class IngamePayoutFeedback;

class ShieldCoinPayout {
public:
    static constexpr const char* FeedbackHeadlineID = "ShieldCoinPayout";

    ShieldCoinPayout(Interactables::ShieldPowerup& shield, std::function<IngamePayoutFeedback*()> feedback);
    ShieldCoinPayout(const ShieldCoinPayout&) = delete;
    ShieldCoinPayout& operator=(const ShieldCoinPayout&) = delete;

    // The amount the counter shows; 0 while no collection runs.
    int shownAmount() const { return _shownAmount; }
    bool counterShown() const { return _counterShown; }

private:
    std::function<IngamePayoutFeedback*()> _feedback;
    Engine::Subscription _started;
    Engine::Subscription _amountChanged;
    Engine::Subscription _paidOut;
    int _shownAmount = 0;
    bool _counterShown = false;
};

} // namespace Vellgate::UI::Run
