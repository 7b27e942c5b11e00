#pragma once
// One robot: its designer data (RobotParameters) joined with its saved
// level (a RobotState under its id in the save's robot record). Locked
// while it has no state; the first unlock stores level 1, each purchase
// one more level up to the table's maximum, a star every tenth level.
// Made only by the robot service, one per robot, for the life of the
// application; every change goes to the save's in-memory record and
// reaches the file at the save game's next write.
//
// Start-up repair (in the constructor): a saved level the table does not
// hold logs "The saved state for <id> is invalid"; a level below 1 then
// logs "Level <= 0. Resetting." and removes the state (the robot is locked
// again, and the map goes when it was the last entry); a level above the
// maximum is lowered to the maximum, so its powers can be read.
//
// Level-up: the price is built once per purchase, so the wallet's check
// and its spend see the same room level and the same items; it is refused
// while the robot is on an assignment, so a crew's power cannot change
// mid-mission. A purchase spends ("RobotData", "<id> Level <n>"), stores
// the level, logs a currency snapshot (RobotLeveledUp) and raises the
// service's leveled-up event.
//
// Services: the wallet, the assignment service, the robot room and the
// currency snapshots, shared by all robots, come through InitializeType;
// the room is asked at each price, the others on first use.
//
// Fails: a null save, parameters or event invoker is an ArgumentNullError
// for "save", "parameters" or "robotEventInvoker".

#include "crew/IRobotData.h"
#include "engine/reflect/Provider.h"

#include <memory>
#include <optional>

namespace Vellgate::Economy {
class IPlayerCurrencySnapshotAnalytics;
class IWallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class RobotRoom;
}
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
class IAssignment;
} // namespace Vellgate::Hideout::Assignments
namespace Vellgate::Persistence::Save {
class ISaveGame;
class RobotState;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::Crew {
class RobotEvolutionLevel;
}

namespace Vellgate::Crew::Robots {

class IRobotEventInvoker;
class RobotPresentation;

class RobotData final : public IRobotData {
public:
    static constexpr int AmountOfLevelsPerStar = 10;
    static constexpr int Evolution = 1;
    static constexpr const char* WalletSource = "RobotData";

    RobotData(const RobotParameters* parameters, Persistence::Save::ISaveGame* save,
              IRobotEventInvoker* robotEventInvoker);
    ~RobotData() override;
    RobotData(const RobotData&) = delete;
    RobotData& operator=(const RobotData&) = delete;

    const RobotParameters& parameters() const override { return *_parameters; }
    const std::string& id() const override;
    const std::string& assigneeId() const override { return id(); }
    // Null while the robot has no saved state.
    const Persistence::Save::RobotState* robotState() const;
    std::optional<int> robotLevel() const override;
    int level() const override;
    bool isUnlocked() const override;
    // Null when the robot is free.
    Hideout::Assignments::IAssignment* currentAssignment() const override;
    bool isAssignable() const override;
    int maxLevel() const override;
    // Null at the maximum level.
    const RobotEvolutionLevel* nextLevel() const;
    bool hasNextLevel() const override { return nextLevel() != nullptr; }
    int stars() const override { return level() / AmountOfLevelsPerStar; }
    int maxStars() const override { return maxLevel() / AmountOfLevelsPerStar; }
    bool giveStarNextLevel() const override { return (level() + 1) % AmountOfLevelsPerStar == 0; }
    int missionPowerProvided() const override;
    // The mission power of the current level (the row's hacking power is not read).
    int hackingPowerProvided() const override { return missionPowerProvided(); }
    const Abilities::EffectiveAbility* ability() const override;
    const Abilities::EffectiveAbility* nextAbility() const;
    const Hideout::ColorAffinity* colorAffinity() const override;
    bool canLevelUp() const override;
    std::optional<std::vector<Economy::CurrencyItem>> GetCostToLevelUp() const override;
    bool TryLevelUp(std::optional<std::vector<Economy::CurrencyItem>>& costToLevelUp) override;
    void Unlock() override;
    bool newlyUpgradeable() override;
    // Raises the newly-upgradeable flag on the change from not upgradeable
    // (or never checked) to upgradeable, clears it when the robot can no
    // longer be upgraded.
    void RefreshNewlyUpgradable();
    void WasSeen() override;
    // Its name, colour and menu model, built from the robot's preset on first request.
    UI::Presentation::IAssigneePresentation* presentation() const override;

    static void InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Hideout::Assignments::AssignmentService> assignments,
                               Engine::Provider<Hideout::RobotRoom> robotRoom,
                               Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots);
    static void ResetTypeForTests();

private:
    void StoreState(const Persistence::Save::RobotState& state);
    void RemoveState();
    bool UpgradeableNow() const { return isUnlocked() && canLevelUp(); }

    const RobotParameters* _parameters;
    Persistence::Save::ISaveGame* _save;
    IRobotEventInvoker* _robotEventInvoker;
    std::unique_ptr<RobotPresentation> _presentation;
    std::optional<bool> _canUpgrade;
    bool _newlyUpgradeable = false;
};

} // namespace Vellgate::Crew::Robots
