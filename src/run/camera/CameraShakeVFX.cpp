/*
 * Ties an effect's play and stop to one shake on the camera modifier, remembered by its handle.
 * The modifier is asked for again at each call rather than stored, so a missing one simply makes
 * that call do nothing.
 */
#include "run/camera/CameraShakeVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "run/camera/CameraShakeParameters.h"

#include <utility>

namespace Vellgate::Run::Camera {

namespace {

// Class-wide, handed over by the composition root (InitializeType).
std::function<CameraModifier*()>& ModifierProvider() {
    static std::function<CameraModifier*()> provider;
    return provider;
}

} // namespace

void CameraShakeVFX::InitializeType(std::function<CameraModifier*()> cameraModifier) {
    ModifierProvider() = std::move(cameraModifier);
}

void CameraShakeVFX::ResetTypeForTests() { ModifierProvider() = nullptr; }

CameraModifier* CameraShakeVFX::Modifier() const { return ModifierProvider() ? ModifierProvider()() : nullptr; }

bool CameraShakeVFX::isEffectActive() const {
    // Without a handle nothing was started, so the provider isn't even asked.
    CameraModifier* modifier = _shake ? Modifier() : nullptr;
    return modifier && modifier->IsShaking(_shake);
}

void CameraShakeVFX::OnPlay() {
    if (CameraModifier* modifier = Modifier()) _shake = modifier->Shake(_cameraShakeParameters);
}

void CameraShakeVFX::OnStop() {
    if (CameraModifier* modifier = _shake ? Modifier() : nullptr) modifier->StopShake(_shake);
    // Dropped even when no modifier was found, so a stopped effect reports itself inactive.
    _shake = nullptr;
}

void CameraShakeVFX::Reflect(Engine::TypeBuilder<CameraShakeVFX>& t) {
    t.Name("CameraShakeVFX")
        .Base<Rendering::VFX>()
        .Field("_cameraShakeParameters", &CameraShakeVFX::_cameraShakeParameters);
}

} // namespace Vellgate::Run::Camera
