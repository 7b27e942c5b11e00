#include "app/root/BindingCatalogue.h"

#include "app/root/BindingContext.h"
#include "core/injection/Resolver.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;

// Powerups and pickup reactions.
void BindingCatalogue::BindPowerupsAndPickups(Resolver& r, const BindingContext& context) {
    (void)context;
    (void)r;
    // (later) 119. CoinMagnetPowerup -> own type
    // (later) 120. CoinMultiplierPowerup -> own type
    // (later) 121. ScoreBoostPowerup -> own type
    // (later) 122. DoubleJumpPowerup -> own type
    // (later) 123. ShieldPowerup -> own type
    // (later) 124. DroneRidePowerup -> own type
    // (later) 125. SlowFallPowerup -> own type
    // (later) 126. SpeedSuitPowerup -> own type
    // (later) 127. PowerGlovesPowerup -> own type
    // (later) 128. MicroMissionPowerup -> own type
    // (later) 129. PowerupHandler -> own type
    // (later) 130. factory -> PowerupData: payload powerupData, after calling its Initialize().
    // (later) 131. WorkshopDataService -> own type
    // (later) 132. CurrencyPickupReaction -> own type and all interfaces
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
    // (later) 154. PowerupReferences -> own type
}

} // namespace Vellgate::App::Root
