/*
 * Lists the application layer's types for the engine in two passes: plain types and services go to
 * the type registry, components go to the component factory. Some types are described here by a
 * lambda that gives the name and, where there is one, the interface. The others are registered
 * without a lambda, as AudioGameEvents is, whose own Reflect holds its description. A new type
 * needs an entry in the pass that matches how it is created.
 */
#include "app/AppTypes.h"

#include "app/audio/AudioContentTypes.h"
#include "app/audio/AudioGameEvents.h"
#include "app/audio/MixerSnapshotSelector.h"
#include "app/audio/SavedAudioPreferences.h"
#include "app/audio/StateBasedAudio.h"
#include "app/build/BuildInformation.h"
#include "app/build/DefaultSignatureProvider.h"
#include "app/build/LoadingStats.h"
#include "app/device/DeviceContentTypes.h"
#include "app/device/DeviceUtilitySimulated.h"
#include "app/device/DiagnosticsFacts.h"
#include "app/device/IPerformanceHelper.h"
#include "app/device/OnlineQualitySettings.h"
#include "app/device/PerformanceHelper.h"
#include "app/device/QualityPerformanceService.h"
#include "app/device/QualityService.h"
#include "app/device/RunSignals.h"
#include "app/device/SavedQualityPreferences.h"
#include "app/device/SettingsServices.h"
#include "app/root/AppPlatformRemoteConfigSdk.h"
#include "app/root/Bootstrapper.h"
#include "app/states/AppGameOverStatePayload.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/GameController.h"
#include "app/states/MainDataContainer.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/values/DataObjectSelector.h"
#include "economy/CurrencyParameters.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "ui/menu/StatusLabelAnimator.h"
#include "ui/menu/StatusLabelCurrency.h"

namespace Vellgate::App {

// Fills the type registry only. The lambdas describe types and create no objects, so nothing here
// needs a running service.
void RegisterAppTypes(Engine::TypeRegistry& registry) {
    registry.Register<Build::LoadingStats>();
    // Header-only: named here.
    registry.Register<Build::DefaultSignatureProvider>([](Engine::TypeBuilder<Build::DefaultSignatureProvider>& t) {
        t.Name("DefaultSignatureProvider").Implements<Build::ISignatureProvider>();
    });
    // Described under the remote config interface from Online, so the name and the interface are
    // given here together.
    registry.Register<Root::AppPlatformRemoteConfigSdk>([](Engine::TypeBuilder<Root::AppPlatformRemoteConfigSdk>& t) {
        t.Name("AppPlatformRemoteConfigSdk").Implements<Online::IRemoteConfigSdk>();
    });
    registry.Register<Device::DeviceUtilitySimulated>();
    registry.Register<Audio::SavedAudioPreferences>();
    registry.Register<Audio::MixerSnapshotSelector>();
    registry.Register<Audio::AudioGameEvents>();
    // Gets a name but no interface, so the registry learns of no interface that this type stands
    // for. QualityService below is described the same way.
    registry.Register<Audio::StateBasedAudio>(
        [](Engine::TypeBuilder<Audio::StateBasedAudio>& t) { t.Name("StateBasedAudio"); });
    using SnapshotSelector = Core::Values::DataObjectSelector<Engine::AudioMixerSnapshot*>;
    // The selector is a template, so each instantiation needs its own entry and its own name. The
    // type argument is a pointer, but the registered name leaves the "*" out; the interface must
    // use the same pointer argument as the selector.
    registry.Register<SnapshotSelector>([](Engine::TypeBuilder<SnapshotSelector>& t) {
        t.Name("DataObjectSelector<AudioMixerSnapshot>")
            .Implements<Core::Values::IDataObjectSelector<Engine::AudioMixerSnapshot*>>();
    });
    registry.Register<Device::SavedQualityPreferences>();
    registry.Register<Device::OnlineQualitySettings>();
    registry.Register<Device::SettingsServices>();
    registry.Register<Device::DiagnosticsFacts>();
    registry.Register<Device::RunSignals>();
    registry.Register<Device::QualityService>(
        [](Engine::TypeBuilder<Device::QualityService>& t) { t.Name("QualityService"); });
    // The interface is declared here beside the name; a change of the class's base interface has
    // to be repeated in this lambda.
    registry.Register<Device::QualityPerformanceService>([](Engine::TypeBuilder<Device::QualityPerformanceService>& t) {
        t.Name("QualityPerformanceService").Implements<Device::IQualityPerformanceService>();
    });
    registry.Register<Device::PerformanceHelper>([](Engine::TypeBuilder<Device::PerformanceHelper>& t) {
        t.Name("PerformanceHelper").Implements<Device::IPerformanceHelper>();
    });
    registry.Register<Run::GameController>();
    registry.Register<Build::BuildInformation>();
    registry.Register<States::AppLoadingStatePayload>();
    registry.Register<States::AppGameOverStatePayload>();
    // This type is also given to the component factory in RegisterAppComponents; the registry and
    // the factory are separate objects, and each call reaches the one it is made on.
    registry.Register<States::StateMachineBehaviour>();
}

// Needs both targets, because the audio and device helpers take the registry as well as the
// factory. The audio helper, for one, registers its enum and data assets in the registry and its
// components in the factory.
void RegisterAppComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    Audio::AudioContentTypes::Register(registry, components);
    Device::DeviceContentTypes::Register(registry, components);
    // From here on only the factory is used. These are the application's own components, beside
    // those that the two helpers add.
    components.Register<Root::Bootstrapper>();
    components.Register<States::MainDataContainer>();
    components.Register<States::StateMachineBehaviour>();
    components.Register<States::CameraMachineBehaviour>();
    // Registered by the economy, which sees the currency it names.
    components.Register<UI::Menu::StatusLabelCurrency>();
}

} // namespace Vellgate::App
