#pragma once
// Shows the build's watermark text over the loading screen, or removes
// itself when the text is empty (release builds).

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class WatermarkApplier : public Engine::Behaviour {
public:
    std::string watermarkText;

    void UpdateWatermark();
    bool shown() const { return _shown; }

    static void Reflect(Engine::TypeBuilder<WatermarkApplier>& t);

private:
    bool _shown = false;
};

} // namespace Vellgate::UI::Core
