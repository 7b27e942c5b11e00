#pragma once
// What the online settings remember of the record they hold: when it
// expires, the SHA-1 of the answer body that produced it, and the
// parameters of that download.

#include "engine/base/DateTime.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct OnlineSettingsMetaData {
    Engine::DateTime expires;
    std::vector<std::uint8_t> sha1;
    std::map<std::string, std::string> parameters;

    static void Reflect(Engine::TypeBuilder<OnlineSettingsMetaData>& t);
};

} // namespace Vellgate::Online
