#include "debug/DebugTypes.h"

#include "debug/FpsBenchmarkManager.h"
#include "debug/FpsTracker.h"
#include "debug/OverlayPopup.h"
#include "debug/SettingsContent.h"
#include "debug/SettingsEntry.h"
#include "debug/SettingsPopup.h"
#include "debug/SpreadsheetUploader.h"
#include "debug/Spreadsheets.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

void RegisterDebugTypes(Engine::TypeRegistry& registry) {
    registry.Register<SpreadsheetUploader>();
    registry.Register<Spreadsheets>();
    registry.Register<FpsBenchmarkManager>();
    registry.Register<FpsTracker>();
    registry.Register<OverlayPopup>();
    registry.Register<SettingsPopup>();
    registry.Register<SettingsContent>();
    registry.Register<SettingsEntry>();
}

void RegisterDebugComponents(Engine::ComponentFactory& components) {
    components.Register<OverlayPopup>();
    components.Register<SettingsPopup>();
    components.Register<SettingsContent>();
    components.Register<SettingsEntry>();
}

} // namespace Vellgate::Debug
