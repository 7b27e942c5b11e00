#pragma once
// The colours of a card module's parts, named in designer data: the
// stroke, the volume, the highlight and the two ends of the body's
// gradient (top and bottom). An unset colour leaves its part as the
// template has it.

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::UI::Presentation {

struct CardModuleColors {
    Core::ColorAsset* stroke = nullptr;
    Core::ColorAsset* volume = nullptr;
    Core::ColorAsset* highlight = nullptr;
    Core::ColorAsset* baseTop = nullptr;
    Core::ColorAsset* baseBottom = nullptr;

    template <class B>
    static void Reflect(B& t) {
        t.Name("CardModuleColors")
            .Field("stroke", &CardModuleColors::stroke)
            .Field("volume", &CardModuleColors::volume)
            .Field("highlight", &CardModuleColors::highlight)
            .Field("baseTop", &CardModuleColors::baseTop)
            .Field("baseBottom", &CardModuleColors::baseBottom);
    }
};

} // namespace Vellgate::UI::Presentation
