/*
 * Turns two gradings into one lookup blend and writes it to the component, which is enabled only
 * while _active is set and a lookup is in use.
 */
#include "rendering/ColorCorrectionEffect.h"

#include "rendering/ColorCorrectionComponent.h"

namespace Vellgate::Rendering {

ColorCorrectionSettings ColorCorrectionEffect::Blend(const ColorCorrectionSettings& from,
                                                     const ColorCorrectionSettings& to, float t) const {
    // From's own source and blend are dropped: from target A to target B at 0.25 gives target B,
    // source A, blend 0.25.
    return ColorCorrectionSettings{to.targetLut, from.targetLut, t};
}

void ColorCorrectionEffect::ApplyEffectSettings(const ColorCorrectionSettings& settings) {
    if (!_component) return;
    _component->lookupTexture = settings.sourceLut ? settings.sourceLut : settings.targetLut;
    _component->blendTexture = settings.targetLut;
    _component->blendAmount = settings.lutBlend;
    _component->setEnabled(_active && _component->lookupTexture != nullptr);
}

void ColorCorrectionEffect::SetEffectActive(bool active) {
    _active = active;
    if (_component) _component->setEnabled(active && _component->lookupTexture != nullptr);
}

} // namespace Vellgate::Rendering
