#pragma once
// The remote configuration's last successful fetch: its time and every key
// with its value as text. Stored so the next start applies the same
// overrides without network.

#include "engine/base/DateTime.h"

#include <map>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct OverrideData {
    Engine::DateTime fetchTime = Engine::DateTime::MinValue;
    std::map<std::string, std::string> settings;

    static void Reflect(Engine::TypeBuilder<OverrideData>& t);
};

} // namespace Vellgate::Online
