#pragma once
// Shows the build's watermark text over the UI, or removes its own object
// (label included) when the text is empty (release builds). Run once at
// start-up by the composition root.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class WatermarkData;

class WatermarkApplier : public Engine::Behaviour {
public:
    WatermarkData* _watermarkData = nullptr;
    Engine::Label* _label = nullptr;

    void UpdateWatermark();

    static void Reflect(Engine::TypeBuilder<WatermarkApplier>& t);
};

} // namespace Vellgate::UI::Core
