#pragma once
// The four settings switches as they stood at one moment: sound effects,
// music, high-quality graphics and high frame rate. The settings list takes
// one when it is shown and one when it is hidden.

namespace Vellgate::Analytics {

struct SettingsSnapshot {
    bool soundEffects = false;
    bool music = false;
    bool highQualityGraphics = false;
    bool highFrameRate = false;

    bool operator==(const SettingsSnapshot&) const = default;
};

} // namespace Vellgate::Analytics
