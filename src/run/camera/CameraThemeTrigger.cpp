#include "run/camera/CameraThemeTrigger.h"

#include "core/values/IDataObjectSelector.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/camera/CameraThemeData.h"
#include "run/camera/DefaultCameraData.h"

namespace Vellgate::Run::Camera {

namespace {

struct TypeState {
    Engine::Provider<DefaultCameraData> data;
    Engine::Provider<CameraThemeTrigger::Selector> selector;
};

TypeState& State() {
    static TypeState state;
    return state;
}

} // namespace

void CameraThemeTrigger::InitializeType(Engine::Provider<DefaultCameraData> defaultCameraData,
                                        Engine::Provider<Selector> themeDataObjectSelector) {
    State() = TypeState{std::move(defaultCameraData), std::move(themeDataObjectSelector)};
}

void CameraThemeTrigger::ResetTypeForTests() { State() = TypeState{}; }

const CameraThemeData* CameraThemeTrigger::zoneSpecificDataObject() const {
    if (!State().data) return nullptr;
    auto data = State().data();
    return data ? data->GetThemeData(_world, _zone) : nullptr;
}

const std::shared_ptr<Core::Logging::Log>& CameraThemeTrigger::log() const {
    static const auto log = Core::Logging::Log::Create("CameraThemeTrigger");
    return log;
}

void CameraThemeTrigger::Register() {
    if (!State().selector) return;
    if (auto selector = State().selector()) selector->RegisterDataProvider(this);
}

void CameraThemeTrigger::Deregister() {
    if (!State().selector) return;
    if (auto selector = State().selector()) selector->DeregisterDataProvider(this);
}

void CameraThemeTrigger::Reflect(Engine::TypeBuilder<CameraThemeTrigger>& t) {
    t.Name("CameraThemeTrigger")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &CameraThemeTrigger::InitializeType)
        .Field("_overrideData", &CameraThemeTrigger::_overrideData)
        .Field("_world", &CameraThemeTrigger::_world)
        .Field("_zone", &CameraThemeTrigger::_zone)
        .Field("_cameraOverrideThemeData", &CameraThemeTrigger::_cameraOverrideThemeData);
}

} // namespace Vellgate::Run::Camera
