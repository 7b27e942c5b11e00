#include "app/AppTypes.h"

#include "app/audio/AudioContentTypes.h"
#include "app/build/BuildInformation.h"
#include "app/build/DefaultSignatureProvider.h"
#include "app/build/LoadingStats.h"
#include "app/device/DeviceContentTypes.h"
#include "app/device/DeviceUtilitySimulated.h"
#include "app/root/Bootstrapper.h"
#include "app/states/AppGameOverStatePayload.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/GameController.h"
#include "app/states/MainDataContainer.h"
#include "app/states/StateMachineBehaviour.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App {

void RegisterAppTypes(Engine::TypeRegistry& registry) {
    registry.Register<Build::LoadingStats>();
    // Header-only: named here.
    registry.Register<Build::DefaultSignatureProvider>([](Engine::TypeBuilder<Build::DefaultSignatureProvider>& t) {
        t.Name("DefaultSignatureProvider").Implements<Build::ISignatureProvider>();
    });
    registry.Register<Device::DeviceUtilitySimulated>();
    registry.Register<Run::GameController>();
    registry.Register<Build::BuildInformation>();
    registry.Register<States::AppLoadingStatePayload>();
    registry.Register<States::AppGameOverStatePayload>();
    registry.Register<States::StateMachineBehaviour>();
}

void RegisterAppComponents(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    Audio::AudioContentTypes::Register(registry, components);
    Device::DeviceContentTypes::Register(registry, components);
    components.Register<Root::Bootstrapper>();
    components.Register<States::MainDataContainer>();
    components.Register<States::StateMachineBehaviour>();
    components.Register<States::CameraMachineBehaviour>();
}

} // namespace Vellgate::App
