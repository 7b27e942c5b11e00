#include "app/root/GameTypes.h"

#include "analytics/AnalyticsInitializer.h"
#include "analytics/ApplicationAnalytics.h"
#include "analytics/SinglePlayerLeaderboardAnalytics.h"
#include "analytics/RevivalAnalytics.h"
#include "analytics/PerformanceAnalytics.h"
#include "analytics/UIAnalytics.h"
#include "analytics/ABTestAnalytics.h"
#include "analytics/SeasonPassAnalytics.h"
#include "analytics/InAppAnalytics.h"
#include "analytics/CharacterAnalytics.h"
#include "analytics/GameOverScreenAnalytics.h"
#include "analytics/UpgradeAnalytics.h"
#include "analytics/SoftCurrencyAnalytics.h"
#include "analytics/CrewAnalytics.h"
#include "analytics/AdsTracker.h"
#include "analytics/TutorialAnalytics.h"
#include "analytics/LevelGenerationAnalytics.h"
#include "analytics/InAppUpdatesAnalytics.h"
#include "analytics/AgeGateAnalytics.h"
#include "analytics/MultiplierAnalytics.h"
#include "analytics/PlayersJourneyAnalytics.h"
#include "analytics/NarrativeAnalytics.h"
#include "analytics/SettingsAnalytics.h"
#include "analytics/MissionAnalytics.h"
#include "analytics/VaultAnalytics.h"
#include "analytics/PlayerInfoAnalytics.h"
#include "analytics/DailyMenuAnalytics.h"
#include "analytics/AppTerminationAnalytics.h"
#include "analytics/CurrencyConversionAnalytics.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/NotificationAnalytics.h"
#include "analytics/ResearchAnalytics.h"
#include "analytics/PromoCodeAnalytics.h"
#include "analytics/RobotAnalytics.h"
#include "analytics/HackBallChallengeAnalytics.h"
#include "analytics/TimeTrialChallengeEventAnalytics.h"
#include "analytics/EventHubAnalytics.h"
#include "analytics/GoldRushChallengeAnalytics.h"
#include "analytics/BonusEventAnalytics.h"
#include "analytics/SkinAnalytics.h"
#include "analytics/TalentAnalytics.h"
#include "app/audio/AudioContentTypes.h"
#include "app/build/BuildInformation.h"
#include "app/build/DefaultSignatureProvider.h"
#include "app/build/ILoadingStats.h"
#include "app/build/LoadingStats.h"
#include "app/device/DeviceContentTypes.h"
#include "app/device/DeviceUtilitySimulated.h"
#include "app/root/Bootstrapper.h"
#include "app/states/AppGameOverStatePayload.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppStateFlows.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/MainDataContainer.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/logging/LogData.h"
#include "core/timing/MainThreadDispatcher.h"
#include "core/values/DataObjectSelector.h"
#include "crew/BonusEffectService.h"
#include "crew/CharacterDataService.h"
#include "crew/TalentService.h"
#include "debug/FpsBenchmarkManager.h"
#include "debug/FpsTracker.h"
#include "debug/SpreadsheetUploader.h"
#include "debug/Spreadsheets.h"
#include "economy/EnergyService.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/generation/City.h"
#include "run/level/LevelFactory.h"
#include "level/LoadingBackgroundContainer.h"
#include "level/UpdateSpecificData.h"
#include "level/UpdateSpecificDataContainer.h"
#include "liveops/events/Schedule.h"
#include "online/AgeGateManager.h"
#include "online/HalvexAuth.h"
#include "online/NtpDateTimeProvider.h"
#include "online/OnlineSettings.h"
#include "online/Reminders.h"
#include "online/RemindersRedirect.h"
#include "online/RemoteConfigOnlineSettingsOverride.h"
#include "online/SettingsData.h"
#include "online/UptimeDateTimeProvider.h"
#include "persistence/save/SaveGame.h"
#include "persistence/save/SaveTypes.h"
#include "persistence/serialization/IBsonSerializer.h"
#include "persistence/serialization/IJsonSerializer.h"
#include "localization/LocalizationTypes.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/FileStorage.h"
#include "persistence/storage/IFileSystem.h"
#include "persistence/storage/IStorage.h"
#include "persistence/storage/SafeFileSystem.h"
#include "rendering/AuxCameras.h"
#include "app/states/GameController.h"
#include "run/NormalRunMode.h"
#include "run/camera/CameraModifier.h"
#include "run/camera/CameraShakeParameters.h"
#include "run/camera/CameraThemeData.h"
#include "run/camera/CameraTransformData.h"
#include "onboarding/OnboardingSaveKey.h"
#include "run/character/CharacterMovementData.h"
#include "run/level/GameData.h"
#include "run/level/GameTime.h"
#include "run/level/GameSpeedTypes.h"
#include "level/generation/LevelGenerationTypes.h"
#include "level/paths/LevelPathTypes.h"
#include "core/util/Range.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/UICrashReporterContext.h"
#include "ui/core/UISystem.h"
#include "ui/core/WatermarkApplier.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/menu/StatusBarManager.h"

namespace Vellgate::App::Root {

namespace {

using Engine::TypeBuilder;
using Online::SettingsData;

// Classes of other subsystems that do not describe themselves for the
// container yet: their interfaces (and constructors) are named here.
void RegisterForeignServices(Engine::TypeRegistry& registry) {
    using namespace Persistence;
    registry.Register<Storage::SafeFileSystem>([](TypeBuilder<Storage::SafeFileSystem>& t) {
        t.Name("SafeFileSystem").Implements<Storage::IFileSystem>().Implements<Storage::IDirectory>();
    });
    registry.Register<Serialization::Serializer>([](TypeBuilder<Serialization::Serializer>& t) {
        t.Name("Serializer")
            .Implements<Serialization::ISerializer>()
            .Implements<Serialization::IJsonSerializer>()
            .Implements<Serialization::IBsonSerializer>();
    });
    registry.Register<Storage::FileStorage>(
        [](TypeBuilder<Storage::FileStorage>& t) { t.Name("FileStorage").Implements<Storage::IStorage>(); });
    registry.Register<Save::SaveGame>([](TypeBuilder<Save::SaveGame>& t) { t.Name("SaveGame").Implements<Save::ISaveGame>(); });
    registry.Register<Build::LoadingStats>(
        [](TypeBuilder<Build::LoadingStats>& t) { t.Name("LoadingStats").Implements<Build::ILoadingStats>(); });
    registry.Register<Build::DefaultSignatureProvider>([](TypeBuilder<Build::DefaultSignatureProvider>& t) {
        t.Name("DefaultSignatureProvider").Implements<Build::ISignatureProvider>();
    });
    registry.Register<Device::DeviceUtilitySimulated>([](TypeBuilder<Device::DeviceUtilitySimulated>& t) {
        t.Name("DeviceUtilitySimulated").Implements<Device::IDeviceUtility>().Implements<Core::App::IDeviceLocaleProvider>();
    });
    registry.Register<Core::Timing::MainThreadDispatcher>([](TypeBuilder<Core::Timing::MainThreadDispatcher>& t) {
        t.Name("MainThreadDispatcher").Implements<Core::Timing::IDispatcher>();
    });
    using TransformSelector = Core::Values::DataObjectSelector<Run::Camera::CameraTransformData>;
    registry.Register<TransformSelector>([](TypeBuilder<TransformSelector>& t) {
        t.Name("DataObjectSelector<CameraTransformData>")
            .Implements<Core::Values::IDataObjectSelector<Run::Camera::CameraTransformData>>();
    });
    using ThemeSelector = Core::Values::DataObjectSelector<Run::Camera::CameraThemeData>;
    registry.Register<ThemeSelector>([](TypeBuilder<ThemeSelector>& t) {
        t.Name("DataObjectSelector<CameraThemeData>").Implements<Core::Values::IDataObjectSelector<Run::Camera::CameraThemeData>>();
    });
    registry.Register<Run::Level::LevelFactory>(
        [](TypeBuilder<Run::Level::LevelFactory>& t) { t.Name("LevelFactory").Implements<Run::Level::ILevelFactory>(); });
    registry.Register<Online::OnlineSettings<SettingsData>>([](TypeBuilder<Online::OnlineSettings<SettingsData>>& t) {
        t.Name("OnlineSettings<SettingsData>").Implements<Online::IOnlineSettings<SettingsData>>();
    });
    registry.Register<Online::RemoteConfigOnlineSettingsOverride<SettingsData>>(
        [](TypeBuilder<Online::RemoteConfigOnlineSettingsOverride<SettingsData>>& t) {
            t.Name("RemoteConfigOnlineSettingsOverride<SettingsData>")
                .Implements<Online::IOnlineSettings<SettingsData>>()
                .Constructor<std::shared_ptr<Online::IOnlineSettings<SettingsData>>>({"onlineSettings"});
        });
}

} // namespace

void RegisterServiceTypes(Engine::TypeRegistry& registry) {
    RegisterForeignServices(registry);
    registry.Register<Online::HalvexAuth>();
    registry.Register<Online::NtpDateTimeProvider>();
    registry.Register<Online::UptimeDateTimeProvider>();
    registry.Register<Online::AgeGateManager>();
    registry.Register<Economy::EnergyService>();
    registry.Register<Run::Level::GameTime>();
    registry.Register<Run::NormalRunMode>();
    registry.Register<Run::GameController>();
    registry.Register<UI::Core::UISystem>();
    registry.Register<Analytics::AnalyticsInitializer>();
    registry.Register<Analytics::ApplicationAnalytics>();
    registry.Register<Analytics::SinglePlayerLeaderboardAnalytics>();
    registry.Register<Analytics::RevivalAnalytics>();
    registry.Register<Analytics::PerformanceAnalytics>();
    registry.Register<Analytics::UIAnalytics>();
    registry.Register<Analytics::ABTestAnalytics>();
    registry.Register<Analytics::SeasonPassAnalytics>();
    registry.Register<Analytics::InAppAnalytics>();
    registry.Register<Analytics::CharacterAnalytics>();
    registry.Register<Analytics::GameOverScreenAnalytics>();
    registry.Register<Analytics::UpgradeAnalytics>();
    registry.Register<Analytics::SoftCurrencyAnalytics>();
    registry.Register<Analytics::CrewAnalytics>();
    registry.Register<Analytics::AdsTracker>();
    registry.Register<Analytics::TutorialAnalytics>();
    registry.Register<Analytics::LevelGenerationAnalytics>();
    registry.Register<Analytics::InAppUpdatesAnalytics>();
    registry.Register<Analytics::AgeGateAnalytics>();
    registry.Register<Analytics::MultiplierAnalytics>();
    registry.Register<Analytics::PlayersJourneyAnalytics>();
    registry.Register<Analytics::NarrativeAnalytics>();
    registry.Register<Analytics::SettingsAnalytics>();
    registry.Register<Analytics::MissionAnalytics>();
    registry.Register<Analytics::VaultAnalytics>();
    registry.Register<Analytics::PlayerInfoAnalytics>();
    registry.Register<Analytics::DailyMenuAnalytics>();
    registry.Register<Analytics::AppTerminationAnalytics>();
    registry.Register<Analytics::CurrencyConversionAnalytics>();
    registry.Register<Analytics::FeatureUnlockAnalytics>();
    registry.Register<Analytics::NotificationAnalytics>();
    registry.Register<Analytics::ResearchAnalytics>();
    registry.Register<Analytics::PromoCodeAnalytics>();
    registry.Register<Analytics::RobotAnalytics>();
    registry.Register<Analytics::HackBallChallengeAnalytics>();
    registry.Register<Analytics::TimeTrialChallengeEventAnalytics>();
    registry.Register<Analytics::EventHubAnalytics>();
    registry.Register<Analytics::GoldRushChallengeAnalytics>();
    registry.Register<Analytics::BonusEventAnalytics>();
    registry.Register<Analytics::SkinAnalytics>();
    registry.Register<Analytics::TalentAnalytics>();
    registry.Register<Online::Reminders>();
    registry.Register<Online::RemindersRedirect>();
    registry.Register<UI::Core::UICrashReporterContext>();
    registry.Register<Crew::BonusEffectService>();
    registry.Register<Crew::TalentService>();
    registry.Register<Crew::CharacterDataService>();
    registry.Register<Debug::SpreadsheetUploader>();
    registry.Register<Debug::Spreadsheets>();
    registry.Register<Debug::FpsBenchmarkManager>();
    registry.Register<Debug::FpsTracker>();
}

void RegisterGameTypes(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    RegisterServiceTypes(registry);

    // Records and data assets.
    Level::RegisterCity(registry);
    Core::Logging::LogData::RegisterTypes(registry);
    Persistence::Save::SaveTypes::Register(registry);
    registry.Register<LiveOps::Events::Schedule>();
    registry.Register<SettingsData>();
    registry.Register<Build::BuildInformation>();
    registry.Register<Level::UpdateSpecificData>();
    Localization::RegisterLocalizationTypes(registry);
    registry.Register<Core::Util::Range>();
    Level::Generation::LevelGenerationTypes::Register(registry);
    Level::Paths::LevelPathTypes::Register(registry, components);
    Run::Level::GameSpeedTypes::Register(registry);
    registry.Register<Run::Camera::CameraShakeParameters>();
    registry.Register<States::AppLoadingStatePayload>();
    registry.Register<States::AppGameOverStatePayload>();
    registry.Register<Onboarding::OnboardingSaveKey>();
    registry.Register<Run::Character::CharacterMovementData>();
    registry.Register<Run::Level::GameData>();
    Audio::AudioContentTypes::Register(registry, components);
    Device::DeviceContentTypes::Register(registry, components);

    // Components the scenes place; those that do not describe themselves
    // get their content name here.
    registry.Register<States::StateMachineBehaviour>([](TypeBuilder<States::StateMachineBehaviour>& t) {
        t.Name("StateMachineBehaviour").Base<Engine::Behaviour>();
    });
    registry.Register<UI::Menu::StatusBarManager>([](TypeBuilder<UI::Menu::StatusBarManager>& t) {
        t.Name("StatusBarManager").Base<Engine::Behaviour>();
    });
    components.Register<Bootstrapper>();
    components.Register<UI::Core::LoadingScreen>();
    components.Register<UI::Core::WatermarkApplier>();
    components.Register<Level::LoadingBackgroundContainer>();
    components.Register<Level::UpdateSpecificDataContainer>();
    components.Register<States::MainDataContainer>();
    components.Register<States::StateMachineBehaviour>();
    components.Register<States::AppStateFlows>();
    components.Register<States::CameraMachineBehaviour>();
    components.Register<Run::Camera::CameraModifier>();
    components.Register<UI::Menu::StatusBarManager>();
    components.Register<Rendering::AuxCameras>();
    components.Register<UI::Presentation::RenderTextureCamera>();
    components.Register<UI::Presentation::UI3DCamera>();
}

} // namespace Vellgate::App::Root
