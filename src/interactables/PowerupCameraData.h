#pragma once
// The camera-data selector the speed suit and the drone ride hand their
// camera placements to: the speed suit registers its placement while it
// runs (until it speeds down), the drone ride overrides the camera for its
// ride (not the getaway's). The composition root installs the selector
// once; without it the powerups leave the camera alone.

#include "core/values/IDataObjectSelector.h"
#include "engine/reflect/Provider.h"

#include <memory>

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Interactables {

class PowerupCameraData {
public:
    using Selector = Core::Values::IDataObjectSelector<const Core::Camera::CameraTransformData*>;

    static void InitializeType(Engine::Provider<Selector> dataObjectSelector);
    static void ResetTypeForTests() { InitializeType({}); }
    // Null until installed, or while the root holds none.
    static std::shared_ptr<Selector> selector();

private:
    static Engine::Provider<Selector>& SelectorProvider();
};

} // namespace Vellgate::Interactables
