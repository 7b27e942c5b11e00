#include "ui/core/WatermarkApplier.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"

namespace Vellgate::UI::Core {

void WatermarkApplier::UpdateWatermark() {
    if (!watermarkText.empty()) {
        _shown = true;
        return;
    }
    if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(this);
}

void WatermarkApplier::Reflect(Engine::TypeBuilder<WatermarkApplier>& t) {
    t.Name("WatermarkApplier").Base<Engine::Behaviour>().Field("watermarkText", &WatermarkApplier::watermarkText);
}

} // namespace Vellgate::UI::Core
