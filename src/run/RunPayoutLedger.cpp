#include "run/RunPayoutLedger.h"

namespace Vellgate::Run {

void RunPayoutLedger::Run(Entry& entry) {
    if (entry.done) return;
    // Marked first: a payout that reaches the HUD's action again does not
    // pay twice.
    entry.done = true;
    std::function<void()> payout = std::move(entry.payout);
    entry.payout = nullptr;
    if (payout) payout();
}

std::function<void()> RunPayoutLedger::Credit(std::function<void()> payout) {
    auto entry = std::make_shared<Entry>();
    entry->payout = std::move(payout);
    _entries.push_back(entry);
    return [weak = std::weak_ptr<Entry>(entry)] {
        if (auto held = weak.lock()) Run(*held);
    };
}

int RunPayoutLedger::Settle() {
    int ran = 0;
    // By index: a payout may credit another.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        std::shared_ptr<Entry> entry = _entries[i];
        if (entry->done) continue;
        Run(*entry);
        ++ran;
    }
    _entries.clear();
    return ran;
}

int RunPayoutLedger::pendingCount() const {
    int pending = 0;
    for (const auto& entry : _entries)
        if (!entry->done) ++pending;
    return pending;
}

} // namespace Vellgate::Run
