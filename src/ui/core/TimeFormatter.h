#pragma once
// Turns a remaining time into display text; the concrete formatters are
// data assets of the features that show times.

#include "engine/base/TimeSpan.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class TimeFormatter {
public:
    virtual ~TimeFormatter() = default;
    virtual std::string GetFormatted(Engine::TimeSpan time) const = 0;

    static void Reflect(Engine::TypeBuilder<TimeFormatter>& t);
};

} // namespace Vellgate::UI::Core
