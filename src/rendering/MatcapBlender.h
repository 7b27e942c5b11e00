#pragma once
// The colour (matcap) tint of the runner's model. Least form: it keeps the
// tint texture, whether it pulses and the blend it was set to (a soft
// disable fades the blend out to 0).

#include "rendering/VFX.h"

namespace Engine {
class Texture;
}

namespace Vellgate::Rendering {

class MatcapBlender : public VFX {
public:
    void SetBlendTexture(const Engine::Texture* texture) { _texture = texture; }
    void TogglePulse(bool on) { _pulsing = on; }
    void FullyBlend() {
        _pulsing = false;
        _blend = 1.0f;
    }
    void SoftDisable() {
        _pulsing = false;
        _blend = 0.0f;
    }
    const Engine::Texture* texture() const { return _texture; }
    bool pulsing() const { return _pulsing; }
    float blend() const { return _blend; }
    // Shown from a play until a stop.
    bool isEffectActive() const override { return _shown; }

protected:
    void OnPlay() override { _shown = true; }
    void OnStop() override { _shown = false; }

private:
    bool _shown = false;
    const Engine::Texture* _texture = nullptr;
    bool _pulsing = false;
    float _blend = 0.0f;
};

} // namespace Vellgate::Rendering
