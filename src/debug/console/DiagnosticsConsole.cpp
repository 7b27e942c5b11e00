#include "debug/console/DiagnosticsConsole.h"

#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Diagnostics {

void Console::Awake() {
    _stored = Engine::Console::messageReceivedThreaded().Subscribe(
        [this](const std::string& message, const std::string& stack, Engine::LogType type) {
            HandleLog(message, stack, type);
        });
    _shown = Engine::Console::messageReceived().Subscribe(
        [this](const std::string& message, const std::string& stack, Engine::LogType type) {
            CheckShowConsole(message, stack, type);
        });
}

void Console::OnDestroy() {
    _stored.Unsubscribe();
    _shown.Unsubscribe();
}

void Console::CheckShowConsole(const std::string&, const std::string&, Engine::LogType type) {
    const Filter bit = GetFilterFromLogType(type);
    if ((filter() & static_cast<int>(bit)) == 0 || enabled()) return;
    bool shows = false;
    {
        const std::lock_guard lock(_logsLock);
        shows = ShowsAutomatically(bit);
    }
    if (!shows) return;
    setEnabled(true);
    ScrollToBottom();
}

void Console::Reflect(Engine::TypeBuilder<Console>& t) {
    t.Name("Diagnostics.Console");
    ReflectSettings(t);
}

} // namespace Vellgate::Diagnostics
