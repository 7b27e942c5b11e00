#pragma once
// The shared body of the chunks' camera areas (theme and transform): a
// DataObjectProviderTrigger whose zone data comes from the default camera
// data by a lookup of the derived class, and which registers with its
// camera selector while the runner is inside. The data and the selector
// come from the providers handed to the derived class's InitializeType;
// without them the zone data is null and registration does nothing.

#include "core/values/IDataObjectSelector.h"
#include "engine/reflect/Provider.h"
#include "run/DataObjectProviderTrigger.h"
#include "run/camera/DefaultCameraData.h"

namespace Vellgate::Run::Camera {

template <class Data>
class CameraDataAreaTrigger : public DataObjectProviderTrigger<const Data*> {
public:
    using Selector = Core::Values::IDataObjectSelector<const Data*>;

    static void InitializeType(Engine::Provider<DefaultCameraData> defaultCameraData,
                               Engine::Provider<Selector> dataObjectSelector) {
        State() = TypeState{std::move(defaultCameraData), std::move(dataObjectSelector)};
    }
    static void ResetTypeForTests() { State() = TypeState{}; }

protected:
    CameraDataAreaTrigger() = default;
    CameraDataAreaTrigger(const CameraDataAreaTrigger& other) = default;

    virtual const Data* Lookup(const DefaultCameraData& data) const = 0;

    const Data* zoneSpecificDataObject() const override {
        if (!State().data) return nullptr;
        auto data = State().data();
        return data ? Lookup(*data) : nullptr;
    }
    void Register() override {
        if (!State().selector) return;
        if (auto selector = State().selector()) selector->RegisterDataProvider(this);
    }
    void Deregister() override {
        if (!State().selector) return;
        if (auto selector = State().selector()) selector->DeregisterDataProvider(this);
    }

private:
    struct TypeState {
        Engine::Provider<DefaultCameraData> data;
        Engine::Provider<Selector> selector;
    };
    static TypeState& State() {
        static TypeState state;
        return state;
    }
};

} // namespace Vellgate::Run::Camera
