/*
 * Connects HUD widgets to game services by filling class-wide source callbacks, so the widgets
 * need not know the service container. Wire builds small lookups first, then composes them into
 * the sources of the powerup column, the bonus status, the XP counter and the banner, and hands
 * each set over through InitializeType. Nothing is read from a service during wiring; each
 * callback does its reading when a widget calls it. A service or run that is absent at that moment
 * gives a neutral answer such as null, zero, false or an empty list.
 */
#include "app/root/HudWidgetsBinding.h"

#include "app/root/Service.h"
#include "core/injection/Resolver.h"
#include "crew/IBonusEffectService.h"
#include "economy/AreaData.h"
#include "economy/AreaStore.h"
#include "economy/UnlockableLootParameters.h"
#include "engine/assets/Resources.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "interactables/MicroMissionPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "liveops/progression/ISeasonPassService.h"
#include "localization/StringIDKey.h"
#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IRunData.h"
#include "run/IRunProvider.h"
#include "run/Run.h"
#include "run/level/IGameTime.h"
#include "run/level/TutorialLevel.h"
#include "ui/run/InGameNotificationUI.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/IngameScoreBonusEffectStatus.h"
#include "ui/run/XpCounter.h"

namespace Vellgate::App::Root {

namespace {

using Banner = UI::Run::InGameNotificationUI;

// The bound service when asked, or none while its subsystem binds none.
template <class T>
Engine::Provider<T> Lookup(Core::Injection::Resolver& r) {
    // The binding is checked once, while wiring, so bindings have to be in place before Wire runs;
    // one added later keeps answering none. Neither lambda captures the resolver.
    if (!r.HasBinding<T>()) return [] { return std::shared_ptr<T>(); };
    return [] { return Service::Get<T>(); };
}

// Converts a store entry into the banner's own form. The name crosses as its string key, so no
// text is translated here.
Banner::Area AreaOf(const Economy::AreaData& data) {
    Banner::Area area;
    area.world = data.world();
    area.zone = data.zone();
    area.nameKey = data.nameKey().key();
    area.sprite = data.sprite();
    area.iconTransform = data.iconTransform();
    return area;
}

} // namespace

void HudWidgetsBinding::Wire(Core::Injection::Resolver& r) {
    const Engine::Provider<Run::IRunProvider> runs = Lookup<Run::IRunProvider>(r);
    // The provider is held only for the length of the call, and the run comes back as a raw
    // pointer: use it at once and ask again next time, since the current run changes.
    const auto currentRun = [runs]() -> Run::Run* {
        std::shared_ptr<Run::IRunProvider> provider = runs();
        return provider ? provider->GetCurrentRun() : nullptr;
    };
    // Extends the chain by one step: a missing provider, run or run data all end in the same null.
    const auto runData = [currentRun]() -> Run::IRunData* {
        Run::Run* run = currentRun();
        return run ? run->runData() : nullptr;
    };

    UI::Run::IngamePowerupUI::Sources column;
    const Engine::Provider<Interactables::PowerupHandler> handlers = Lookup<Interactables::PowerupHandler>(r);
    // The list answers empty rather than null without a handler, so the column can loop over it
    // unchecked; the two single powerups below answer null instead.
    column.powerups = [handlers] {
        std::shared_ptr<Interactables::PowerupHandler> handler = handlers();
        return handler ? handler->powerups() : std::vector<Interactables::Powerup*>{};
    };
    column.microMissionPowerup = [handlers]() -> const Interactables::Powerup* {
        std::shared_ptr<Interactables::PowerupHandler> handler = handlers();
        return handler ? handler->microMissionPowerup() : nullptr;
    };
    column.scoreBoostPowerup = [handlers]() -> const Interactables::Powerup* {
        std::shared_ptr<Interactables::PowerupHandler> handler = handlers();
        return handler ? handler->scoreBoostPowerup() : nullptr;
    };
    const Engine::Provider<Hideout::Upgrades::UpgradeHandler> upgrades = Lookup<Hideout::Upgrades::UpgradeHandler>(r);
    column.scoreBoostUpgrade = [upgrades]() -> const Hideout::Upgrades::Upgrade* {
        std::shared_ptr<Hideout::Upgrades::UpgradeHandler> handler = upgrades();
        // Null has two causes here: no upgrade handler, or a handler whose score boost upgrade is
        // not set.
        return handler ? handler->scoreBoostPower.get() : nullptr;
    };
    UI::Run::IngamePowerupUI::InitializeType(std::move(column));
    UI::Run::IngameScoreBonusEffectStatus::InitializeType(Lookup<Crew::IBonusEffectService>(r));
    // The second source hands out the address of the run's total rather than a copy, so the
    // counter reads the live value; it is null while there is no run data.
    UI::Run::XpCounter::InitializeType(Lookup<LiveOps::Progression::ISeasonPassService>(r),
                                       [runData]() -> const UI::Run::XpCounter::TotalXp* {
                                           Run::IRunData* data = runData();
                                           return data ? &data->totalXp() : nullptr;
                                       });

    Banner::Sources sources;
    sources.area = [](Level::LevelWorld world, Level::LevelZone zone) -> std::optional<Banner::Area> {
        // The area store is an asset loaded by path, not a bound service, so it does not go
        // through Lookup. The local pointer keeps the store in hand while AreaOf reads the entry.
        const std::shared_ptr<Economy::AreaStore> store =
            Engine::Resources::Load<Economy::AreaStore>("Economy/AreaStore");
        const Economy::AreaData* data = store ? store->GetAreaData(world, zone) : nullptr;
        if (!data) return std::nullopt;
        return AreaOf(*data);
    };
    // The same conversion as above, for area data the banner already has, so both routes yield the
    // same fields.
    sources.readArea = &AreaOf;
    const Engine::Provider<Persistence::Save::ISaveGame> saves = Lookup<Persistence::Save::ISaveGame>(r);
    // Without a save the visit queries answer false, so every area counts as new, and the visit
    // below is dropped without an error.
    sources.hasVisitedWorld = [saves](Level::LevelWorld world) {
        std::shared_ptr<Persistence::Save::ISaveGame> save = saves();
        return save && save->area().HasVisitedWorld(world);
    };
    sources.hasVisited = [saves](Level::LevelWorld world, Level::LevelZone zone) {
        std::shared_ptr<Persistence::Save::ISaveGame> save = saves();
        return save && save->area().HasVisited(world, zone);
    };
    sources.visit = [saves](Level::LevelWorld world, Level::LevelZone zone) {
        if (std::shared_ptr<Persistence::Save::ISaveGame> save = saves()) save->area().Visit(world, zone);
    };
    // Counts from the save's statistics, keyed by powerup name; the current run's own counts come
    // separately from runPickupCounts.
    sources.savedPickups = [saves](const std::string& powerup) {
        std::shared_ptr<Persistence::Save::ISaveGame> save = saves();
        return save ? save->stats().GetPowerupsPickedUp(powerup) : 0;
    };
    sources.powerupBanner = [](const Interactables::Powerup& powerup) -> std::optional<Banner::ShowData> {
        // The cast also covers a powerup with no unlock loot, since casting a null pointer gives
        // null; that case and loot of another kind both yield no banner data.
        const auto* loot = dynamic_cast<const Economy::UnlockableLootParameters*>(powerup.unlockLoot());
        if (!loot) return std::nullopt;
        return Banner::ShowData{loot->GetName(false), loot->icon(), loot->notificationIconSetup()};
    };
    const Engine::Provider<Run::Level::IGameTime> gameTimes = Lookup<Run::Level::IGameTime>(r);
    // Does nothing while no game time is available, so the caller cannot tell from the call
    // whether the modifier took effect.
    sources.addTimeModifier = [gameTimes](float start, float target, float duration,
                                          const Engine::AnimationCurve& curve) {
        if (std::shared_ptr<Run::Level::IGameTime> time = gameTimes())
            time->AddTimeModifier(start, target, duration, curve);
    };
    sources.isTutorialRun = [currentRun] {
        Run::Run* run = currentRun();
        // The level's class decides, not a flag. A run whose level is still null casts to null and
        // counts as no tutorial.
        return run && dynamic_cast<Run::Level::TutorialLevel*>(run->level());
    };
    // Points at the run's own map instead of copying it, and null keeps "no run data" distinct
    // from an empty map.
    sources.runPickupCounts = [runData]() -> const Engine::OrderedMap<std::string, int>* {
        Run::IRunData* data = runData();
        return data ? &data->powerupPickupCount() : nullptr;
    };
    // Comes last because the sources are moved from here; a callback assigned after this line
    // would never reach the banner.
    Banner::InitializeType(std::move(sources));
}

} // namespace Vellgate::App::Root
