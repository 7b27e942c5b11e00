#pragma once
// The upgrade analytics in their recording form: each event is kept with
// its parameters, in the order logged, and sent nowhere yet; the analytics
// issue hands them to the providers. A bought room level is
// "UpgradePurchased" with "Item" (the room's class name directly followed
// by the level), "Cost" (the price's counts) and "Currency" (its kinds'
// names), both ";"-joined, "0" and "NoCurrency" for an empty price. The
// composition root hands over how a kind is named (the economy's kinds are
// above analytics).

#include "analytics/IUpgradeAnalytics.h"
#include "hideout/IRoomUpgradeAnalytics.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class UpgradeAnalytics final : public IUpgradeAnalytics, public Hideout::IRoomUpgradeAnalytics {
public:
    struct LoggedEvent {
        std::string eventId;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    using CurrencyNamer = std::function<std::string(const Economy::CurrencyItem&)>;

    static constexpr const char* EventIDUpgradePurchased = "UpgradePurchased";

    explicit UpgradeAnalytics(CurrencyNamer currencyName = {}) : _currencyName(std::move(currencyName)) {}

    void LogHideoutRoomUpgraded(std::string_view room, int level,
                                std::span<const Economy::CurrencyItem> price) override;
    const std::vector<LoggedEvent>& loggedEvents() const { return _loggedEvents; }

    static void Reflect(Engine::TypeBuilder<UpgradeAnalytics>& t);

private:
    CurrencyNamer _currencyName;
    std::vector<LoggedEvent> _loggedEvents;
};

} // namespace Vellgate::Analytics
