/*
 * Decides once per call between two outcomes: write the text into the label, or destroy the whole
 * object this component sits on.
 */
#include "ui/core/WatermarkApplier.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Label.h"
#include "ui/core/WatermarkData.h"

namespace Vellgate::UI::Core {

void WatermarkApplier::UpdateWatermark() {
    if (_watermarkData && !_watermarkData->watermarkText.empty()) {
        // With text but no label assigned, the object is kept and nothing is written.
        if (_label) _label->setText(_watermarkData->watermarkText);
        return;
    }
    // Missing data counts as empty text. Without an active scene manager the object simply stays.
    if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(sceneObject());
}

void WatermarkApplier::Reflect(Engine::TypeBuilder<WatermarkApplier>& t) {
    t.Name("WatermarkApplier")
        .Base<Engine::Behaviour>()
        .Field("_watermarkData", &WatermarkApplier::_watermarkData)
        .Field("_label", &WatermarkApplier::_label);
}

} // namespace Vellgate::UI::Core
