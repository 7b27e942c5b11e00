#pragma once
// What the robot screen shows: the unlocked robots' cards (their models
// stand still), the selected robot's model standing in the room, its title
// and level, stars, ability, mission power and the level-up offer. A robot
// its room caps (no next level, fewer stars than its maximum) shows the
// room-upgrade panel with the stars of the room level it needs instead of
// the offer. Reselecting the robot shown keeps its model. A plain object
// owned by the robot screen, made when the screen loads.
//
// MissionBanner: the base of a mission type's banner in the mission
// popups; Init and Terminate do nothing here.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/AssigneeUIAppearanceState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IRobotAnalytics;
}
namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Crew {
class IAssigneeStats;
}
namespace Vellgate::Crew::Robots {
class RobotData;
}
namespace Vellgate::Economy {
class IWallet;
class PurchaseHandler;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class RobotRoom;
class RoomEffectsStateKey;
} // namespace Vellgate::Hideout
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class IUISound;
class IUISystem;
class Widget;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class AbilityElement;
class AssigneeSelectionCardsPanel;
class AssigneeStarDisplay;
class LevelUpElementAssignee;
class PowerElement;
class TitleWithLevelElement;
class UIAnimatable;
class UpgradeRoomToLevelUpRobotPanel;

class RobotPresentationModule {
public:
    struct Payload {
        AssigneeSelectionCardsPanel* selectionCardPanel = nullptr;
        Core::Widget* inputBlocker = nullptr;
        UpgradeRoomToLevelUpRobotPanel* upgradeToLevelUpPanel = nullptr;
        Hideout::RoomEffectsStateKey* levelUpEffectsKey = nullptr;
        std::string levelUpAudioDefinition;
        TitleWithLevelElement* _titleWithLevelElement = nullptr;
        AssigneeStarDisplay* starsDisplay = nullptr;
        LevelUpElementAssignee* levelUpElement = nullptr;
        PowerElement* powerElement = nullptr;
        AbilityElement* abilityElement = nullptr;

        // Points a template copy's parts at the copy's own.
        void Remap(const Engine::CloneMap& map);
        static void Reflect(Engine::TypeBuilder<Payload>& t);
    };

    struct Services {
        const Localization::IStrings* strings = nullptr;
        Core::IUISystem* uiSystem = nullptr;
        Economy::IWallet* wallet = nullptr;
        Analytics::IRobotAnalytics* robotAnalytics = nullptr;
    };

    explicit RobotPresentationModule(Payload payload, Services services);
    ~RobotPresentationModule();
    RobotPresentationModule(const RobotPresentationModule&) = delete;
    RobotPresentationModule& operator=(const RobotPresentationModule&) = delete;

    Engine::Transform* robotAnchor = nullptr;

    void SetActive(bool enabled, std::vector<Crew::Robots::RobotData*> unlockedRobots);
    void SelectFirst(bool skipAnimation);
    void UpdateVisuals(bool refreshAll);
    void Unload();
    // Bound to the level-up element.
    void TryLevelUpRobot();

    UIAnimatable* robotInstance() const { return _robotInstance; }
    Crew::Robots::RobotData* selectedRobotData() const { return _selectedRobotData; }
    AssigneeUIAppearanceState appearanceState() const { return _appearanceState; }
    const Payload& payload() const { return _payload; }
    // The room level (1-based) whose stars let the robot gain one more, 0
    // when none does.
    int RoomLevelNeededForNextStar(const Crew::Robots::RobotData& robot) const;

    void SetSoundForTests(std::unique_ptr<Core::IUISound> levelUp);

    static void InitializeType(Engine::Provider<Economy::PurchaseHandler> purchaseHandler,
                               Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank,
                               Engine::Provider<Hideout::RobotRoom> robotRoom);
    static void ResetTypeForTests();

private:
    void OnAssigneeSelected(Crew::IAssigneeStats& stats);
    void CreateModel(Crew::Robots::RobotData* robot);
    void SetAppearance(AssigneeUIAppearanceState state);
    void ShowAbility(const Crew::Robots::RobotData& robot);
    void LevelUpReaction(bool newStar);

    Payload _payload;
    Services _services;
    Hideout::RobotRoom* _robotRoom = nullptr;
    Crew::Robots::RobotData* _selectedRobotData = nullptr;
    Crew::Robots::RobotData* _lastSelectedRobotData = nullptr;
    UIAnimatable* _robotInstance = nullptr;
    AssigneeUIAppearanceState _appearanceState = AssigneeUIAppearanceState::Normal;
    std::vector<Crew::Robots::RobotData*> _unlockedRobots;
    std::unique_ptr<Core::IUISound> _levelUpAudioInstance;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
    Engine::Subscription _assigneeSelected;
};

class MissionBanner : public Engine::Behaviour {
public:
    virtual void Init() {}
    virtual void Terminate() {}

    static void Reflect(Engine::TypeBuilder<MissionBanner>& t);
};

} // namespace Vellgate::UI::Presentation
