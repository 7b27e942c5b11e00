#pragma once
// The services the badge kinds' rules read, each through the lazy provider
// the composition root gave InitializeType, resolved on first use and kept.
// A rule whose service is missing (no provider, or a provider that answers
// none) is off: Missing logs "Breadcrumb '<name>' cannot show: no <what>"
// once per badge and returns false, so a badge never throws every frame.

#include "engine/reflect/Provider.h"

#include <memory>
#include <string_view>

namespace Vellgate::Crew {
class ICharacterDataService;
class ICharactersSkinService;
class IRobotService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {
class Wallet;
}

namespace Vellgate::Hideout {
class RoomStore;
namespace Assignments {
class AssignmentService;
}
namespace Missions {
class MissionService;
}
namespace Services {
class WorkshopDataService;
}
} // namespace Vellgate::Hideout

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}

namespace Vellgate::UI::Menu::Breadcrumbs {

class BreadcrumbServices {
public:
    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService,
                               Engine::Provider<Crew::ICharactersSkinService> charactersSkinService,
                               Engine::Provider<Crew::IRobotService> robotService,
                               Engine::Provider<Hideout::Assignments::AssignmentService> assignmentService,
                               Engine::Provider<Hideout::RoomStore> roomStore,
                               Engine::Provider<Hideout::Missions::MissionService> missionService,
                               Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                               Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                               Engine::Provider<Hideout::Services::WorkshopDataService> workshopDataService);
    static void ResetTypeForTests();

    // Null when missing.
    static Crew::ICharacterDataService* characters();
    static Crew::ICharactersSkinService* skins();
    static Crew::IRobotService* robots();
    static Hideout::Assignments::AssignmentService* assignments();
    static Hideout::RoomStore* rooms();
    static Hideout::Missions::MissionService* missions();
    static Persistence::Save::ISaveGame* saveGame();
    static Economy::Wallet* wallet();
    static Online::IOnlineSettings<Online::SettingsData>* onlineSettings();
    static Hideout::Services::WorkshopDataService* workshop();

    // Logs the missing service once for this badge (reported keeps the
    // badge's flag); always false.
    static bool Missing(const BreadcrumbAsset& badge, bool& reported, std::string_view what);

    static void Reflect(Engine::TypeBuilder<BreadcrumbServices>& t);
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
