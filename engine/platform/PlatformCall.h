#pragma once
// One call made to a platform stand-in: its name ("Analytics.SetUserProperty")
// and its arguments as text, in the order the call takes them.

#include <string>
#include <vector>

namespace Engine {

struct PlatformCall {
    std::string name;
    std::vector<std::string> arguments;

    bool operator==(const PlatformCall&) const = default;
};

} // namespace Engine
