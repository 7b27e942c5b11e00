#pragma once
// An effect that shakes the run camera: Play starts a shake with
// _cameraShakeParameters on the camera rig's modifier and keeps its
// handle, Stop stops that shake only; it runs while its shake does. The
// modifier comes, on first use, from the provider InitializeType was given
// (the composition root: the camera machine's); without one nothing
// shakes.

#include "rendering/VFX.h"
#include "run/camera/CameraModifier.h"

#include <functional>

namespace Vellgate::Run::Camera {

class CameraShakeParameters;

class CameraShakeVFX : public Rendering::VFX {
public:
    CameraShakeVFX() = default;
    CameraShakeVFX(const CameraShakeVFX& other)
        : Rendering::VFX(other), _cameraShakeParameters(other._cameraShakeParameters) {}

    bool isEffectActive() const override;

    const CameraShakeParameters* _cameraShakeParameters = nullptr;

    static void InitializeType(std::function<CameraModifier*()> cameraModifier);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CameraShakeVFX>& t);

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    CameraModifier* Modifier() const;

    CameraModifier::Handle _shake;
};

} // namespace Vellgate::Run::Camera
