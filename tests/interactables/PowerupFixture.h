/*
 * Real powerups and a real PowerupHandler are built over inputs that a test can set through public
 * fields. The fixture fills the shared data first, then creates powerups that point into it, and
 * last passes both to the handler. The duration powerups share one infinite service and one bonus
 * service, so a change to either reaches them together. The error capture is separate: a test
 * creates one just before the calls whose logged errors it wants to count.
 */
#pragma once
// The ten powerups with settable infinite periods, tier durations and
// bonus effects, a handler over them, and a capture of error logs.

#include "BonusEffectSizes.h"
#include "ScriptedPowerupRun.h"
#include "TestUpgrades.h"
#include "core/logging/Log.h"
#include "crew/BonusEffectService.h"
#include "engine/loop/Console.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/MicroMissionPowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupData.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {

// Infinite time comes from the secondsLeft map alone. The activate and deactivate calls do
// nothing, so a powerup under test cannot change what the service answers; only a write to the map
// can.
class FixedInfinitePowerups final : public Interactables::IInfinitePowerupService {
public:
    // Stays empty even when secondsLeft has entries, so code that lists the active names finds
    // none and has to ask by name.
    std::vector<std::string> activeInfinitePowerups() override { return {}; }
    Engine::EventView<const std::string&> onActivateInfiniteDuration() override { return activated.view(); }
    void ActivateInfiniteDuration(const std::string&, Engine::TimeSpan) override {}
    void DeactivateInfiniteDuration(const std::string&) override {}
    // A name with no entry reads as zero seconds. The match is exact, so a key must be spelled as
    // the caller passes it: with secondsLeft["shieldpowerup"] = 100.0, only that lower-case name
    // gets 100 seconds.
    Engine::TimeSpan GetTimeLeft(const std::string& name) const override {
        auto it = secondsLeft.find(name);
        return Engine::TimeSpan::FromSeconds(it == secondsLeft.end() ? 0.0 : it->second);
    }
    std::map<std::string, double> secondsLeft;
    // Nothing in this class raises it; a test that needs the activation event has to raise it
    // itself.
    Engine::Event<const std::string&> activated;
};

// Error lines logged while it lives, by tag.
class ErrorCapture {
public:
    // The callback captures this, so a capture has to stay where it was built and must not be
    // copied or moved.
    ErrorCapture()
        : _subscription(Core::Logging::Log::messageLogged().Subscribe(
              [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                  // The message arrives as a view, so it is copied into a string that remains
                  // valid after the logging call returns.
                  if (level == Core::Logging::LogLevel::Error) errors.emplace_back(tag, std::string(message));
              })) {
        Engine::Console::setEcho(false);
    }
    std::vector<std::pair<std::string, std::string>> errors;

private:
    // Declared after errors so that the list exists before the callback can run, and is destroyed
    // only after the subscription.
    Engine::Subscription _subscription;
};

// Pausing matrix cells (influencer row, influenced column) by reference row.
inline Interactables::PowerupInfluenceMatrix Matrix(const std::vector<std::pair<int, int>>& cells, int rows = 10,
                                                    int columns = 10) {
    Interactables::PowerupInfluenceMatrix matrix;
    matrix._powerupInfluences.resize(static_cast<std::size_t>(rows));
    // Zero in a fresh cell means no influence, so an empty list of cells gives a matrix in which
    // nothing affects anything.
    for (auto& row : matrix._powerupInfluences)
        row._powerupInfluences.assign(static_cast<std::size_t>(columns), 0);
    // The pair {0, 3} sets row 0, column 3, so the magnet influences the drone ride. Indices are
    // not checked and must be below rows and columns; a repeated pair just writes 1 again.
    for (auto [i, j] : cells)
        matrix._powerupInfluences[static_cast<std::size_t>(i)]._powerupInfluences[static_cast<std::size_t>(j)] = 1;
    return matrix;
}

// Member order matters here: effects is built from bonus and so follows it, and handler comes last
// so that it is destroyed before the set and the data it was given.
struct PowerupFixture {
    // Reference rows: 0 magnet, 2 double jump, 3 drone ride, 5 score boost.
    explicit PowerupFixture(std::vector<std::pair<int, int>> pausing = {}) {
        data->_powerupPausingMatrix = Matrix(pausing);
        data->_powerupBlockSpawningMatrix = Matrix({});
        data->Initialize("PowerupData");
        auto upgrade = [this] { return TestSupport::MakeUpgrade(tiers); };
        // The powerup receives a plain pointer into data and does not own it, so data has to
        // outlive the powerups in set.
        set.coinMagnet = std::make_shared<Interactables::CoinMagnetPowerup>(upgrade(), nullptr, &data->coinMagnet(),
                                                                            infinite, bonus);
        set.coinMultiplier = std::make_shared<Interactables::CoinMultiplierPowerup>(
            upgrade(), nullptr, &data->coinMultiplier(), infinite, bonus);
        set.scoreBoost = std::make_shared<Interactables::ScoreBoostPowerup>(upgrade(), nullptr, &data->scoreBoost(),
                                                                            infinite, bonus);
        set.doubleJump = std::make_shared<Interactables::DoubleJumpPowerup>(upgrade(), nullptr, &data->doubleJump(),
                                                                            infinite, bonus);
        set.shield =
            std::make_shared<Interactables::ShieldPowerup>(upgrade(), nullptr, &data->shield(), infinite, bonus);
        set.droneRide =
            std::make_shared<Interactables::DroneRidePowerup>(upgrade(), nullptr, &data->droneRide(), infinite, bonus);
        set.slowFall =
            std::make_shared<Interactables::SlowFallPowerup>(upgrade(), nullptr, &data->slowFall(), infinite, bonus);
        set.speedSuit =
            std::make_shared<Interactables::SpeedSuitPowerup>(upgrade(), nullptr, &data->speedSuit(), infinite, bonus);
        set.powerGloves = std::make_shared<Interactables::PowerGlovesPowerup>(upgrade(), nullptr, &data->powerGloves(),
                                                                              infinite, bonus);
        // Takes neither an upgrade nor data, but does get missionRun, through which a test can
        // lock or unlock its spawning.
        set.microMission = std::make_shared<Interactables::MicroMissionPowerup>(nullptr, nullptr, infinite, missionRun);
        // The set is passed without being moved from, so a test can go on reaching the same
        // powerups through it.
        handler = std::make_unique<Interactables::PowerupHandler>(set, data);
    }

    // One tier of 10 seconds, which is the full duration the tests expect after a start or
    // restart.
    std::vector<float> tiers{10.0f};
    // Micro missions unlocked, so the mission powerup may spawn.
    std::shared_ptr<ScriptedRun> missionRun = [] {
        auto run = std::make_shared<ScriptedRun>();
        run->microMissions = true;
        return run;
    }();
    std::shared_ptr<Interactables::PowerupData> data = std::make_shared<Interactables::PowerupData>();
    std::shared_ptr<FixedInfinitePowerups> infinite = std::make_shared<FixedInfinitePowerups>();
    std::shared_ptr<Crew::BonusEffectService> bonus = std::make_shared<Crew::BonusEffectService>();
    TestSupport::BonusEffectSizes effects{bonus};
    Interactables::PowerupHandler::Powerups set;
    std::unique_ptr<Interactables::PowerupHandler> handler;
};

} // namespace Vellgate::Tests
