#pragma once
// One run's ledger of HUD-credited rewards (Vellgate::Level::IInRunPayoutLedger):
// each credited payout waits until the HUD runs its action or the run
// settles the ledger, whichever comes first, and runs exactly once. The run
// settles it before every payout into the meta game (game over, the menu
// after a pause, the resume record). A ledger that goes without settling
// (a run thrown away) drops what is still waiting, so a late HUD action
// never pays into a run that is gone.

#include "level/IInRunPayoutLedger.h"

#include <memory>
#include <vector>

namespace Vellgate::Run {

class RunPayoutLedger final : public Vellgate::Level::IInRunPayoutLedger {
public:
    RunPayoutLedger() = default;
    RunPayoutLedger(const RunPayoutLedger&) = delete;
    RunPayoutLedger& operator=(const RunPayoutLedger&) = delete;

    std::function<void()> Credit(std::function<void()> payout) override;
    // Runs every payout still waiting, in the order credited; returns how
    // many ran. A payout credited while settling runs in the same call.
    int Settle();
    int pendingCount() const;

private:
    struct Entry {
        std::function<void()> payout;
        bool done = false;
    };
    static void Run(Entry& entry);

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace Vellgate::Run
