#pragma once
// The debug tools' access to the diagnostics console: Init finds the first
// Diagnostics::Console of the loaded scenes or creates one on an object of
// its own, keeps it across scene loads, configures it (show on exception,
// stack traces shown, nothing collapsed) and leaves it hidden. The other
// calls act on that console and do nothing before Init.

#include "debug/console/ConsoleBase.h"

namespace Vellgate::Diagnostics {
class Console;
}

namespace Vellgate::Debug::DebugUtility {

class ConsoleDebugging {
public:
    static void Init();
    static void ShowConsole();
    static bool showOnError();
    static void setShowOnError(bool value);
    static bool showOnException();
    static void setShowOnException(bool value);
    static int filter();
    static void setFilter(int value);

    static Diagnostics::Console* console() { return _consoleInstance; }
    // Tests only: forgets the console.
    static void Reset() { _consoleInstance = nullptr; }

private:
    static Diagnostics::Console* _consoleInstance;
};

} // namespace Vellgate::Debug::DebugUtility
