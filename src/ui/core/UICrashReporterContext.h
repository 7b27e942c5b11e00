#pragma once
// Keeps the crash reporter told which view is on top: the custom key
// "currentUI" holds the scene-object name (as it stands, "(Clone)" and
// all) of the screen just shown or the popup just opened; when a popup
// closes, of the popup now on top, else of the current screen, else
// "null". Init (the loading state, once) subscribes to the UI system.
// Main thread only; nothing throws.

#include "engine/base/Subscription.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::UI::Core {

class IUISystem;
class View;

class UICrashReporterContext final {
public:
    static constexpr std::string_view CurrentUIKey = "currentUI";

    explicit UICrashReporterContext(std::shared_ptr<IUISystem> uiSystem);
    ~UICrashReporterContext();

    void Init();

    static void Reflect(Engine::TypeBuilder<UICrashReporterContext>& t);

private:
    void SetKey(const View* view);
    void OnPopupClosed();

    std::shared_ptr<IUISystem> _uiSystem;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
    Engine::Subscription _screenChanged;
    Engine::Subscription _popupShown;
    Engine::Subscription _popupClosed;
};

} // namespace Vellgate::UI::Core
