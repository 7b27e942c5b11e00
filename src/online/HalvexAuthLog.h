#pragma once
// The console lines of the account client ("[HalvexAuth] "). Callers never
// pass a token, an account id or a code.

#include <string_view>

namespace Vellgate::Online {

class HalvexAuthLog {
public:
    HalvexAuthLog() = delete;
    static void Error(std::string_view message);
    static void Warning(std::string_view message);
    static void Info(std::string_view message);
};

} // namespace Vellgate::Online
