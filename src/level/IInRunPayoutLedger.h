#pragma once
// The current run's ledger of rewards that are credited later, when a HUD
// animation brings them home (a milestone's reward flying into the HUD).
// The feature that earns such a reward hands its payout to Credit and gives
// the HUD the action Credit returns; the run settles every payout still
// waiting before it is paid into the meta game, so a reward is paid once
// whether the HUD got to it or not. Declared here so that features below
// the run core can credit through it.

#include <functional>

namespace Vellgate::Level {

class IInRunPayoutLedger {
public:
    virtual ~IInRunPayoutLedger() = default;
    // Records payout as waiting; the returned action runs it, once (later
    // calls, and calls after the ledger settled it, do nothing).
    virtual std::function<void()> Credit(std::function<void()> payout) = 0;
};

} // namespace Vellgate::Level
