/*
 * Runs a mission that counts powerup pickups. The constructor sets the goal, the texts and the
 * spawn weight modifier, then asks the shared provider for the handler and subscribes to the
 * powerups that Matches accepts. Their events drive IncreaseProgress until End drops the
 * subscriptions. InitializeType has to run before a mission is created, because a mission made
 * without a handler gets no listeners and so no progress from pickups.
 */
#include "economy/PowerupMicroMission.h"

#include "economy/TimedAbstractMicroMission.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Console.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "localization/StringID.h"

#include <utility>

namespace Vellgate::Economy {

using Interactables::Powerup;
using Interactables::PowerupType;

namespace {

// The function-local static is built at the first call, so the provider is ready whatever the
// order in which other statics are set up.
Engine::Provider<Interactables::PowerupHandler>& HandlerProvider() {
    static Engine::Provider<Interactables::PowerupHandler> provider;
    return provider;
}

// One shared bit is enough: 5 and 4 share the bit 4 and give true, while 5 and 2 share none and
// give false.
bool Contains(PowerupType value, PowerupType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

// The order here is the order of the names in a combined text. The texts also go into the
// analytics id and the spawn weight modifier, so changing one changes those as well.
const std::pair<PowerupType, const char*> Names[] = {
    {PowerupType::CoinMagnet, "CoinMagnet"}, {PowerupType::CoinMultiplier, "CoinMultiplier"},
    {PowerupType::DoubleJump, "DoubleJump"}, {PowerupType::ScoreBoost, "ScoreBoost"},
    {PowerupType::DroneRide, "DroneRide"},   {PowerupType::SlowFall, "SlowFall"},
    {PowerupType::SpeedSuit, "SpeedSuit"},   {PowerupType::PowerGloves, "PowerGloves"},
    {PowerupType::Shield, "Shield"},         {PowerupType::MicroMission, "MicroMission"},
};

} // namespace

// Takes effect for missions created afterwards; running ones keep the subscriptions they already
// have.
void PowerupMicroMission::InitializeType(Engine::Provider<Interactables::PowerupHandler> powerUpHandlerProvider) {
    HandlerProvider() = std::move(powerUpHandlerProvider);
}

void PowerupMicroMission::ResetTypeForTests() { HandlerProvider() = nullptr; }

// None and All are answered before the loop, so All gives one word and not a list of flags. A
// value in which no flag of the table is set comes back as its number, so the text is not empty.
std::string PowerupMicroMission::PowerupTypeName(PowerupType type) {
    if (type == PowerupType::None) return "None";
    if (type == PowerupType::All) return "All";
    std::string name;
    for (const auto& [flag, text] : Names)
        if (Contains(type, flag)) name += (name.empty() ? "" : ", ") + std::string(text);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : name;
}

// Compares whole values, not single flags. A combination such as CoinMagnet with Shield therefore
// reaches the default case, and so do Shield and MicroMission on their own.
std::string PowerupMicroMission::PowerupNameKey(PowerupType type) {
    switch (type) {
    case PowerupType::CoinMagnet:
        return Localization::StringID::MicroMissionPowerupNameCoinMagnet;
    case PowerupType::CoinMultiplier:
        return Localization::StringID::MicroMissionPowerupNameCoinMultiplier;
    case PowerupType::DoubleJump:
        return Localization::StringID::MicroMissionPowerupNameDoubleJump;
    case PowerupType::ScoreBoost:
        return Localization::StringID::MicroMissionPowerupNameScoreBoost;
    case PowerupType::DroneRide:
        return Localization::StringID::MicroMissionPowerupNameDroneRide;
    case PowerupType::SlowFall:
        return Localization::StringID::MicroMissionPowerupNameSlowFall;
    case PowerupType::SpeedSuit:
        return Localization::StringID::MicroMissionPowerupNameSpeedSuit;
    case PowerupType::PowerGloves:
        return Localization::StringID::MicroMissionPowerupNamePowerGlove;
    // All has its own case so that the general text is chosen without the warning below.
    case PowerupType::All:
        return Localization::StringID::MicroMissionPowerupNameDefault;
    default:
        Engine::Console::LogWarning("No case found for powerup: " + PowerupTypeName(type) +
                                    ", defaulting to 'collect X powerups'");
        return Localization::StringID::MicroMissionPowerupNameDefault;
    }
}

// Goes by the object's class: the first cast that succeeds decides, and the answer is whether that
// class's flag is in the type. A new powerup class needs its own test here, or it ends at the
// final false.
bool PowerupMicroMission::Matches(const Powerup& powerup, PowerupType type) {
    if (dynamic_cast<const Interactables::CoinMagnetPowerup*>(&powerup)) return Contains(type, PowerupType::CoinMagnet);
    if (dynamic_cast<const Interactables::CoinMultiplierPowerup*>(&powerup))
        return Contains(type, PowerupType::CoinMultiplier);
    if (dynamic_cast<const Interactables::DoubleJumpPowerup*>(&powerup)) return Contains(type, PowerupType::DoubleJump);
    if (dynamic_cast<const Interactables::ScoreBoostPowerup*>(&powerup)) return Contains(type, PowerupType::ScoreBoost);
    if (dynamic_cast<const Interactables::DroneRidePowerup*>(&powerup)) return Contains(type, PowerupType::DroneRide);
    if (dynamic_cast<const Interactables::ShieldPowerup*>(&powerup)) return Contains(type, PowerupType::Shield);
    if (dynamic_cast<const Interactables::PowerGlovesPowerup*>(&powerup))
        return Contains(type, PowerupType::PowerGloves);
    if (dynamic_cast<const Interactables::SlowFallPowerup*>(&powerup)) return Contains(type, PowerupType::SlowFall);
    if (dynamic_cast<const Interactables::SpeedSuitPowerup*>(&powerup)) return Contains(type, PowerupType::SpeedSuit);
    return false;
}

PowerupMicroMission::PowerupMicroMission(int count, int budget, const BudgetedLootTable* lootTable,
                                         PowerupType powerupType, float powerupSpawnWeightMultiplier)
    : AbstractMicroMission(budget, lootTable), _powerupType(powerupType) {
    _goal = static_cast<float>(count);
    _progress = 0.0f;
    _state = MissionState::Started;
    // The localized template takes the count as its first argument and the localized powerup name
    // as its second.
    _objective =
        Engine::Format(TimedAbstractMicroMission::LocalizedText(Localization::StringID::MicroMissionPickUpPowerups),
                       count, TimedAbstractMicroMission::LocalizedText(PowerupNameKey(powerupType)));
    _powerupWeightMultiplier = PowerupWeightModifier{PowerupTypeName(powerupType), powerupSpawnWeightMultiplier};
    // An unset provider and a provider that returns null are treated alike: the mission is still
    // Started with its goal and texts, but nothing is subscribed.
    const std::shared_ptr<Interactables::PowerupHandler> handler = HandlerProvider() ? HandlerProvider()() : nullptr;
    if (!handler) return;
    for (Powerup* powerup : handler->powerups()) {
        if (!Matches(*powerup, powerupType)) continue;
        // The callbacks capture this, so the subscriptions are kept in the mission itself and must
        // not outlive it.
        _subscriptions.push_back(powerup->stateChanged().Subscribe(
            [this](Powerup&, Powerup::State, Powerup::State oldState, Interactables::PowerupOrigin origin) {
                // Testing the old state counts the start once; later changes between other states
                // of the same run add nothing.
                if (oldState == Powerup::State::Inactive && origin == Interactables::PowerupOrigin::Pickup)
                    IncreaseProgress(1);
            }));
        _subscriptions.push_back(powerup->restarted().Subscribe([this](Powerup&, Interactables::PowerupOrigin origin) {
            if (origin == Interactables::PowerupOrigin::Pickup) IncreaseProgress(1);
        }));
    }
}

// The type part comes from PowerupTypeName, so a combined type puts its comma-separated names into
// the id.
std::string PowerupMicroMission::GetAnalyticsId() const {
    return Engine::Format("PowerupMissions_{0}_{1}_{2}", PowerupTypeName(_powerupType), _goal, budget());
}

void PowerupMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    // The listeners go before the base class ends the mission, so a pickup event raised during or
    // after the ending does not reach IncreaseProgress.
    _subscriptions.clear();
    AbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
