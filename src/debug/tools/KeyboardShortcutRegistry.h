#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// The development build's keyboard shortcuts: each registered method with
// its shortcuts (several per method allowed), in registration order.
// GetAllMethods lists them; Poll runs, once a frame, every method one of
// whose shortcuts' key went down this frame while its hold key (if any) is
// held. A method that throws is logged and the others still run.
//
// Fails: registering a method without a name or an action, or without a
// shortcut, throws ArgumentError.

#include "debug/tools/KeyboardShortcutAttribute.h"

#include <functional>
#include <string>
#include <vector>

namespace Vellgate::Debug {

class KeyboardShortcutRegistry {
public:
    struct Method {
        std::string name;
        std::function<void()> invoke;
        std::vector<KeyboardShortcutAttribute> shortcuts;
    };

    void Register(std::string name, std::function<void()> invoke, std::vector<KeyboardShortcutAttribute> shortcuts);
    const std::vector<Method>& GetAllMethods() const { return _methods; }
    void Poll() const;

private:
    std::vector<Method> _methods;
};

} // namespace Vellgate::Debug

#endif
