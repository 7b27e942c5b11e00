#pragma once
// The colour (matcap) tint of the runner's model. When enabled it gives
// its target renderers (and the alternative set, with the alternative
// material) a copy of the source material with the "BLEND_MATCAPS" keyword
// on, and gives them their own materials back when disabled. The tint is
// "_MatcapBlend" (SetBlend) of a second matcap texture ("_SecondaryMatcap",
// SetBlendMatcap).
//
// A value v drives the blend through _pulseCurve: held (SetBlendValue),
// pulsing between _pulseMin and _pulseMax with period _pulsePeriod
// (ToggleMatcapPulse), or fading to 0 from where it stands
// (SoftDisableBlend) in v × _fadeOutTime game seconds. A fade out time of
// 0 (or a value of 0) ends the fade at once. Play modes on enable:
// Controlled (nothing), PulseOnEnable (pulse), FlashOnEnable (full, then
// a soft disable).

#include "engine/base/AnimationCurve.h"
#include "rendering/VFX.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class Texture;
} // namespace Engine

namespace Vellgate::Rendering {

class MatcapBlender : public VFX {
public:
    enum class PlayMode { Controlled = 0, PulseOnEnable = 1, FlashOnEnable = 2 };
    static constexpr const char* MatcapBlendKeyword = "BLEND_MATCAPS";

    MatcapBlender() = default;
    MatcapBlender(const MatcapBlender& other);
    ~MatcapBlender() override;

    void SetBlendMatcap(const Engine::Texture* texture);
    void ToggleMatcapPulse(bool on);
    void SetBlendValue(float value);
    void SoftDisableBlend();
    void SetBlend(float blend);

    const Engine::Texture* texture() const { return _texture; }
    bool pulsing() const { return _pulsing; }
    bool softDisabling() const { return _softDisable; }
    // The blend last applied.
    float blend() const { return _blend; }
    float currentValue() const { return _currentValue; }
    const Engine::Material* materialInstance() const { return _materialInstance.get(); }
    // Shown from a play until a stop.
    bool isEffectActive() const override { return _shown; }

    std::vector<Engine::MeshRenderer*> _targetRenderers;
    std::shared_ptr<Engine::Material> _sourceMaterial;
    std::vector<Engine::MeshRenderer*> _alternativeTargetRenderers;
    std::shared_ptr<Engine::Material> _alternativeSourceMaterial;
    PlayMode _playMode = PlayMode::Controlled;
    float _fadeOutTime = 1.0f;
    float _pulsePeriod = 1.0f;
    float _pulseMin = 0.05f;
    float _pulseMax = 1.0f;
    Engine::AnimationCurve _pulseCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    static void Reflect(Engine::TypeBuilder<MatcapBlender>& t);

protected:
    void OnPlay() override { _shown = true; }
    void OnStop() override { _shown = false; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Give(const std::vector<Engine::MeshRenderer*>& renderers, const std::shared_ptr<Engine::Material>& copy);

    bool _shown = false;
    const Engine::Texture* _texture = nullptr;
    double _lastToggle = 0.0;
    float _currentValue = 0.0f;
    float _valueAtToggle = 0.0f;
    float _blend = 0.0f;
    bool _pulsing = false;
    bool _softDisable = false;
    std::shared_ptr<Engine::Material> _materialInstance;
    std::shared_ptr<Engine::Material> _alternativeMaterialInstance;
    // Renderers in the order they were given the copy, with their own.
    std::vector<std::pair<Engine::MeshRenderer*, std::shared_ptr<Engine::Material>>> _originalMaterials;
};

} // namespace Vellgate::Rendering
