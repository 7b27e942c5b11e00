#include "ui/UITypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/IconTransform.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/UICrashReporterContext.h"
#include "ui/core/UISystem.h"
#include "ui/core/WatermarkApplier.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/SlideInRegistry.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/UI3DCamera.h"

namespace Vellgate::UI {

void RegisterUITypes(Engine::TypeRegistry& registry) {
    registry.Register<Vellgate::UI::Core::IconTransform>();
    registry.Register<Menu::BreadcrumbAsset>();
    registry.Register<Menu::SlideInRegistry>();
    registry.Register<Vellgate::UI::Core::UISystem>();
    registry.Register<Vellgate::UI::Core::UICrashReporterContext>();
    // Header-only: named here.
    registry.Register<Menu::StatusBarManager>([](Engine::TypeBuilder<Menu::StatusBarManager>& t) {
        t.Name("StatusBarManager").Base<Engine::Behaviour>();
    });
}

void RegisterUIComponents(Engine::ComponentFactory& components) {
    components.Register<Vellgate::UI::Core::LoadingScreen>();
    components.Register<Vellgate::UI::Core::WatermarkApplier>();
    components.Register<Menu::StatusBarManager>();
    components.Register<Presentation::RenderTextureCamera>();
    components.Register<Presentation::UI3DCamera>();
}

} // namespace Vellgate::UI
