#include "run/camera/CameraTransformTrigger.h"

#include "core/values/IDataObjectSelector.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/camera/CameraTransformData.h"
#include "run/camera/DefaultCameraData.h"

namespace Vellgate::Run::Camera {

namespace {

struct TypeState {
    Engine::Provider<DefaultCameraData> data;
    Engine::Provider<CameraTransformTrigger::Selector> selector;
};

TypeState& State() {
    static TypeState state;
    return state;
}

} // namespace

void CameraTransformTrigger::InitializeType(Engine::Provider<DefaultCameraData> defaultCameraData,
                                        Engine::Provider<Selector> transformDataObjectSelector) {
    State() = TypeState{std::move(defaultCameraData), std::move(transformDataObjectSelector)};
}

void CameraTransformTrigger::ResetTypeForTests() { State() = TypeState{}; }

const CameraTransformData* CameraTransformTrigger::zoneSpecificDataObject() const {
    if (!State().data) return nullptr;
    auto data = State().data();
    return data ? data->GetTransformData(_world, _zone) : nullptr;
}

const std::shared_ptr<Core::Logging::Log>& CameraTransformTrigger::log() const {
    static const auto log = Core::Logging::Log::Create("CameraTransformTrigger");
    return log;
}

void CameraTransformTrigger::Register() {
    if (!State().selector) return;
    if (auto selector = State().selector()) selector->RegisterDataProvider(this);
}

void CameraTransformTrigger::Deregister() {
    if (!State().selector) return;
    if (auto selector = State().selector()) selector->DeregisterDataProvider(this);
}

void CameraTransformTrigger::Reflect(Engine::TypeBuilder<CameraTransformTrigger>& t) {
    t.Name("CameraTransformTrigger")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &CameraTransformTrigger::InitializeType)
        .Field("_overrideData", &CameraTransformTrigger::_overrideData)
        .Field("_world", &CameraTransformTrigger::_world)
        .Field("_zone", &CameraTransformTrigger::_zone)
        .Field("_cameraTransformData", &CameraTransformTrigger::_cameraTransformData);
}

} // namespace Vellgate::Run::Camera
