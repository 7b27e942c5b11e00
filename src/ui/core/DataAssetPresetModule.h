#pragma once
// Applies a colour preset (a data asset TPreset of colours) to a view
// element. Setting preset to another asset stores it and applies it; the
// same asset again does nothing. The helpers colour a graphic or a
// gradient from the preset's colours: each returns false (and colours
// nothing) when the setter or a colour is missing, and keeps the setter's
// own current opacity for every opacity not given.

#include "engine/scene/Behaviour.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"

#include <optional>

namespace Vellgate::UI::Core {

class ColorAsset;

template <class TPreset>
class DataAssetPresetModule : public Engine::Behaviour {
public:
    // Designer data.
    TPreset* _preset = nullptr;

    TPreset* preset() const { return _preset; }
    void setPreset(TPreset* value) {
        if (value == _preset) return;
        _preset = value;
        ApplyPreset(value);
    }

    static bool TrySetColor(SetGraphicColor* setter, ColorAsset* color, std::optional<float> opacity = std::nullopt) {
        if (!setter || !color) return false;
        setter->Set(color, opacity.value_or(setter->_opacity));
        return true;
    }
    static bool TrySetColors(SetGradientColor* setter, ColorAsset* bottom, ColorAsset* top,
                             std::optional<float> bottomAlpha = std::nullopt,
                             std::optional<float> topAlpha = std::nullopt) {
        if (!setter || !top || !bottom) return false;
        setter->Set(bottom, top, bottomAlpha.value_or(setter->_opacityA), topAlpha.value_or(setter->_opacityB));
        return true;
    }

protected:
    virtual void ApplyPreset(TPreset* value) = 0;
};

} // namespace Vellgate::UI::Core
