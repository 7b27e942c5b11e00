#pragma once
// The input surface's drag step: a drag starts after pixelDragThreshold
// pixels of travel, but a press on another target (a button) is released
// only after pixelDragClickThreshold pixels, so a finger that moves a little
// still taps the button. Distances compare squared lengths, so exactly the
// threshold counts as reached.

#include "engine/ui/PointerDragModule.h"

namespace Vellgate::Run::Input {

class CustomStandaloneInputModule : public Engine::PointerDragModule {
public:
    float pixelDragThreshold() const { return _pixelDragThreshold; }
    void setPixelDragThreshold(float value) { _pixelDragThreshold = value; }
    float pixelDragClickThreshold() const { return _pixelDragClickThreshold; }
    void setPixelDragClickThreshold(float value) { _pixelDragClickThreshold = value; }

    void ProcessDrag(Engine::PointerDrag& drag, int eventSystemDragThreshold) override;

private:
    float _pixelDragThreshold = 1.0f;
    float _pixelDragClickThreshold = 20.0f;
};

} // namespace Vellgate::Run::Input
