/*
 * Holds one process-wide set of service slots and hands out raw pointers from them. InitializeType
 * stores the providers without calling them; the first accessor call asks the provider, and later
 * calls reuse its answer. An accessor called before InitializeType returns null, which a badge
 * rule can pass on to Missing to log the reason and get its false result.
 */
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"

#include "core/logging/Log.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/IRobotService.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/RoomStore.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionService.h"
#include "hideout/services/WorkshopDataService.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <string>

namespace Vellgate::UI::Menu::Breadcrumbs {

namespace {
// A provider and the service it answered first.
template <class T>
struct Slot {
    // Empty until Set is called; an empty provider makes Get return null.
    Engine::Provider<T> provider;
    // Shares ownership, so the service stays alive at least as long as the slot keeps it.
    std::shared_ptr<T> service;
    T* Get() {
        // Only a non-null answer is kept. If the provider answers null on the first call and a
        // service on the second, the second call stores it and the third no longer asks.
        if (!service && provider) service = provider();
        return service.get();
    }
    void Set(Engine::Provider<T> p) {
        provider = std::move(p);
        // Drops the answer of the previous provider; otherwise Get would go on returning the old
        // service after a new InitializeType.
        service.reset();
    }
};

// One slot for each service. A new service needs a slot here, a parameter and a Set call in
// InitializeType, and an accessor.
struct Slots {
    Slot<Crew::ICharacterDataService> characters;
    Slot<Crew::ICharactersSkinService> skins;
    Slot<Crew::IRobotService> robots;
    Slot<Hideout::Assignments::AssignmentService> assignments;
    Slot<Hideout::RoomStore> rooms;
    Slot<Hideout::Missions::MissionService> missions;
    Slot<Persistence::Save::ISaveGame> saveGame;
    Slot<Economy::Wallet> wallet;
    Slot<Online::IOnlineSettings<Online::SettingsData>> onlineSettings;
    Slot<Hideout::Services::WorkshopDataService> workshop;
};

// Created on first use and shared by every caller, so the accessors work at any point of start-up,
// if only to return null.
Slots& Services() {
    static Slots slots;
    return slots;
}

// The static keeps the log alive for the returned reference and creates it only when the first
// missing service is reported.
Vellgate::Core::Logging::Log& BadgeLog() {
    static std::shared_ptr<Vellgate::Core::Logging::Log> log = Vellgate::Core::Logging::Log::Create("Breadcrumb");
    return *log;
}
} // namespace

void BreadcrumbServices::InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService,
                                        Engine::Provider<Crew::ICharactersSkinService> charactersSkinService,
                                        Engine::Provider<Crew::IRobotService> robotService,
                                        Engine::Provider<Hideout::Assignments::AssignmentService> assignmentService,
                                        Engine::Provider<Hideout::RoomStore> roomStore,
                                        Engine::Provider<Hideout::Missions::MissionService> missionService,
                                        Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                                        Engine::Provider<Economy::Wallet> wallet,
                                        Engine::Provider<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                                        Engine::Provider<Hideout::Services::WorkshopDataService> workshopDataService) {
    // May be called again: each Set replaces the provider and clears the kept service, so pointers
    // obtained earlier should not be used after it.
    Slots& s = Services();
    s.characters.Set(std::move(characterDataService));
    s.skins.Set(std::move(charactersSkinService));
    s.robots.Set(std::move(robotService));
    s.assignments.Set(std::move(assignmentService));
    s.rooms.Set(std::move(roomStore));
    s.missions.Set(std::move(missionService));
    s.saveGame.Set(std::move(saveGame));
    s.wallet.Set(std::move(wallet));
    s.onlineSettings.Set(std::move(onlineSettings));
    s.workshop.Set(std::move(workshopDataService));
}

// Assigning fresh slots clears the providers as well as the kept services, so the accessors return
// null until the next InitializeType.
void BreadcrumbServices::ResetTypeForTests() { Services() = Slots{}; }

// This and the accessors below lend a pointer that the slot owns; fetch it again for each use
// instead of storing it.
Crew::ICharacterDataService* BreadcrumbServices::characters() { return Services().characters.Get(); }
Crew::ICharactersSkinService* BreadcrumbServices::skins() { return Services().skins.Get(); }
Crew::IRobotService* BreadcrumbServices::robots() { return Services().robots.Get(); }
Hideout::Assignments::AssignmentService* BreadcrumbServices::assignments() { return Services().assignments.Get(); }
Hideout::RoomStore* BreadcrumbServices::rooms() { return Services().rooms.Get(); }
Hideout::Missions::MissionService* BreadcrumbServices::missions() { return Services().missions.Get(); }
Persistence::Save::ISaveGame* BreadcrumbServices::saveGame() { return Services().saveGame.Get(); }
Economy::Wallet* BreadcrumbServices::wallet() { return Services().wallet.Get(); }
Online::IOnlineSettings<Online::SettingsData>* BreadcrumbServices::onlineSettings() {
    return Services().onlineSettings.Get();
}

Hideout::Services::WorkshopDataService* BreadcrumbServices::workshop() { return Services().workshop.Get(); }

// The flag belongs to the caller and is never cleared here. A rule that calls this on 60 frames
// with the same flag logs on the first and only returns false on the other 59. A badge that shares
// one flag between several services reports only the first one missing.
bool BreadcrumbServices::Missing(const BreadcrumbAsset& badge, bool& reported, std::string_view what) {
    if (!reported) {
        reported = true;
        // The view is copied into a string because it is being joined to one with +.
        BadgeLog().Error("Breadcrumb '" + badge.name() + "' cannot show: no " + std::string(what));
    }
    return false;
}

void BreadcrumbServices::Reflect(Engine::TypeBuilder<BreadcrumbServices>& t) {
    // Exposes InitializeType by name to the reflection system; its signature is part of what is
    // registered, so changing the parameters affects whoever calls it by that name.
    t.Name("BreadcrumbServices").Method("InitializeType", &BreadcrumbServices::InitializeType);
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
