#pragma once
// An identifier of this installation of the game.

#include <string>

namespace Vellgate::Online {

class IInstallationInfo {
public:
    virtual ~IInstallationInfo() = default;
    virtual std::string id() = 0;
};

} // namespace Vellgate::Online
