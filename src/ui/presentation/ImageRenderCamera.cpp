/*
 * Keeps one test override that is looked at on each call, so handing one in takes effect at once
 * and handing in null restores the services' answer.
 */
#include "ui/presentation/ImageRenderCamera.h"

#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Presentation {

namespace {
Core::IUISystem* testSystem = nullptr;
}

Core::IUISystem* ImageCameraUISystem() {
    if (testSystem) return testSystem;
    static Core::ViewService<Core::IUISystem> system;
    if (!Core::ViewServices::installed()) return nullptr;
    return &system.get();
}

void SetImageCameraUISystemForTests(Core::IUISystem* system) { testSystem = system; }

} // namespace Vellgate::UI::Presentation
