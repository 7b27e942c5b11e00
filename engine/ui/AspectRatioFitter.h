#pragma once
// Keeps its element's rectangle at a width-over-height ratio: the width
// sets the height, the height the width, or the parent's rectangle is
// fitted inside or covered (the element centred on the parent). It sizes
// the element when the ratio or the mode is set and when it is enabled.
// A ratio of 0 or less, or a missing parent for the parent modes, changes
// nothing. Nothing here throws.

#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace Engine {

template <class T>
class TypeBuilder;

class AspectRatioFitter : public Behaviour {
public:
    enum class AspectMode : std::int32_t {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4,
    };

    AspectRatioFitter() = default;

    AspectMode aspectMode() const { return _aspectMode; }
    void setAspectMode(AspectMode value) {
        _aspectMode = value;
        Apply();
    }
    float aspectRatio() const { return _aspectRatio; }
    void setAspectRatio(float value) {
        _aspectRatio = value;
        Apply();
    }

    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<AspectRatioFitter>& t);

protected:
    AspectRatioFitter(const AspectRatioFitter& other) = default;
    void OnEnable() override { Apply(); }

private:
    void Apply();

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1.0f;
};

} // namespace Engine
