/*
 * Registers factories for the run's powerups, the handler that groups them, and the reactions that
 * pickups trigger when touched. A factory body runs when its type is resolved, so a row may depend
 * on a row registered further down. The powerups take their tuning from the loading payload and,
 * where they have one, their duration upgrade from the workshop. Resolving the currency reaction
 * ties the parts together: it builds the run contexts, resolves the powerup reactions and fills
 * class-wide provider slots. Those providers hold their targets weakly, while the returned
 * reaction owns the targets and empties the InitializeType slots when it is released.
 */
#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/IHackBallChallengeAnalytics.h"
#include "app/build/BuildInformation.h"
#include "app/device/QualityService.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/BindingHelpers.h"
#include "app/states/AppLoadingStatePayload.h"
#include "core/injection/Resolver.h"
#include "crew/IBonusEffectPowerups.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "economy/IMicroMissions.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/IWallet.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/services/WorkshopDataService.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/AbstractPowerupSpawner.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePickupReaction.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/GetawayDronePickupReaction.h"
#include "interactables/HackBallMonitorTarget.h"
#include "interactables/HackBallPickupReaction.h"
#include "interactables/HackBallThrowTrigger.h"
#include "interactables/HammerPickup.h"
#include "interactables/IHackBallRunData.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IPowerupRun.h"
#include "interactables/KeycardPickupReaction.h"
#include "interactables/MicroMissionPickupReaction.h"
#include "interactables/MicroMissionPowerup.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/ObstacleCameraShake.h"
#include "interactables/ObstacleSound.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupData.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupPickupReaction.h"
#include "interactables/PowerupReferences.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPickupReaction.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/ShortenedPowerGlovesPickup.h"
#include "interactables/ShortenedSlowFallPickup.h"
#include "interactables/ShortenedSpeedSuitPickup.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedBoostPickupReaction.h"
#include "interactables/SpeedSuitPickup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "interactables/TokenPickupBlue.h"
#include "interactables/TokenPickupGreen.h"
#include "interactables/TokenPickupHelper.h"
#include "interactables/TokenPickupPack.h"
#include "interactables/TokenPickupPurple.h"
#include "interactables/TokenPickupRed.h"
#include "interactables/TokenPickupYellow.h"
#include "interactables/UnskippableDoubleJumpPickup.h"
#include "interactables/UnskippablePowerGlovePickup.h"
#include "interactables/UnskippableSlowFallPickup.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/CurrencySpawnerContext.h"
#include "run/IGameController.h"
#include "run/PickupRunContext.h"
#include "run/PowerupRunContext.h"
#include "run/PowerupSpawnerContext.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using namespace Interactables;

namespace {

// Fetches a service the container may lack. The binding is checked first and a missing one becomes
// a null pointer, so whatever receives the result must accept null. Services a factory cannot do
// without are taken as lambda parameters or through a plain Get instead.
template <class T>
std::shared_ptr<T> Optional(Resolver& r) {
    return r.HasBinding<T>() ? r.Get<T>() : nullptr;
}

using Hideout::Upgrades::UpgradeHandler;

// Each duration powerup lasts its workshop upgrade's current tier.
template <class TPowerup, class TRecord>
void BindDurationPowerup(Resolver& r, const TRecord& (PowerupData::*record)() const,
                         std::shared_ptr<Hideout::Upgrades::Upgrade> UpgradeHandler::*upgrade) {
    // The factory runs after this function has returned, so the two member pointers are captured
    // by value. The resolver is captured by reference and has to outlive the binding.
    r.ResultOf([&r, record, upgrade](std::shared_ptr<States::AppLoadingStatePayload> payload,
                                     std::shared_ptr<UpgradeHandler> upgrades) {
         // The payload may carry no powerup data. The powerup is still built then, with a null
         // record.
         const PowerupData* data = payload->powerupData;
         // The member pointers pick one upgrade and one record per kind. For row 119 this reads
         // upgrades->coinMagnetDuration and the address of data->coinMagnet(). The address is
         // taken from the returned reference, not from a copy, so the powerup data must stay alive
         // as long as the powerup does.
         return std::make_shared<TPowerup>((*upgrades).*upgrade, Optional<Economy::IUnlockService>(r),
                                           data ? &(data->*record)() : nullptr, Optional<IInfinitePowerupService>(r),
                                           Optional<Crew::IBonusEffectService>(r));
     }).ResolvesOwnType();
}

// The kinds that drive the run also get what they see of it; finish, if
// given, hands a kind what else it reaches.
template <class TPowerup, class TRecord>
void BindRunDrivingPowerup(Resolver& r, const TRecord& (PowerupData::*record)() const,
                           std::shared_ptr<Hideout::Upgrades::Upgrade> UpgradeHandler::*upgrade,
                           std::function<void(TPowerup&)> finish = {}) {
    // Here the run is a lambda parameter and so a required dependency, unlike the services fetched
    // through Optional. The finish callback is copied into the factory because it is used only
    // when the powerup is resolved.
    r.ResultOf([&r, record, upgrade, finish](std::shared_ptr<States::AppLoadingStatePayload> payload,
                                             std::shared_ptr<UpgradeHandler> upgrades,
                                             std::shared_ptr<IPowerupRun> run) {
         const PowerupData* data = payload->powerupData;
         // The constructor takes the same five leading arguments as the duration kinds, with the
         // run appended last. A powerup whose constructor needs anything else in between, as
         // ScoreBoostPowerup does, cannot use this helper and has its own factory.
         auto powerup = std::make_shared<TPowerup>(
             (*upgrades).*upgrade, Optional<Economy::IUnlockService>(r), data ? &(data->*record)() : nullptr,
             Optional<IInfinitePowerupService>(r), Optional<Crew::IBonusEffectService>(r), std::move(run));
         // An empty std::function tests false, and calling it would throw, so kinds registered
         // without a callback skip this step. The callback sees a fully constructed powerup before
         // the container hands it to anyone.
         if (finish) finish(*powerup);
         return powerup;
     }).ResolvesOwnType();
}

// Binds the reaction of one pickup class to the powerup it starts. Several pickup classes may name
// the same powerup: the normal, shortened and unskippable power glove pickups are three bindings
// that all ask for PowerGlovesPowerup.
template <class TPowerup, class TPickup>
void BindPowerupPickupReaction(Resolver& r) {
    r.ResultOf([&r](std::shared_ptr<TPowerup> powerup, std::shared_ptr<PowerupHandler> powerups) {
         // The result is converted to the interface before it is returned because ResolvesOwnType
         // binds the factory's return type. Returning the concrete reaction would leave lookups by
         // IInteractableObjectReaction<TPickup> without a binding.
         return std::shared_ptr<IInteractableObjectReaction<TPickup>>(
             std::make_shared<PowerupPickupReaction<TPowerup, TPickup>>(
                 std::move(powerup), Optional<Crew::IBonusEffectService>(r), std::move(powerups)));
     }).ResolvesOwnType();
}

// The drone, getaway and micro-mission reactions reach the run through the
// spawners' context, held weakly like the other class-wide providers.
std::function<IPowerupPickupContext*()> PickupContextOf(Resolver& r) {
    // Resolving the context here builds it if needed, together with the powerup handler it depends
    // on. Only a weak pointer is kept, so something else must own the context; the currency
    // reaction of row 132 does.
    const std::weak_ptr<Run::PowerupSpawnerContext> weak = r.Get<Run::PowerupSpawnerContext>();
    // The lock lasts only for this expression, so the returned raw pointer carries no ownership.
    // Callers should use it at once and ask again next time, and must expect null once the context
    // has been released.
    return [weak]() -> IPowerupPickupContext* { return weak.lock().get(); };
}

// The pickups' run context of the current container, made with the
// currency reaction (row 132); the speed-boost and hack-ball reactions
// reach it weakly.
std::weak_ptr<Run::PickupRunContext>& CurrentPickupRunContext() {
    // A static slot, because the run context is made inside the currency reaction's factory and is
    // not bound in the container. Being weak, the slot does not prolong the run's life, and it is
    // returned by reference so that row 132 can replace its content.
    static std::weak_ptr<Run::PickupRunContext> context;
    return context;
}

std::function<IPickupRunContext*()> PickupRunContextProvider() {
    // The init capture copies the weak pointer as it is when the provider is made. A provider
    // therefore stays tied to that run context even after the slot is reassigned, and one made
    // before row 132 has filled the slot would return null for good.
    return [weak = CurrentPickupRunContext()]() -> IPickupRunContext* { return weak.lock().get(); };
}

// A powerup pickup class reaches its reaction through a weak provider, so
// a pickup touched after its container is gone throws instead of reaching
// freed services.
template <class... TPickup>
auto SetPowerupPickupReactions(Resolver& r) {
    // This tuple holds the strong references. The providers set below keep weak pointers taken
    // from a second Get, so they work only if that Get returns the instance already held here;
    // otherwise the pointer would expire as soon as the temporary is gone.
    auto reactions = std::make_tuple(r.Get<IInteractableObjectReaction<TPickup>>()...);
    (TPickup::setReactionProvider(
         [weak = std::weak_ptr(r.Get<IInteractableObjectReaction<TPickup>>())] { return weak.lock(); }),
     ...);
    // The caller has to store the tuple for as long as the pickups should react. Dropping it would
    // leave the weak providers with nothing but the container's own references to rely on.
    return reactions;
}

// The pickup classes reach the bonus effects and the run through these
// lazy providers; the currency classes react through the one reaction.
template <class... TPickup>
void SetCurrencyReaction(const std::shared_ptr<CurrencyPickupReaction>& reaction) {
    // A strong capture would let the pickup classes' static state keep the reaction, and the
    // services it holds, alive after the container is gone.
    const std::weak_ptr<CurrencyPickupReaction> weak = reaction;
    (TPickup::setReactionProvider([weak] { return weak.lock(); }), ...);
}

// Empties the InitializeType slots that the currency reaction's factory fills, so a class given a
// provider there needs a matching line here. Classes with two providers need two empty arguments.
// The slots are cleared whatever they hold at that moment, so an old reaction must be released
// before the next container installs its providers. The reaction providers are not reset here;
// they hold weak pointers and yield null once their reaction is freed.
void ForgetProviders() {
    CoinPickup::InitializeType({}, {});
    TokenPickupHelper::InitializeType({});
    TokenPickupPack::InitializeType({});
    CoinPickupBag::InitializeType({});
    AbstractCurrencySpawner::InitializeType({});
    AbstractPowerupSpawner::InitializeType({});
    GetawayDronePickup::InitializeType({});
    HackBallPickup::InitializeType({}, {});
    HackBallMonitorTarget::InitializeType({});
    HackBallThrowTrigger::InitializeType({});
}

} // namespace

// Powerups and pickup reactions.
void BindingCatalogue::BindPowerupsAndPickups(Resolver& r, const BindingContext& context) {
    (void)context;
    // 119. CoinMagnetPowerup -> own type
    BindDurationPowerup<CoinMagnetPowerup>(r, &PowerupData::coinMagnet, &UpgradeHandler::coinMagnetDuration);
    // 120. CoinMultiplierPowerup -> own type
    BindDurationPowerup<CoinMultiplierPowerup>(r, &PowerupData::coinMultiplier,
                                               &UpgradeHandler::coinMultiplierDuration);
    // 121. ScoreBoostPowerup -> own type
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload, std::shared_ptr<UpgradeHandler> upgrades,
                    std::shared_ptr<IPowerupRun> run) {
         // ScoreBoostPowerup is bound by hand because it takes two workshop upgrades, one for
         // duration and one for power, and the power upgrade sits between the bonus effects and
         // the run in its constructor.
         const PowerupData* data = payload->powerupData;
         return std::make_shared<ScoreBoostPowerup>(
             upgrades->scoreBoostDuration, Optional<Economy::IUnlockService>(r), data ? &data->scoreBoost() : nullptr,
             Optional<IInfinitePowerupService>(r), Optional<Crew::IBonusEffectService>(r), upgrades->scoreBoostPower,
             std::move(run));
     }).ResolvesOwnType();
    // 122. DoubleJumpPowerup -> own type
    BindRunDrivingPowerup<DoubleJumpPowerup>(r, &PowerupData::doubleJump, &UpgradeHandler::doubleJumpDuration);
    // 123. ShieldPowerup -> own type
    BindRunDrivingPowerup<ShieldPowerup>(r, &PowerupData::shield, &UpgradeHandler::shieldDuration);
    // 124. DroneRidePowerup -> own type. Its hits shake the run camera the
    // way a landing obstacle does, through the moving obstacles' context
    // (none before the run's track is wired: no shake).
    BindRunDrivingPowerup<DroneRidePowerup>(
        r, &PowerupData::droneRide, &UpgradeHandler::droneRideDuration, [](DroneRidePowerup& ride) {
            // The shaker captures nothing and looks the obstacle context up on each shake. It
            // therefore follows whichever context is set at that moment and cannot hold on to one
            // from an earlier track.
            ride.setCameraShaker([](const ObstacleCameraShake& shake) {
                if (IMovingObstacleContext* obstacles = MovingObstacleServices::context())
                    obstacles->ShakeCamera(shake);
            });
        });
    // 125. SlowFallPowerup -> own type
    BindRunDrivingPowerup<SlowFallPowerup>(r, &PowerupData::slowFall, &UpgradeHandler::slowFallDuration);
    // 126. SpeedSuitPowerup -> own type
    BindRunDrivingPowerup<SpeedSuitPowerup>(r, &PowerupData::speedSuit, &UpgradeHandler::speedSuitDuration);
    // 127. PowerGlovesPowerup -> own type
    BindDurationPowerup<PowerGlovesPowerup>(r, &PowerupData::powerGloves, &UpgradeHandler::powerGlovesDuration);
    // 128. MicroMissionPowerup -> own type
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         const PowerupData* data = payload->powerupData;
         // This kind has no duration upgrade and no bonus effects, so neither helper fits. From
         // the data it needs only the unlock parameters, which are null when the payload has no
         // powerup data. The run is fetched with a plain Get because it is required.
         return std::make_shared<MicroMissionPowerup>(Optional<Economy::IUnlockService>(r),
                                                      data ? data->microMission().unlockableLootParameters() : nullptr,
                                                      Optional<IInfinitePowerupService>(r), r.Get<IPowerupRun>());
     }).ResolvesOwnType();
    // (added) PowerupRunContext -> IPowerupRun: the current run as the powerup kinds drive it.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         // Bound as IPowerupRun, the type the run-driving powerups ask for. The services in this
         // list may each be null when the container has no binding for them, and the currency data
         // is passed on just as the payload holds it.
         return std::shared_ptr<IPowerupRun>(std::make_shared<Run::PowerupRunContext>(Run::PowerupRunContext::Services{
             Optional<Run::IGameController>(r), Optional<Run::Level::IGameSpeedProvider>(r),
             Optional<Economy::IMicroMissions>(r), Optional<Analytics::IFeatureUnlockAnalytics>(r),
             payload->currencyData,
             [quality = std::weak_ptr<Device::QualityService>(Optional<Device::QualityService>(r))] {
                 // The quality setting is read each time the callback is called, so a change
                 // during the session is picked up. A missing or already released quality service
                 // counts as not high quality.
                 auto service = quality.lock();
                 return service && service->highQualityGraphics();
             }}));
     }).ResolvesOwnType();
    // 129. PowerupHandler -> own type
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         std::shared_ptr<const PowerupData> data;
         // Going through the binding, not the payload's raw pointer, is what runs Initialize on
         // the data, and it happens before the powerups are requested below. The check has to come
         // first because the PowerupData factory in row 130 throws when the payload has none; the
         // handler then gets null data.
         if (payload->powerupData) data = r.Get<PowerupData>();
         // Resolving the handler resolves the powerups of rows 119 to 128 as well. Anything that
         // depends on the handler can therefore count on them existing, but none of those powerups
         // may depend on the handler in turn, or resolution would go round in a circle.
         return std::make_shared<PowerupHandler>(
             PowerupHandler::Powerups{r.Get<CoinMagnetPowerup>(), r.Get<CoinMultiplierPowerup>(),
                                      r.Get<ScoreBoostPowerup>(), r.Get<DoubleJumpPowerup>(), r.Get<ShieldPowerup>(),
                                      r.Get<DroneRidePowerup>(), r.Get<SlowFallPowerup>(), r.Get<SpeedSuitPowerup>(),
                                      r.Get<PowerGlovesPowerup>(), r.Get<MicroMissionPowerup>()},
             std::move(data));
     }).ResolvesOwnType();
    //   And as the crew's powerup score bonuses find their powerup.
    r.ResultOf([](std::shared_ptr<PowerupHandler> powerups) {
         // The converted pointer shares ownership with the handler it came from, so the crew's
         // bonuses see the same powerups as the pickups, not a second set.
         return std::shared_ptr<Crew::IBonusEffectPowerups>(std::move(powerups));
     }).ResolvesOwnType();
    // 130. factory -> PowerupData: payload powerupData, after calling its Initialize().
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         // Users that can work without powerup data test the payload before resolving this type,
         // as rows 129 and 153 do. Resolving it without that test turns missing data into an
         // exception.
         if (!payload->powerupData) throw Engine::InvalidOperationError("The loading payload has no powerupData");
         // Initialize runs before the data is handed out, so whoever obtains it through the
         // container gets it initialised. Code that reads payload->powerupData directly does not
         // trigger this step.
         payload->powerupData->Initialize("PowerupData");
         return Bindings::Unowned(payload->powerupData);
     }).ResolvesOwnType();
    // 131. WorkshopDataService -> own type, resolved by the loading step (not on first use) so the first run's
    //   powerups already read the workshop's duration rule.
    r.ResultOf([&r](std::shared_ptr<Economy::IWallet> wallet, std::shared_ptr<UpgradeHandler> upgrades,
                    std::shared_ptr<Hideout::WorkshopRoom> room, std::shared_ptr<PowerupHandler> powerups) {
         // Only the unlock service may be missing. The handler is a required parameter, so
         // resolving this service early also builds the powerups.
         return std::make_shared<Hideout::Services::WorkshopDataService>(std::move(wallet), std::move(upgrades),
                                                                         std::move(room), std::move(powerups),
                                                                         Optional<Economy::IUnlockService>(r));
     }).ResolvesOwnType();
    // 132. CurrencyPickupReaction -> own type and all interfaces. Resolving it
    // binds the powerups and the flights to the run's start and end, and
    // hands the pickup classes and the currency spawners their providers.
    r.ResultOf([&r](std::shared_ptr<PowerupHandler> powerups, std::shared_ptr<States::AppLoadingStatePayload> payload) {
         // The run context is created here and is not bound, so this factory must keep it alive.
         // It ends up captured in the deleter of the returned pointer.
         auto run = std::make_shared<Run::PickupRunContext>(Optional<Run::IGameController>(r),
                                                            Optional<Crew::ICharacterDataService>(r),
                                                            Optional<Run::Level::IGameSpeedProvider>(r));
         auto bonus = Optional<Crew::IBonusEffectService>(r);
         auto reaction = std::make_shared<CurrencyPickupReaction>(powerups, run, bonus);
         // The reaction needs the run in its constructor and the run needs the reaction, so
         // neither can be complete from the start. The run is built first, the reaction second,
         // and this call closes the loop.
         run->Bind(powerups, reaction);
         // This must come before the powerup pickup reactions are resolved further down. The
         // hack-ball and speed-boost reactions copy this weak pointer when they are built, and
         // would otherwise keep an empty one.
         CurrentPickupRunContext() = run;
         // The class-wide providers outlive the container: they hold the
         // services weakly, so a pickup the next start-up's pools preload
         // never reaches this start-up's freed run.
         const std::weak_ptr<Crew::IBonusEffectService> weakBonus = bonus;
         const std::weak_ptr<Run::PickupRunContext> weakRun = run;
         CoinPickup::InitializeType([weakBonus] { return weakBonus.lock().get(); },
                                    [weakRun] { return weakRun.lock().get(); });
         TokenPickupHelper::InitializeType([weakBonus] { return weakBonus.lock().get(); });
         TokenPickupPack::InitializeType([weakRun] { return weakRun.lock().get(); });
         CoinPickupBag::InitializeType([weakRun] { return weakRun.lock().get(); });
         // The hack-ball pieces record into the hack-ball analytics' run record.
         const std::weak_ptr<Analytics::IHackBallChallengeAnalytics> weakHackBalls =
             Optional<Analytics::IHackBallChallengeAnalytics>(r);
         // The record is asked for on each call and not cached, so a record replaced by the
         // analytics is followed. The result is null when the analytics are not bound or have been
         // released. The pickup and the monitor receive copies of this one lambda and so use the
         // same source.
         const auto hackBallRunData = [weakHackBalls]() -> IHackBallRunData* {
             auto analytics = weakHackBalls.lock();
             return analytics ? analytics->hackBallRunData() : nullptr;
         };
         HackBallPickup::InitializeType([weakRun] { return weakRun.lock().get(); }, hackBallRunData);
         // One hack sound for every monitor: made from the audio definition of
         // the first monitor that needs it, then moved to each monitor it
         // plays for.
         auto hackAudio = std::make_shared<ObstacleSound>();
         // The monitor callback sits in a static slot, so it holds the sound weakly. The strong
         // pointer goes into the returned reaction's deleter, which ends the sound's life together
         // with the contexts.
         const std::weak_ptr<ObstacleSound> weakHackAudio = hackAudio;
         HackBallMonitorTarget::InitializeType(hackBallRunData, [weakHackAudio](HackBallMonitorTarget& monitor) {
             // Holding the locked pointer through the whole callback keeps the sound from being
             // freed between the calls below.
             std::shared_ptr<ObstacleSound> audio = weakHackAudio.lock();
             if (!audio) return;
             // Order matters here: the sound has to exist before it can follow anything, and it
             // follows this monitor before it plays. Otherwise a sound left at an earlier monitor
             // would start there.
             audio->Create(monitor.audioDefinition, monitor.transform());
             audio->Follow(monitor.transform());
             audio->Play();
         });
         HackBallThrowTrigger::InitializeType([weakRun] { return weakRun.lock().get(); });
         // These are the same ten classes as in the And list at the end of this binding. A new
         // currency pickup belongs in both: here so that touched pickups find the reaction, there
         // so that the container can resolve it by interface.
         SetCurrencyReaction<CoinPickup, FiveCoinPickup, TokenPickupRed, TokenPickupGreen, TokenPickupBlue,
                             TokenPickupYellow, TokenPickupPurple, TokenPickupPack, HammerPickup, CoinPickupBag>(
             reaction);
         // Like the run context, this one is not bound in the container and lives only through the
         // deleter below. Its services may be null, and it takes the currency data straight from
         // the payload.
         auto spawners = std::make_shared<Run::CurrencySpawnerContext>(Run::CurrencySpawnerContext::Services{
             Optional<Run::IGameController>(r), Optional<Crew::ICharacterDataService>(r),
             Optional<Run::Level::IGameSpeedProvider>(r), Optional<Run::Level::GameData>(r), payload->currencyData,
             Optional<Economy::Wallet>(r), Optional<Persistence::Save::ISaveGame>(r),
             Optional<LiveOps::Progression::IDroneDeliveryManager>(r)});
         const std::weak_ptr<Run::CurrencySpawnerContext> weakSpawners = spawners;
         AbstractCurrencySpawner::InitializeType([weakSpawners] { return weakSpawners.lock().get(); });
         // Resolves the reactions of rows 133 to 152 at once, and through them their powerups and
         // the spawner context. Those rows are registered after this one, which works because this
         // body runs only on resolution. A pickup class listed here without a binding of its own
         // would have no reaction to fetch.
         auto powerupPickups =
             SetPowerupPickupReactions<CoinMagnetPickup, CoinMultiplierPickup, ScoreBoostPickup, DoubleJumpPickup,
                                       SlowFallPickup, SpeedSuitPickup, PowerGlovesPickup, UnskippablePowerGlovePickup,
                                       UnskippableSlowFallPickup, UnskippableDoubleJumpPickup, ShieldPickup,
                                       ShortenedPowerGlovesPickup, ShortenedSlowFallPickup, ShortenedSpeedSuitPickup,
                                       DroneRidePickup, GetawayDronePickup, MicroMissionPickup, KeycardPickup,
                                       HackBallPickup, SpeedBoostPickup>(r);
         // Kept as a strong pointer for the deleter. The drone, getaway and micro-mission
         // reactions reach this context only weakly, through PickupContextOf.
         auto powerupSpawners = r.Get<Run::PowerupSpawnerContext>();
         const std::weak_ptr<Run::PowerupSpawnerContext> weakPowerupSpawners = powerupSpawners;
         AbstractPowerupSpawner::InitializeType(
             [weakPowerupSpawners]() -> IPowerupSpawnerContext* { return weakPowerupSpawners.lock().get(); });
         // The same object serves the spawners as IPowerupSpawnerContext and this pickup as
         // IPowerupPickupContext. The explicit return types make the lambdas convert the pointer
         // to the interface each class expects.
         GetawayDronePickup::InitializeType(
             [weakPowerupSpawners]() -> IPowerupPickupContext* { return weakPowerupSpawners.lock().get(); });
         // The contexts and the powerup pickups' reactions live as long as
         // the reaction that uses them.
         // When the last user lets go, the class-wide providers go too.
         return std::shared_ptr<CurrencyPickupReaction>(reaction.get(),
                                                        [reaction, run, spawners, powerupPickups, powerupSpawners,
                                                         hackAudio](CurrencyPickupReaction*) { ForgetProviders(); });
     })
        .ResolvesOwnType()
        .And<IInteractableObjectReaction<CoinPickup>>()
        .And<IInteractableObjectReaction<FiveCoinPickup>>()
        .And<IInteractableObjectReaction<TokenPickupRed>>()
        .And<IInteractableObjectReaction<TokenPickupGreen>>()
        .And<IInteractableObjectReaction<TokenPickupBlue>>()
        .And<IInteractableObjectReaction<TokenPickupYellow>>()
        .And<IInteractableObjectReaction<TokenPickupPurple>>()
        .And<IInteractableObjectReaction<TokenPickupPack>>()
        .And<IInteractableObjectReaction<HammerPickup>>()
        .And<IInteractableObjectReaction<CoinPickupBag>>();
    // 133. PowerupPickupReaction<CoinMagnetPowerup, CoinMagnetPickup> -> IInteractableObjectReaction<CoinMagnetPickup>
    BindPowerupPickupReaction<CoinMagnetPowerup, CoinMagnetPickup>(r);
    // 134. PowerupPickupReaction<CoinMultiplierPowerup, CoinMultiplierPickup> ->
    // IInteractableObjectReaction<CoinMultiplierPickup>
    BindPowerupPickupReaction<CoinMultiplierPowerup, CoinMultiplierPickup>(r);
    // 135. PowerupPickupReaction<ScoreBoostPowerup, ScoreBoostPickup> -> IInteractableObjectReaction<ScoreBoostPickup>
    BindPowerupPickupReaction<ScoreBoostPowerup, ScoreBoostPickup>(r);
    // 136. PowerupPickupReaction<DoubleJumpPowerup, DoubleJumpPickup> -> IInteractableObjectReaction<DoubleJumpPickup>
    BindPowerupPickupReaction<DoubleJumpPowerup, DoubleJumpPickup>(r);
    // 137. PowerupPickupReaction<SlowFallPowerup, SlowFallPickup> -> IInteractableObjectReaction<SlowFallPickup>
    BindPowerupPickupReaction<SlowFallPowerup, SlowFallPickup>(r);
    // 138. ShieldPickupReaction -> IInteractableObjectReaction<ShieldPickup>
    r.ResultOf([](std::shared_ptr<PowerupHandler> powerups) {
         // The shield reaction gets no ShieldPowerup of its own. It is given the handler, which
         // was built with that powerup among the others.
         return std::shared_ptr<IInteractableObjectReaction<ShieldPickup>>(
             std::make_shared<ShieldPickupReaction>(std::move(powerups)));
     }).ResolvesOwnType();
    // 139. DroneRidePickupReaction -> IInteractableObjectReaction<DroneRidePickup>
    r.ResultOf([&r](std::shared_ptr<DroneRidePowerup> droneRide) {
         // Making the provider resolves the spawner context while this reaction is being built.
         // That causes no cycle, because the context's factory asks for the handler and the data
         // but not for a pickup reaction.
         return std::shared_ptr<IInteractableObjectReaction<DroneRidePickup>>(
             std::make_shared<DroneRidePickupReaction>(std::move(droneRide), PickupContextOf(r)));
     }).ResolvesOwnType();
    // 140. MicroMissionPickupReaction -> IInteractableObjectReaction<MicroMissionPickup>
    r.ResultOf([&r] {
         // Only the pickup context is passed, without MicroMissionPowerup, so whatever this
         // reaction does with the run has to go through that context.
         return std::shared_ptr<IInteractableObjectReaction<MicroMissionPickup>>(
             std::make_shared<MicroMissionPickupReaction>(PickupContextOf(r)));
     }).ResolvesOwnType();
    // 141. KeycardPickupReaction -> IInteractableObjectReaction<KeycardPickup>
    r.ResultOf([] {
         return std::shared_ptr<IInteractableObjectReaction<KeycardPickup>>(std::make_shared<KeycardPickupReaction>());
     }).ResolvesOwnType();
    // 142. HackBallPickupReaction -> IInteractableObjectReaction<HackBallPickup>
    r.ResultOf([] {
         // The run context comes from the static slot because the container has no binding for it.
         // Row 132 must have started its work before this is resolved, which holds when that row
         // resolves it; the same applies to the speed-boost reaction.
         return std::shared_ptr<IInteractableObjectReaction<HackBallPickup>>(
             std::make_shared<HackBallPickupReaction>(PickupRunContextProvider()));
     }).ResolvesOwnType();
    // 143. SpeedBoostPickupReaction -> IInteractableObjectReaction<SpeedBoostPickup>
    r.ResultOf([] {
         return std::shared_ptr<IInteractableObjectReaction<SpeedBoostPickup>>(
             std::make_shared<SpeedBoostPickupReaction>(PickupRunContextProvider()));
     }).ResolvesOwnType();
    // 144. PowerupPickupReaction<SpeedSuitPowerup, SpeedSuitPickup> -> IInteractableObjectReaction<SpeedSuitPickup>
    BindPowerupPickupReaction<SpeedSuitPowerup, SpeedSuitPickup>(r);
    // 145. PowerupPickupReaction<PowerGlovesPowerup, PowerGlovesPickup> ->
    // IInteractableObjectReaction<PowerGlovesPickup>
    BindPowerupPickupReaction<PowerGlovesPowerup, PowerGlovesPickup>(r);
    // 146. PowerupPickupReaction<PowerGlovesPowerup, ShortenedPowerGlovesPickup> ->
    //   IInteractableObjectReaction<ShortenedPowerGlovesPickup>
    BindPowerupPickupReaction<PowerGlovesPowerup, ShortenedPowerGlovesPickup>(r);
    // 147. PowerupPickupReaction<SlowFallPowerup, ShortenedSlowFallPickup> ->
    //   IInteractableObjectReaction<ShortenedSlowFallPickup>
    BindPowerupPickupReaction<SlowFallPowerup, ShortenedSlowFallPickup>(r);
    // 148. PowerupPickupReaction<SpeedSuitPowerup, ShortenedSpeedSuitPickup> ->
    //   IInteractableObjectReaction<ShortenedSpeedSuitPickup>
    BindPowerupPickupReaction<SpeedSuitPowerup, ShortenedSpeedSuitPickup>(r);
    // 149. PowerupPickupReaction<PowerGlovesPowerup, UnskippablePowerGlovePickup> ->
    // IInteractableObjectReaction<UnskippablePowerGlovePickup>
    BindPowerupPickupReaction<PowerGlovesPowerup, UnskippablePowerGlovePickup>(r);
    // 150. PowerupPickupReaction<SlowFallPowerup, UnskippableSlowFallPickup> ->
    // IInteractableObjectReaction<UnskippableSlowFallPickup>
    BindPowerupPickupReaction<SlowFallPowerup, UnskippableSlowFallPickup>(r);
    // 151. PowerupPickupReaction<DoubleJumpPowerup, UnskippableDoubleJumpPickup> ->
    // IInteractableObjectReaction<UnskippableDoubleJumpPickup>
    BindPowerupPickupReaction<DoubleJumpPowerup, UnskippableDoubleJumpPickup>(r);
    // 152. GetawayDronePickupReaction -> IInteractableObjectReaction<GetawayDronePickup>
    r.ResultOf([&r](std::shared_ptr<DroneRidePowerup> droneRide) {
         // Takes the same DroneRidePowerup type as the drone ride pickup in row 139, so both
         // pickups drive one kind of powerup and differ in their reaction.
         return std::shared_ptr<IInteractableObjectReaction<GetawayDronePickup>>(
             std::make_shared<GetawayDronePickupReaction>(std::move(droneRide), PickupContextOf(r)));
     }).ResolvesOwnType();
    // 153. PowerupSpawnerEvents, inside the spawners' context -> own type. The
    // developer re-roll key is read only in developer and QA builds.
    r.ResultOf([&r](std::shared_ptr<PowerupHandler> powerups) {
         std::shared_ptr<const PowerupData> data;
         // A binding alone does not mean there is data: row 130 is registered regardless and
         // throws when the payload's pointer is null. Both tests are therefore needed. With the
         // binding present and a payload without powerup data, the context is built with null data
         // and nothing is thrown.
         if (r.HasBinding<PowerupData>()) {
             auto payload = r.Get<States::AppLoadingStatePayload>();
             if (payload->powerupData) data = r.Get<PowerupData>();
         }
         // The developer flag is worked out once from the build type when the context is made and
         // stays fixed for its lifetime. The handler is required, while the services taken through
         // Optional may be null.
         return std::make_shared<Run::PowerupSpawnerContext>(Run::PowerupSpawnerContext::Services{
             std::move(powerups), std::move(data), Optional<IInfinitePowerupService>(r),
             Optional<Run::IGameController>(r), Optional<Economy::IMicroMissions>(r),
             Optional<Online::IOnlineSettings<Online::SettingsData>>(r),
             Run::PowerupSpawnerContext::IsDeveloperBuild(Build::BuildInformation::buildType())});
     }).ResolvesOwnType();
    // 154. PowerupReferences -> own type
    r.ResultOf([] { return std::make_shared<PowerupReferences>(); }).ResolvesOwnType();
}

} // namespace Vellgate::App::Root
