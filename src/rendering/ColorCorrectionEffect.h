#pragma once
// Colour grading: Blend(from, to, t) gives target = to's target, source =
// from's target, blend = t. Applying puts the source lookup (else the
// target) in use, the target as the blend lookup and the blend amount on
// the component, and enables the component only when it has a lookup in
// use. Without a component (or with it switched off by quality) nothing is
// applied. SetEffectActive switches the component.

#include "rendering/CameraEffect.h"
#include "rendering/ColorCorrectionSettings.h"

namespace Vellgate::Rendering {

class ColorCorrectionComponent;

class ColorCorrectionEffect final : public CameraEffect<ColorCorrectionSettings> {
public:
    explicit ColorCorrectionEffect(ColorCorrectionComponent* component) : _component(component) {}
    ColorCorrectionSettings Blend(const ColorCorrectionSettings& from, const ColorCorrectionSettings& to,
                                  float t) const override;
    void ApplyEffectSettings(const ColorCorrectionSettings& settings) override;
    void SetEffectActive(bool active);
    bool effectActive() const { return _active; }

private:
    ColorCorrectionComponent* _component;
    bool _active = true;
};

} // namespace Vellgate::Rendering
