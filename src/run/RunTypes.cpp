/*
 * Makes the run's classes and enumerations known to the engine in two passes: RegisterRunTypes
 * fills the type registry and RegisterRunComponents fills the component factory. A type described
 * here gets a lambda that gives its name and, where needed, its interfaces, fields or enumerator
 * names; a type registered without a lambda brings its own description. The challenge modes' types
 * sit in a file-local helper called from the first pass. Currency pickups, runner effects and
 * game-speed types are handed to functions of their own, which receive the same registry or
 * factory.
 */
#include "run/RunTypes.h"

#include "core/camera/CameraTransformData.h"
#include "core/values/DataObjectSelector.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "interactables/ThrowHackBallData.h"
#include "liveops/services/events/GoldRushChallengeEventData.h"
#include "liveops/services/events/HackBallChallengeEventData.h"
#include "liveops/services/events/TimeTrialChallengeEventData.h"
#include "rendering/CharacterVFX.h"
#include "run/ChallengeGameModePayload.h"
#include "run/CurrencyPickupTypes.h"
#include "run/DataTriggerDetection.h"
#include "run/GameModeAreas.h"
#include "run/GoldRushModePayload.h"
#include "run/HackBallGameModePayload.h"
#include "run/HackBallScoreData.h"
#include "run/HackBallScreenShakeParams.h"
#include "run/MiniMapInfo.h"
#include "run/MultiplierParameters.h"
#include "run/MultiplierService.h"
#include "run/MultiplierSnapshot.h"
#include "run/MultiplierTokenLootParameters.h"
#include "run/NormalRunMode.h"
#include "run/NormalRunPayload.h"
#include "run/RunDistanceEvents.h"
#include "run/RunnerEffectTypes.h"
#include "run/TimeTrialGameModePayload.h"
#include "run/camera/CameraController.h"
#include "run/camera/CameraModifier.h"
#include "run/camera/CameraShakeParameters.h"
#include "run/camera/CameraShakeVFX.h"
#include "run/camera/CameraThemeData.h"
#include "run/camera/CameraThemeTrigger.h"
#include "run/camera/CameraTransformTrigger.h"
#include "run/camera/ClampCameraHeightTrigger.h"
#include "run/camera/DefaultCameraData.h"
#include "run/camera/JumpPadCamera.h"
#include "run/character/Character.h"
#include "run/character/CharacterMovementData.h"
#include "run/character/CoinPickupDetection.h"
#include "run/character/CollisionType.h"
#include "run/character/HackBallAnchors.h"
#include "run/character/HackBallCharacter.h"
#include "run/character/InteractableObjectDetection.h"
#include "run/character/JumpData.h"
#include "run/character/LeewayData.h"
#include "run/character/TokenPickupDetection.h"
#include "run/guard/CharacterFollowerGuard.h"
#include "run/guard/GuardAnimationEventReceiver.h"
#include "run/guard/InGameDrone.h"
#include "run/input/InputHandler.h"
#include "run/input/InputLogger.h"
#include "run/input/InputTestScreen.h"
#include "run/input/TestInputReciever.h"
#include "run/level/AdSpace.h"
#include "run/level/GameData.h"
#include "run/level/GameSpeedSettings.h"
#include "run/level/GameSpeedTypes.h"
#include "run/level/GameTime.h"
#include "run/level/LevelData.h"
#include "run/level/LevelFactory.h"
#include "run/level/LevelGeneratorFactory.h"
#include "run/level/NewAreaTrigger.h"
#include "run/level/TimeTrialSpeedSettings.h"
#include "run/level/TutorialCheckpointTrigger.h"
#include "run/level/TutorialCompletionTrigger.h"
#include "run/level/TutorialHintTrigger.h"
#include "run/milestones/MilestoneData.h"
#include "run/milestones/MilestoneManager.h"

namespace Vellgate::Run {

namespace {

// The challenge modes' designer data, and the time-trial and gold-rush
// challenge assets that name it (liveops/services declares those fields'
// types only).
void RegisterChallengeModeTypes(Engine::TypeRegistry& registry) {
    registry.Register<GameModeAreas>([](Engine::TypeBuilder<GameModeAreas>& t) {
        // The strings are separate from the enumerators: renaming an enumerator in C++ leaves its
        // string as it was, and a new enumerator has no name in this description until it gets a
        // Value line. NormalRun stands in the same list as the five areas.
        t.Name("GameModeAreas")
            .Value("NormalRun", GameModeAreas::NormalRun)
            .Value("Downtown", GameModeAreas::Downtown)
            .Value("Underground", GameModeAreas::Underground)
            .Value("Rooftops", GameModeAreas::Rooftops)
            .Value("MegaCorp", GameModeAreas::MegaCorp)
            .Value("Docks", GameModeAreas::Docks);
    });
    registry.Register<MiniMapInfo>([](Engine::TypeBuilder<MiniMapInfo>& t) {
        // Each field is described under its exact member name, leading underscore included. The
        // string and the member pointer are independent, so renaming the member breaks the build
        // at the pointer but leaves the string unchanged.
        t.Name("MiniMapInfo")
            .Field("_totalLevelLength", &MiniMapInfo::_totalLevelLength)
            .Field("_additionalExits", &MiniMapInfo::_additionalExits);
    });
    // Only a name is given: no fields, constructor or base interface are described.
    registry.Register<IChallengeSettings>(
        [](Engine::TypeBuilder<IChallengeSettings>& t) { t.Name("IChallengeSettings"); });
    registry.Register<ChallengeGameModePayload>();
    registry.Register<TimeTrialGameModePayload>();
    registry.Register<GoldRushModePayload>();
    // These event types belong to the LiveOps::Events namespace but are registered here, next to
    // the payloads of the run's modes, so a search in the live-ops code alone does not find their
    // registration.
    registry.Register<LiveOps::Events::TimeTrialChallengeEventData>();
    registry.Register<LiveOps::Events::GoldRushChallengeEventData>();
    // Its ease is the UI's enumeration, described before the run's types.
    registry.Register<Interactables::ThrowHackBallData>();
    registry.Register<HackBallScoreData>();
    registry.Register<HackBallGameModePayload>();
    registry.Register<HackBallScreenShakeParams>();
    // A third live-ops event type registered from the run's side, like the time-trial and
    // gold-rush ones above.
    registry.Register<LiveOps::Events::HackBallChallengeEventData>();
}

} // namespace

// Registers types one after another with no condition, so each call makes the same set of
// registrations. A class that needs both a type description and a component entry has to be added
// here and in RegisterRunComponents, since neither function calls the other.
void RegisterRunTypes(Engine::TypeRegistry& registry) {
    registry.Register<Milestones::MilestoneData>();
    // The runner's lanes, by name in content (micro missions name one).
    registry.Register<Character::Lane>([](Engine::TypeBuilder<Character::Lane>& t) {
        t.Name("Lane")
            .Value("Left", Character::Lane::Left)
            .Value("Center", Character::Lane::Center)
            .Value("Right", Character::Lane::Right)
            .Value("Any", Character::Lane::Any)
            .Value("Other", Character::Lane::Other);
    });
    // Header-only and template classes are described here.
    using TransformSelector = Core::Values::DataObjectSelector<const Camera::CameraTransformData*>;
    // Each instantiation of the selector template is a type of its own, so registering this one
    // does nothing for a selector over other data. Another data class needs its own Register call
    // with its own name.
    registry.Register<TransformSelector>([](Engine::TypeBuilder<TransformSelector>& t) {
        // The name is written by hand and leaves out the const and the pointer:
        // DataObjectSelector<const Camera::CameraTransformData*> becomes
        // "DataObjectSelector<CameraTransformData>". Implements still needs the exact C++
        // argument, const and pointer included.
        t.Name("DataObjectSelector<CameraTransformData>")
            .Implements<Core::Values::IDataObjectSelector<const Camera::CameraTransformData*>>();
    });
    using ThemeSelector = Core::Values::DataObjectSelector<const Camera::CameraThemeData*>;
    registry.Register<ThemeSelector>([](Engine::TypeBuilder<ThemeSelector>& t) {
        t.Name("DataObjectSelector<CameraThemeData>")
            .Implements<Core::Values::IDataObjectSelector<const Camera::CameraThemeData*>>();
    });
    // The name is the bare class name without its namespace, here and in the other descriptions.
    // Implements records the interface, which ties the concrete factory to ILevelFactory.
    registry.Register<Level::LevelFactory>(
        [](Engine::TypeBuilder<Level::LevelFactory>& t) { t.Name("LevelFactory").Implements<Level::ILevelFactory>(); });
    registry.Register<Level::LevelGeneratorFactory>([](Engine::TypeBuilder<Level::LevelGeneratorFactory>& t) {
        t.Name("LevelGeneratorFactory").Implements<Level::ILevelGeneratorFactory>();
    });
    registry.Register<Milestones::MilestoneManager>([](Engine::TypeBuilder<Milestones::MilestoneManager>& t) {
        // The interface is written out from Vellgate because a plain Level:: inside Vellgate::Run
        // finds Vellgate::Run::Level first. Shortening it to Level::IMilestoneManager would look
        // in the run's own level namespace, where LevelFactory and GameData live.
        t.Name("MilestoneManager").Implements<Vellgate::Level::IMilestoneManager>();
    });
    registry.Register<Level::GameTime>();
    // Hands the registry to the game-speed code, which adds its own group; a type of that group is
    // not listed in this function.
    Level::GameSpeedTypes::Register(registry);
    registry.Register<NormalRunMode>();
    registry.Register<Camera::CameraShakeParameters>();
    registry.Register<Camera::CameraThemeData>();
    registry.Register<Camera::DefaultCameraData>();
    registry.Register<Camera::CameraController>();
    registry.Register<Character::JumpData>();
    registry.Register<Character::CharacterMovementData>();
    registry.Register<Character::LeewayData>();
    registry.Register<Level::GameData>();
    // The two input interfaces are registered under their own names ahead of InputHandler, the
    // class that lists both.
    registry.Register<Input::IInputHandler>(
        [](Engine::TypeBuilder<Input::IInputHandler>& t) { t.Name("IInputHandler"); });
    registry.Register<Input::InputLogger>([](Engine::TypeBuilder<Input::InputLogger>& t) { t.Name("InputLogger"); });
    registry.Register<Input::IInputSimulation>(
        [](Engine::TypeBuilder<Input::IInputSimulation>& t) { t.Name("IInputSimulation"); });
    registry.Register<Input::InputHandler>([](Engine::TypeBuilder<Input::InputHandler>& t) {
        // One class is described under two interfaces, so the handler that reads input is also the
        // one that takes simulated input. Dropping either Implements would leave that interface
        // without this link to InputHandler.
        t.Name("InputHandler").Implements<Input::IInputHandler>().Implements<Input::IInputSimulation>();
    });
    // The interface is registered apart from LevelData, whose registration on the next line has no
    // lambda and so relies on the class's own description.
    registry.Register<Level::ILevelData>([](Engine::TypeBuilder<Level::ILevelData>& t) { t.Name("ILevelData"); });
    registry.Register<Level::LevelData>();
    registry.Register<MultiplierParameters>();
    registry.Register<MultiplierService>();
    registry.Register<MultiplierSnapshot>();
    registry.Register<NormalRunPayload>();
    // The helper is in the unnamed namespace, so this call is the only way its types get
    // registered.
    RegisterChallengeModeTypes(registry);
    // An example of a class that describes itself: its static Reflect gives the name
    // "RunDistanceEvents", the interface Economy::IRunDistanceEvents and a constructor taking a
    // game controller under the parameter name "gameController". A change to that constructor
    // belongs in Reflect, not here.
    registry.Register<RunDistanceEvents>();
    registry.Register<MultiplierTokenLootParameters>();
    // This group and the runner effects below are split in two: their types are registered here,
    // and their components by the matching calls in RegisterRunComponents.
    RegisterCurrencyPickupTypes(registry);
    RegisterRunnerEffectTypes(registry);
    registry.Register<Level::TutorialCheckpointStage>([](Engine::TypeBuilder<Level::TutorialCheckpointStage>& t) {
        t.Name("TutorialCheckpointStage")
            .Value("NotSet", Level::TutorialCheckpointStage::NotSet)
            .Value("Completed", Level::TutorialCheckpointStage::Completed)
            .Value("Start", Level::TutorialCheckpointStage::Start);
    });
    registry.Register<Level::TutorialHintTrigger::TutorialHints>(
        [](Engine::TypeBuilder<Level::TutorialHintTrigger::TutorialHints>& t) {
            // The enumeration is nested in the trigger class, and its name joins the two with a
            // dot where C++ has two colons. The trigger itself is registered as a component in
            // RegisterRunComponents.
            t.Name("TutorialHintTrigger.TutorialHints")
                .Value("Arrow", Level::TutorialHintTrigger::TutorialHints::Arrow)
                .Value("Text", Level::TutorialHintTrigger::TutorialHints::Text);
        });
    registry.Register<Character::DroneType>([](Engine::TypeBuilder<Character::DroneType>& t) {
        t.Name("DroneType")
            .Value("Standard", Character::DroneType::Standard)
            .Value("GetAway", Character::DroneType::GetAway);
    });
    // An engine enumeration rather than one of the run's, described here just ahead of the
    // ad-space classes.
    registry.Register<Engine::AdImageRatio>([](Engine::TypeBuilder<Engine::AdImageRatio>& t) {
        t.Name("AdImageRatio")
            .Value("Billboard6x1", Engine::AdImageRatio::Billboard6x1)
            .Value("Landscape16x9", Engine::AdImageRatio::Landscape16x9)
            .Value("Square1x1", Engine::AdImageRatio::Square1x1)
            .Value("Portrait9x16", Engine::AdImageRatio::Portrait9x16);
    });
    // The three ad-space classes are registered twice on purpose of their two roles: here as
    // described types, and again in RegisterRunComponents as components. Keep both lists in step
    // when one is added or removed.
    registry.Register<Level::SdkAdSpace>();
    registry.Register<Level::AdSpace>();
    registry.Register<Level::AdSpaceCameraRegisterer>();
}

// Fills a different table from RegisterRunTypes, so an entry there does not stand in for one here.
// The template argument is the class itself, which is why this code includes the full header of
// each component it lists.
void RegisterRunComponents(Engine::ComponentFactory& components) {
    components.Register<Camera::CameraModifier>();
    components.Register<Camera::ClampCameraHeightTrigger>();
    components.Register<Camera::CameraThemeTrigger>();
    components.Register<Camera::CameraTransformTrigger>();
    components.Register<Camera::JumpPadCamera>();
    components.Register<Camera::CameraShakeVFX>();
    components.Register<Level::NewAreaTrigger>();
    components.Register<Character::Character>();
    components.Register<Guard::CharacterFollowerGuard>();
    components.Register<Level::TutorialCheckpointTrigger>();
    components.Register<DataTriggerDetection>();
    components.Register<Character::CoinPickupDetection>();
    components.Register<Character::TokenPickupDetection>();
    components.Register<Character::InteractableObjectDetection>();
    components.Register<Guard::InGameDrone>();
    components.Register<Level::TutorialCompletionTrigger>();
    components.Register<Level::TutorialHintTrigger>();
    components.Register<Input::TestInputReciever>();
    components.Register<Input::InputTestScreen>();
    // The component halves of the two groups whose types RegisterRunTypes hands to
    // RegisterCurrencyPickupTypes and RegisterRunnerEffectTypes.
    RegisterCurrencyPickupComponents(components);
    RegisterRunnerEffectComponents(components);
    // The runner's effects name the camera's shake parameters.
    components.Register<Rendering::CharacterVFX>();
    components.Register<Guard::GuardAnimationEventReceiver>();
    components.Register<Character::HackBallCharacter>();
    components.Register<Character::HackBallAnchors>();
    components.Register<Level::SdkAdSpace>();
    components.Register<Level::AdSpace>();
    components.Register<Level::AdSpaceCameraRegisterer>();
}

} // namespace Vellgate::Run
