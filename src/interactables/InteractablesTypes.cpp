/*
 * Tells the engine about the interactables in two steps: the type registry gets descriptions
 * (name, base, interfaces, fields) and the component factory gets the classes it can make.
 * RegisterInteractablesComponents runs RegisterInteractablesTypes first, so a caller that needs
 * both calls only the former. Several classes appear in both functions, once for each purpose, and
 * a new placeable class has to be added with that split in mind. Enums, nested records and base
 * classes are mostly listed ahead of the classes they belong to.
 */
#include "interactables/InteractablesTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Projector.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/AbstractPowerupSpawner.h"
#include "interactables/AbstractTriggerResult.h"
#include "interactables/BlobShadowEnabler.h"
#include "interactables/BlobShadowMaterial.h"
#include "interactables/CameraPoleObstacle.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/CoinPickupMultiplierAnimationData.h"
#include "interactables/CoinSpawner.h"
#include "interactables/CoinSpawnerCircle.h"
#include "interactables/CoinSpawnerSingle.h"
#include "interactables/CompoundObstacle.h"
#include "interactables/CompoundTriggerResult.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/CurrencySpawnMode.h"
#include "interactables/CurrencySpawnerCurve.h"
#include "interactables/CurrencySpawnerLine.h"
#include "interactables/CurrencySpawnerSingle.h"
#include "interactables/DemolishableObstacleData.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/DroneRideDroneObstacle.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/DroneRidePickupLineChunk.h"
#include "interactables/DroppingObstacle.h"
#include "interactables/DroppingObstacleApproachTrigger.h"
#include "interactables/DroppingObstacleDropTrigger.h"
#include "interactables/EnrageCameraTriggerResult.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/GetAwayDronePickupSpawner.h"
#include "interactables/GetawayDronePickup.h"
#include "interactables/HackBallMonitorTarget.h"
#include "interactables/HackBallPickup.h"
#include "interactables/HackBallSceneObject.h"
#include "interactables/HackBallSpawnerSingle.h"
#include "interactables/HackBallThrowTrigger.h"
#include "interactables/HammerPickup.h"
#include "interactables/HammerSpawnerSingle.h"
#include "interactables/InfinitePowerupService.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/JumpPad.h"
#include "interactables/KeycardPickup.h"
#include "interactables/KeycardTriggerAction.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/NumberModel.h"
#include "interactables/ObjectGroup.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleCameraShake.h"
#include "interactables/ObstacleEnabler.h"
#include "interactables/ObstacleMaterial.h"
#include "interactables/ObstacleMover.h"
#include "interactables/ObstacleOverTrigger.h"
#include "interactables/ObstacleTrigger.h"
#include "interactables/PickupCurve.h"
#include "interactables/PickupLine.h"
#include "interactables/PingPongObstacle.h"
#include "interactables/PoolDataCollection.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/PowerupData.h"
#include "interactables/PowerupSpawnerConnection.h"
#include "interactables/PowerupSpawnerWeightData.h"
#include "interactables/PowerupType.h"
#include "interactables/RandomizedPosition.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShortenedPowerGlovesPickup.h"
#include "interactables/ShortenedSlowFallPickup.h"
#include "interactables/ShortenedSpeedSuitPickup.h"
#include "interactables/SimpleMovingObstacle.h"
#include "interactables/SimpleTrainObstacle.h"
#include "interactables/SinglePowerupSpawner.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SpawnerSpawnerCurve.h"
#include "interactables/SpeedBoostPickup.h"
#include "interactables/SpeedBoostSpawnerSingle.h"
#include "interactables/SpeedSuitPickup.h"
#include "interactables/StaticObstacle.h"
#include "interactables/TokenPickupBlue.h"
#include "interactables/TokenPickupGreen.h"
#include "interactables/TokenPickupPack.h"
#include "interactables/TokenPickupPurple.h"
#include "interactables/TokenPickupRed.h"
#include "interactables/TokenPickupYellow.h"
#include "interactables/TransformingObstacle.h"
#include "interactables/TriggerAction.h"
#include "interactables/TriggeredMovingObstacle.h"
#include "interactables/UnskippableDoubleJumpPickup.h"
#include "interactables/UnskippablePowerGlovePickup.h"
#include "interactables/UnskippableSlowFallPickup.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "interactables/WeightedPowerupSpawner.h"

namespace Vellgate::Interactables {

namespace {

// Pickups without fields of their own yet: placed by templates all the same.
template <class T>
void RegisterPlainPickup(Engine::TypeRegistry& registry, const char* name) {
    // The lambda copies the pointer and not the text, so name must stay valid for as long as the
    // registry may run the lambda. The callers here pass string literals, which live for the whole
    // program. No field is described, so a class that gains one to be set from content needs its
    // own registration instead.
    registry.Register<T>([name](Engine::TypeBuilder<T>& t) { t.Name(name).template Base<Engine::Behaviour>(); });
}

// The pack cannot be deduced from the argument, so callers spell out the classes. The comma fold
// registers them one by one from left to right, and an empty list does nothing.
template <class... T>
void RegisterPickupComponents(Engine::ComponentFactory& components) {
    (components.Register<T>(), ...);
}

} // namespace

// Two forms of registration are mixed here. A call with a lambda gives the description on the
// spot, while a call without one leaves it to the type, as with InteractableObjectSpawner, which
// has its own static Reflect. Abstract bases and data records get a description only, since the
// factory is not touched in this function.
void RegisterInteractablesTypes(Engine::TypeRegistry& registry) {
    // These types are described by free functions, not by a member of their own. The generic
    // lambda takes whatever builder the registry passes, but by non-const reference, so it has to
    // be handed a named builder and not a temporary.
    registry.Register<PowerupType>([](auto& t) { ReflectPowerupType(t); });
    registry.Register<ObjectGroup>([](auto& t) { ReflectObjectGroup(t); });
    registry.Register<DemolishableObstacleTypes>([](auto& t) { ReflectDemolishableObstacleTypes(t); });
    registry.Register<DemolishableObstacleTypeScore>();
    registry.Register<DemolishableObstacleData>();
    // World is nested in PowerupSpawnerWeightData and is registered as a type of its own, ahead of
    // the class around it.
    registry.Register<PowerupSpawnerWeightData::World>([](auto& t) { ReflectPowerupSpawnerWorld(t); });
    registry.Register<PowerUpWeight>();
    registry.Register<PowerupSpawnerWeightData>();
    // Only the nested SpawnType is registered here; SinglePowerupSpawner itself goes to the
    // factory in RegisterInteractablesComponents.
    registry.Register<SinglePowerupSpawner::SpawnType>([](auto& t) { ReflectSinglePowerupSpawnType(t); });
    registry.Register<BlobShadowMaterial>();
    registry.Register<ObstacleMaterial>();
    // As with SpawnType, the nested group record is described here, and the enclosing
    // WeightedEnableRandomObjectGroup is added to the factory later.
    registry.Register<WeightedEnableRandomObjectGroup::WeightedGroup>();
    // This class has pure virtual spawn methods and cannot be created, so it is described here but
    // never given to the factory. Its description carries _objectGroup, the one field the spawner
    // base offers to content.
    registry.Register<InteractableObjectSpawner>();
    registry.Register<AbstractPowerupSpawner>();
    registry.Register<CurrencySpawnMode>([](auto& t) { ReflectCurrencySpawnMode(t); });
    // The nested settings records of the line, curve and ring placements come before the spawners
    // registered below them.
    registry.Register<PickupLine::Settings>();
    registry.Register<PickupCurve::Settings>();
    registry.Register<CoinSpawnerCircle::RingData>();
    registry.Register<AbstractCurrencySpawner>();
    // From here to SpawnerSpawnerCurve the spawners are concrete, and each appears again in
    // RegisterInteractablesComponents. A spawner added to only one of the two places has either a
    // description without a factory entry or the reverse.
    registry.Register<CurrencySpawnerSingle>();
    registry.Register<CoinSpawnerSingle>();
    registry.Register<CoinSpawnerCircle>();
    registry.Register<HammerSpawnerSingle>();
    registry.Register<SpeedBoostSpawnerSingle>();
    registry.Register<CurrencySpawnerLine>();
    registry.Register<CurrencySpawnerCurve>();
    registry.Register<SpawnerSpawnerCurve>();
    // The single influence record is registered ahead of the matrix type.
    registry.Register<PowerupInfluence>();
    registry.Register<PowerupInfluenceMatrix>();
    // Each kind of powerup has its own data type, and PowerupData follows after them. A new kind
    // of powerup data needs its own line in this run.
    registry.Register<CoinMagnetPowerupData>();
    registry.Register<CoinMultiplierPowerupData>();
    registry.Register<DoubleJumpPowerupData>();
    registry.Register<ScoreBootPowerupData>();
    registry.Register<SlowFallPowerupData>();
    registry.Register<PowerGlovesPowerupData>();
    registry.Register<ShieldPowerupData>();
    registry.Register<DroneRidePowerupData>();
    registry.Register<SpeedSuitPowerupData>();
    registry.Register<MicroMissionPowerupData>();
    registry.Register<PowerupData>();
    // The service is described by the interface it implements and has no fields, so nothing in it
    // is set through its description.
    registry.Register<InfinitePowerupService>(
        [](auto& t) { t.Name("InfinitePowerupService").template Implements<IInfinitePowerupService>(); });
    // The one reaction of the ten currency pickup classes answers as each.
    registry.Register<CurrencyPickupReaction>([](auto& t) {
        // Each IInteractableObjectReaction<T> is a separate, unrelated type in C++, so
        // implementing the one for CoinPickup says nothing about FiveCoinPickup. Every pickup
        // class this reaction should answer for therefore needs its own line, and a new currency
        // pickup must be added to this chain.
        t.Name("CurrencyPickupReaction")
            .template Implements<IInteractableObjectReaction<CoinPickup>>()
            .template Implements<IInteractableObjectReaction<FiveCoinPickup>>()
            .template Implements<IInteractableObjectReaction<TokenPickupRed>>()
            .template Implements<IInteractableObjectReaction<TokenPickupGreen>>()
            .template Implements<IInteractableObjectReaction<TokenPickupBlue>>()
            .template Implements<IInteractableObjectReaction<TokenPickupYellow>>()
            .template Implements<IInteractableObjectReaction<TokenPickupPurple>>()
            .template Implements<IInteractableObjectReaction<TokenPickupPack>>()
            .template Implements<IInteractableObjectReaction<HammerPickup>>()
            .template Implements<IInteractableObjectReaction<CoinPickupBag>>();
    });
    // The pickup classes without currency as templates place them (the
    // currency pickups name economy kinds: the run registers them), and the
    // pool list.
    RegisterPlainPickup<CoinMagnetPickup>(registry, "CoinMagnetPickup");
    // The helper gives these classes a name and the Engine::Behaviour base and nothing more. The
    // name is typed by hand next to the template argument, so a renamed class needs both changed.
    RegisterPlainPickup<CoinMultiplierPickup>(registry, "CoinMultiplierPickup");
    RegisterPlainPickup<ScoreBoostPickup>(registry, "ScoreBoostPickup");
    RegisterPlainPickup<DoubleJumpPickup>(registry, "DoubleJumpPickup");
    RegisterPlainPickup<SlowFallPickup>(registry, "SlowFallPickup");
    // DroneType is registered just ahead of DroneRidePickup, which brings its own description and
    // so does not use the plain helper.
    registry.Register<DroneType>([](auto& t) { ReflectDroneType(t); });
    registry.Register<DroneRidePickup>();
    RegisterPlainPickup<ShieldPickup>(registry, "ShieldPickup");
    RegisterPlainPickup<SpeedSuitPickup>(registry, "SpeedSuitPickup");
    RegisterPlainPickup<PowerGlovesPickup>(registry, "PowerGlovesPickup");
    RegisterPlainPickup<MicroMissionPickup>(registry, "MicroMissionPickup");
    RegisterPlainPickup<KeycardPickup>(registry, "KeycardPickup");
    // The shortened variants cannot use the plain helper because they have a field for content to
    // set, _shortenedDuration. The lambda names its builder type in full, and the member pointer
    // ties the field to this exact class.
    registry.Register<ShortenedPowerGlovesPickup>([](Engine::TypeBuilder<ShortenedPowerGlovesPickup>& t) {
        t.Name("ShortenedPowerGlovesPickup")
            .template Base<Engine::Behaviour>()
            .Field("_shortenedDuration", &ShortenedPowerGlovesPickup::_shortenedDuration);
    });
    // The same shape as the gloves variant, with the field taken from this class's own
    // _shortenedDuration. The three variants share no description, so a field added to one is not
    // seen on the others.
    registry.Register<ShortenedSpeedSuitPickup>([](Engine::TypeBuilder<ShortenedSpeedSuitPickup>& t) {
        t.Name("ShortenedSpeedSuitPickup")
            .template Base<Engine::Behaviour>()
            .Field("_shortenedDuration", &ShortenedSpeedSuitPickup::_shortenedDuration);
    });
    registry.Register<ShortenedSlowFallPickup>([](Engine::TypeBuilder<ShortenedSlowFallPickup>& t) {
        t.Name("ShortenedSlowFallPickup")
            .template Base<Engine::Behaviour>()
            .Field("_shortenedDuration", &ShortenedSlowFallPickup::_shortenedDuration);
    });
    // The unskippable variants expose no fields, so the plain helper is enough for them.
    RegisterPlainPickup<UnskippablePowerGlovePickup>(registry, "UnskippablePowerGlovePickup");
    RegisterPlainPickup<UnskippableDoubleJumpPickup>(registry, "UnskippableDoubleJumpPickup");
    RegisterPlainPickup<UnskippableSlowFallPickup>(registry, "UnskippableSlowFallPickup");
    // GetawayDronePickup and HackBallPickup supply their own descriptions, unlike the plain
    // classes around them.
    registry.Register<GetawayDronePickup>();
    registry.Register<HackBallPickup>();
    // The helper asks nothing of T beyond what the registry itself needs, so it also serves this
    // scene object, which is not named as a pickup.
    RegisterPlainPickup<HackBallSceneObject>(registry, "HackBallSceneObject");
    RegisterPlainPickup<SpeedBoostPickup>(registry, "SpeedBoostPickup");
    // These last two get a description only; neither is passed to the factory below.
    registry.Register<PoolDataCollection>();
    registry.Register<CoinPickupMultiplierAnimationData>();
}

void RegisterInteractablesComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    // The descriptions go in before the first factory entry. The factory lines below repeat
    // several classes from that function, so the call cannot be dropped in their favour.
    RegisterInteractablesTypes(registry);
    // CoinSpawner has no line in RegisterInteractablesTypes; this factory entry is its only
    // mention in the two functions.
    components.Register<CoinSpawner>();
    components.Register<CurrencySpawnerSingle>();
    components.Register<CoinSpawnerSingle>();
    components.Register<CoinSpawnerCircle>();
    components.Register<HammerSpawnerSingle>();
    components.Register<SpeedBoostSpawnerSingle>();
    components.Register<CurrencySpawnerLine>();
    components.Register<CurrencySpawnerCurve>();
    components.Register<SpawnerSpawnerCurve>();
    components.Register<WeightedPowerupSpawner>();
    components.Register<SinglePowerupSpawner>();
    components.Register<PowerupSpawnerConnection>();
    components.Register<GetAwayDronePickupSpawner>();
    // Obstacle is registered as a description only and ahead of the obstacles. JumpPad, for one,
    // names it as its base in its Reflect.
    registry.Register<Obstacle>();
    components.Register<CompoundObstacle>();
    components.Register<StaticObstacle>();
    components.Register<ObstacleTrigger>();
    components.Register<ObstacleOverTrigger>();
    registry.Register<ObstacleCameraShake>();
    // The base of the two drop triggers comes first, as both descriptions below refer to it.
    registry.Register<DroppingObstacleTrigger>();
    registry.Register<DroppingObstacleApproachTrigger>(
        [](auto& t) { t.Name("DroppingObstacleApproachTrigger").template Base<DroppingObstacleTrigger>(); });
    // Both triggers add a name and no field of their own; their base is DroppingObstacleTrigger,
    // not Engine::Behaviour as for the plain pickups. They are passed to the factory further down,
    // after DroppingObstacle.
    registry.Register<DroppingObstacleDropTrigger>(
        [](auto& t) { t.Name("DroppingObstacleDropTrigger").template Base<DroppingObstacleTrigger>(); });
    components.Register<SimpleMovingObstacle>();
    components.Register<SimpleTrainObstacle>();
    components.Register<TriggeredMovingObstacle>();
    components.Register<DroppingObstacle>();
    components.Register<DroppingObstacleApproachTrigger>();
    components.Register<DroppingObstacleDropTrigger>();
    components.Register<PingPongObstacle>();
    components.Register<TransformingObstacle>();
    components.Register<JumpPad>();
    components.Register<CameraPoleObstacle>();
    components.Register<DroneRideDroneObstacle>();
    components.Register<DroneRidePickupLineChunk>();
    components.Register<DroneRidePickupLine>();
    // The abstract result and the two nested Entry records get descriptions only. They stand ahead
    // of ObstacleEnabler and CompoundTriggerResult, the components that enclose those records.
    registry.Register<AbstractTriggerResult>();
    registry.Register<ObstacleEnabler::Entry>();
    registry.Register<CompoundTriggerResult::Entry>();
    components.Register<ObstacleEnabler>();
    components.Register<ObstacleMover>();
    components.Register<EnrageCameraTriggerResult>();
    components.Register<CompoundTriggerResult>();
    components.Register<TriggerAction>();
    components.Register<KeycardTriggerAction>();
    components.Register<HackBallThrowTrigger>();
    components.Register<HackBallMonitorTarget>();
    components.Register<HackBallSpawnerSingle>();
    // Projector belongs to the engine, and its description is written out here. Only the four
    // fields listed can be set through it, so any further projector setting needs another Field
    // line.
    registry.Register<Engine::Projector>([](auto& t) {
        t.Name("Projector")
            .template Base<Engine::Behaviour>()
            .Field("orthographicSize", &Engine::Projector::orthographicSize)
            .Field("aspectRatio", &Engine::Projector::aspectRatio)
            .Field("nearClipPlane", &Engine::Projector::nearClipPlane)
            .Field("farClipPlane", &Engine::Projector::farClipPlane);
    });
    // The description above has to be paired with this entry, since the registry call alone does
    // not touch the factory.
    components.Register<Engine::Projector>();
    components.Register<BlobShadowEnabler>();
    components.Register<NumberModel>();
    components.Register<RandomizedPosition>();
    components.Register<WeightedEnableRandomObjectGroup>();
    // The list holds the same twenty-one classes that RegisterInteractablesTypes describes
    // individually as pickups or the hack ball object. The two must be kept in step: a class added
    // only there gets no factory entry here. The currency pickups are left out of both.
    RegisterPickupComponents<
        CoinMagnetPickup, CoinMultiplierPickup, ScoreBoostPickup, DoubleJumpPickup, SlowFallPickup, DroneRidePickup,
        ShieldPickup, SpeedSuitPickup, PowerGlovesPickup, MicroMissionPickup, KeycardPickup, ShortenedPowerGlovesPickup,
        ShortenedSpeedSuitPickup, ShortenedSlowFallPickup, UnskippablePowerGlovePickup, UnskippableDoubleJumpPickup,
        UnskippableSlowFallPickup, GetawayDronePickup, HackBallPickup, HackBallSceneObject, SpeedBoostPickup>(
        components);
}

} // namespace Vellgate::Interactables
