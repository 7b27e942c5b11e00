#include "app/root/BindingCatalogue.h"

#include "app/root/BindingContext.h"
#include "app/root/BindingHelpers.h"
#include "app/states/AppLoadingStatePayload.h"
#include "core/injection/Resolver.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "economy/records/IUnlockService.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/HammerPickup.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/MicroMissionPowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupData.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferences.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "interactables/TokenPickupBlue.h"
#include "interactables/TokenPickupGreen.h"
#include "interactables/TokenPickupHelper.h"
#include "interactables/TokenPickupPack.h"
#include "interactables/TokenPickupPurple.h"
#include "interactables/TokenPickupRed.h"
#include "interactables/TokenPickupYellow.h"
#include "run/IGameController.h"
#include "run/PickupRunContext.h"
#include "economy/Wallet.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "liveops/progression/DroneDeliveryManager.h"
#include "persistence/save/ISaveGame.h"
#include "run/CurrencySpawnerContext.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using namespace Interactables;

namespace {

template <class T>
std::shared_ptr<T> Optional(Resolver& r) {
    return r.HasBinding<T>() ? r.Get<T>() : nullptr;
}

// The workshop binds the powerup upgrades with the upgrade handler; until
// then every powerup has an upgrade without tiers (duration 0).
std::shared_ptr<Hideout::Upgrades::Upgrade> NoTiers() { return std::make_shared<Hideout::Upgrades::Upgrade>(); }

template <class TPowerup, class TRecord>
void BindDurationPowerup(Resolver& r, const TRecord& (PowerupData::*record)() const) {
    r.ResultOf([&r, record](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         const PowerupData* data = payload->powerupData;
         return std::make_shared<TPowerup>(NoTiers(), Optional<Economy::IUnlockService>(r),
                                           data ? &(data->*record)() : nullptr, Optional<IInfinitePowerupService>(r),
                                           Optional<Crew::IBonusEffectService>(r));
     }).ResolvesOwnType();
}

// The pickup classes reach the bonus effects and the run through these
// lazy providers; the currency classes react through the one reaction.
template <class... TPickup>
void SetCurrencyReaction(const std::shared_ptr<CurrencyPickupReaction>& reaction) {
    const std::weak_ptr<CurrencyPickupReaction> weak = reaction;
    (TPickup::setReactionProvider([weak] { return weak.lock(); }), ...);
}

} // namespace

// Powerups and pickup reactions.
void BindingCatalogue::BindPowerupsAndPickups(Resolver& r, const BindingContext& context) {
    (void)context;
    // 119. CoinMagnetPowerup -> own type
    BindDurationPowerup<CoinMagnetPowerup>(r, &PowerupData::coinMagnet);
    // 120. CoinMultiplierPowerup -> own type
    BindDurationPowerup<CoinMultiplierPowerup>(r, &PowerupData::coinMultiplier);
    // 121. ScoreBoostPowerup -> own type
    BindDurationPowerup<ScoreBoostPowerup>(r, &PowerupData::scoreBoost);
    // 122. DoubleJumpPowerup -> own type
    BindDurationPowerup<DoubleJumpPowerup>(r, &PowerupData::doubleJump);
    // 123. ShieldPowerup -> own type
    BindDurationPowerup<ShieldPowerup>(r, &PowerupData::shield);
    // 124. DroneRidePowerup -> own type
    BindDurationPowerup<DroneRidePowerup>(r, &PowerupData::droneRide);
    // 125. SlowFallPowerup -> own type
    BindDurationPowerup<SlowFallPowerup>(r, &PowerupData::slowFall);
    // 126. SpeedSuitPowerup -> own type
    BindDurationPowerup<SpeedSuitPowerup>(r, &PowerupData::speedSuit);
    // 127. PowerGlovesPowerup -> own type
    BindDurationPowerup<PowerGlovesPowerup>(r, &PowerupData::powerGloves);
    // 128. MicroMissionPowerup -> own type
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         const PowerupData* data = payload->powerupData;
         return std::make_shared<MicroMissionPowerup>(
             Optional<Economy::IUnlockService>(r), data ? data->microMission().unlockableLootParameters() : nullptr,
             Optional<IInfinitePowerupService>(r));
     }).ResolvesOwnType();
    // 129. PowerupHandler -> own type
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         std::shared_ptr<const PowerupData> data;
         if (payload->powerupData) data = r.Get<PowerupData>();
         return std::make_shared<PowerupHandler>(
             PowerupHandler::Powerups{r.Get<CoinMagnetPowerup>(), r.Get<CoinMultiplierPowerup>(),
                                      r.Get<ScoreBoostPowerup>(), r.Get<DoubleJumpPowerup>(), r.Get<ShieldPowerup>(),
                                      r.Get<DroneRidePowerup>(), r.Get<SlowFallPowerup>(), r.Get<SpeedSuitPowerup>(),
                                      r.Get<PowerGlovesPowerup>(), r.Get<MicroMissionPowerup>()},
             std::move(data));
     }).ResolvesOwnType();
    // 130. factory -> PowerupData: payload powerupData, after calling its Initialize().
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (!payload->powerupData) throw Engine::InvalidOperationError("The loading payload has no powerupData");
         payload->powerupData->Initialize("PowerupData");
         return Bindings::Unowned(payload->powerupData);
     }).ResolvesOwnType();
    // (later) 131. WorkshopDataService -> own type
    // 132. CurrencyPickupReaction -> own type and all interfaces. Resolving it
    // binds the powerups and the flights to the run's start and end, and
    // hands the pickup classes and the currency spawners their providers.
    r.ResultOf([&r](std::shared_ptr<PowerupHandler> powerups, std::shared_ptr<States::AppLoadingStatePayload> payload) {
         auto run = std::make_shared<Run::PickupRunContext>(Optional<Run::IGameController>(r),
                                                            Optional<Crew::ICharacterDataService>(r),
                                                            Optional<Run::Level::IGameSpeedProvider>(r));
         auto bonus = Optional<Crew::IBonusEffectService>(r);
         auto reaction = std::make_shared<CurrencyPickupReaction>(powerups, run, bonus);
         run->Bind(powerups, reaction);
         CoinPickup::InitializeType([bonus] { return bonus.get(); }, [run] { return run.get(); });
         TokenPickupHelper::InitializeType([bonus] { return bonus.get(); });
         TokenPickupPack::InitializeType([run] { return run.get(); });
         CoinPickupBag::InitializeType([run] { return run.get(); });
         SetCurrencyReaction<CoinPickup, FiveCoinPickup, TokenPickupRed, TokenPickupGreen, TokenPickupBlue,
                             TokenPickupYellow, TokenPickupPurple, TokenPickupPack, HammerPickup, CoinPickupBag>(
             reaction);
         auto spawners = std::make_shared<Run::CurrencySpawnerContext>(Run::CurrencySpawnerContext::Services{
             Optional<Run::IGameController>(r), Optional<Crew::ICharacterDataService>(r),
             Optional<Run::Level::IGameSpeedProvider>(r), Optional<Run::Level::GameData>(r), payload->currencyData,
             Optional<Economy::Wallet>(r), Optional<Persistence::Save::ISaveGame>(r),
             Optional<LiveOps::Progression::DroneDeliveryManager>(r)});
         AbstractCurrencySpawner::InitializeType([spawners] { return spawners.get(); });
         // The contexts live as long as the reaction that uses them.
         return std::shared_ptr<CurrencyPickupReaction>(reaction.get(),
                                                        [reaction, run, spawners](CurrencyPickupReaction*) {});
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
    // (later) 133. PowerupPickupReaction<CoinMagnetPowerup, CoinMagnetPickup> ->
    //   IInteractableObjectReaction<CoinMagnetPickup>
    // (later) 134. PowerupPickupReaction<CoinMultiplierPowerup, CoinMultiplierPickup> ->
    //   IInteractableObjectReaction<CoinMultiplierPickup>
    // (later) 135. PowerupPickupReaction<ScoreBoostPowerup, ScoreBoostPickup> ->
    //   IInteractableObjectReaction<ScoreBoostPickup>
    // (later) 136. PowerupPickupReaction<DoubleJumpPowerup, DoubleJumpPickup> ->
    //   IInteractableObjectReaction<DoubleJumpPickup>
    // (later) 137. PowerupPickupReaction<SlowFallPowerup, SlowFallPickup> ->
    //   IInteractableObjectReaction<SlowFallPickup>
    // (later) 138. ShieldPickupReaction -> IInteractableObjectReaction<ShieldPickup>
    // (later) 139. DroneRidePickupReaction -> IInteractableObjectReaction<DroneRidePickup>
    // (later) 140. MicroMissionPickupReaction -> IInteractableObjectReaction<MicroMissionPickup>
    // (later) 141. KeycardPickupReaction -> IInteractableObjectReaction<KeycardPickup>
    // (later) 142. HackBallPickupReaction -> IInteractableObjectReaction<HackBallPickup>
    // (later) 143. SpeedBoostPickupReaction -> IInteractableObjectReaction<SpeedBoostPickup>
    // (later) 144. PowerupPickupReaction<SpeedSuitPowerup, SpeedSuitPickup> ->
    //   IInteractableObjectReaction<SpeedSuitPickup>
    // (later) 145. PowerupPickupReaction<PowerGlovesPowerup, PowerGlovesPickup> ->
    //   IInteractableObjectReaction<PowerGlovesPickup>
    // (later) 146. PowerupPickupReaction<PowerGlovesPowerup, ShortenedPowerGlovesPickup> ->
    //   IInteractableObjectReaction<ShortenedPowerGlovesPickup>
    // (later) 147. PowerupPickupReaction<SlowFallPowerup, ShortenedSlowFallPickup> ->
    //   IInteractableObjectReaction<ShortenedSlowFallPickup>
    // (later) 148. PowerupPickupReaction<SpeedSuitPowerup, ShortenedSpeedSuitPickup> ->
    //   IInteractableObjectReaction<ShortenedSpeedSuitPickup>
    // (later) 149. PowerupPickupReaction<PowerGlovesPowerup, UnskippablePowerGlovePickup> ->
    //   IInteractableObjectReaction<UnskippablePowerGlovePickup>
    // (later) 150. PowerupPickupReaction<SlowFallPowerup, UnskippableSlowFallPickup> ->
    //   IInteractableObjectReaction<UnskippableSlowFallPickup>
    // (later) 151. PowerupPickupReaction<DoubleJumpPowerup, UnskippableDoubleJumpPickup> ->
    //   IInteractableObjectReaction<UnskippableDoubleJumpPickup>
    // (later) 152. GetawayDronePickupReaction -> IInteractableObjectReaction<GetawayDronePickup>
    // (later) 153. PowerupSpawnerEvents -> own type
    // 154. PowerupReferences -> own type
    r.ResultOf([] { return std::make_shared<PowerupReferences>(); }).ResolvesOwnType();
}

} // namespace Vellgate::App::Root
