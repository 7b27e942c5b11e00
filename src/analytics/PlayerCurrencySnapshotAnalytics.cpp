/*
 * Turns the player's current balances into one flat event in which every value is text. A snapshot
 * call notes its trigger, reads the balances through the injected function, writes numbers and
 * lists as strings and hands the result to LogEvent. The balances are read afresh on each call, so
 * only the trigger names carry over from one snapshot to the next.
 */
#include "analytics/PlayerCurrencySnapshotAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

namespace {

// The separator goes before every element but the first, so {3, 0, 5} gives "3;0;5", a single
// value has no separator and an empty list gives empty text. Zeros are written too, so a value's
// place in the text matches its index.
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ";" : "") + std::to_string(values[i]);
    return text;
}

} // namespace

PlayerCurrencySnapshotAnalytics::PlayerCurrencySnapshotAnalytics() : PlayerCurrencySnapshotAnalytics(nullptr) {}

PlayerCurrencySnapshotAnalytics::PlayerCurrencySnapshotAnalytics(std::function<PlayerCurrencyBalances()> balances)
    : AnalyticsLogger("PlayerCurrencySnapshotAnalytics"), _balances(std::move(balances)) {}

void PlayerCurrencySnapshotAnalytics::LogSnapshot(Economy::PlayerCurrencySnapshotTrigger trigger) {
    const std::string name = Economy::ToString(trigger);
    _loggedTriggers.push_back(name);
    // Calling an empty std::function throws, so it is tested first. The fallback's lists are
    // empty, so their parameters are sent as empty texts.
    const PlayerCurrencyBalances balances = _balances ? _balances() : PlayerCurrencyBalances{};
    AnalyticsParameters parameters;
    parameters.insert_or_assign("Trigger", name);
    parameters.insert_or_assign("Coins", std::to_string(balances.coins));
    parameters.insert_or_assign("Chips", std::to_string(balances.chips));
    parameters.insert_or_assign("Tokens", Joined(balances.tokens));
    parameters.insert_or_assign("BotBlueprints", Joined(balances.botBlueprints));
    parameters.insert_or_assign("RoomBlueprints", Joined(balances.roomBlueprints));
    parameters.insert_or_assign("PowerupBlueprints", Joined(balances.powerupBlueprints));
    parameters.insert_or_assign("CraftingTokens", std::to_string(balances.craftingTokens));
    parameters.insert_or_assign("StoryProgress", std::to_string(balances.storyProgress));
    parameters.insert_or_assign("EnergyLeft",
                                std::to_string(balances.energy) + ";" + std::to_string(balances.maxEnergy));
    LogEvent(EventIDPlayerCurrencyState, parameters);
}

void PlayerCurrencySnapshotAnalytics::Reflect(Engine::TypeBuilder<PlayerCurrencySnapshotAnalytics>& t) {
    t.Name("PlayerCurrencySnapshotAnalytics").Implements<Economy::IPlayerCurrencySnapshotAnalytics>();
}

} // namespace Vellgate::Analytics
