#pragma once
// The currency snapshot analytics in their recording form: each snapshot
// is kept as its "Trigger" name, in the order logged, and sent nowhere
// yet; the analytics issue adds the balances it reports (from the wallet
// and the snapshot data) and the providers.

#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PlayerCurrencySnapshotAnalytics final : public Economy::IPlayerCurrencySnapshotAnalytics {
public:
    void LogSnapshot(Economy::PlayerCurrencySnapshotTrigger trigger) override {
        _loggedTriggers.push_back(Economy::ToString(trigger));
    }
    const std::vector<std::string>& loggedTriggers() const { return _loggedTriggers; }

    static void Reflect(Engine::TypeBuilder<PlayerCurrencySnapshotAnalytics>& t);

private:
    std::vector<std::string> _loggedTriggers;
};

} // namespace Vellgate::Analytics
