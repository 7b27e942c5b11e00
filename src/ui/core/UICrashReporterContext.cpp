/*
 * Keeps one crash reporter key holding the name of the view that was last shown or came back to
 * the front. Init subscribes to three UI events, and each ends in SetKey, so the most recent event
 * decides the value. Until Init runs, nothing is reported.
 */
#include "ui/core/UICrashReporterContext.h"

#include "analytics/AnalyticsRuntime.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"

namespace Vellgate::UI::Core {

UICrashReporterContext::UICrashReporterContext(std::shared_ptr<IUISystem> uiSystem)
    : _uiSystem(std::move(uiSystem)), _log(Vellgate::Core::Logging::Log::Create("UICrashReporterContext")) {
    // Tests the member, as the parameter has been moved from by now.
    if (!_uiSystem) throw Engine::ArgumentNullError("uiSystem");
}

UICrashReporterContext::~UICrashReporterContext() = default;

void UICrashReporterContext::Init() {
    _screenChanged = _uiSystem->screenChanged().Subscribe([this](View* screen) { SetKey(screen); });
    _popupShown = _uiSystem->popupShown().Subscribe([this](View* popup) { SetKey(popup); });
    _popupClosed = _uiSystem->popupClosed().Subscribe([this](View*) { OnPopupClosed(); });
}

void UICrashReporterContext::OnPopupClosed() {
    // The closed view is not used: if another popup is still current the key takes its name, and
    // with none left, the current screen's.
    const View* top = _uiSystem->currentPopup();
    SetKey(top ? top : _uiSystem->currentScreen());
}

// A null view is recorded as "null". An exception from the reporter is logged and stopped here, so
// it does not reach the sender of the UI event.
void UICrashReporterContext::SetKey(const View* view) {
    try {
        Analytics::AnalyticsRuntime::instance().SetCrashReporterKey(std::string(CurrentUIKey),
                                                                    view ? view->name() : std::string("null"));
    } catch (...) {
        _log->Error("Could not set the crash key: " + Engine::DescribeException(std::current_exception()));
    }
}

void UICrashReporterContext::Reflect(Engine::TypeBuilder<UICrashReporterContext>& t) {
    t.Name("UICrashReporterContext")
        .Constructor<std::shared_ptr<IUISystem>>({"uiSystem"})
        .Method("Init", &UICrashReporterContext::Init);
}

} // namespace Vellgate::UI::Core
