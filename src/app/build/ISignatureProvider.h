#pragma once
// Identifies the signing certificates of the installed package; only
// reported (crash metadata "PackageSignature", analytics "game_signature").

#include <string>

namespace Vellgate::App::Build {

class ISignatureProvider {
public:
    virtual ~ISignatureProvider() = default;
    // Empty when the platform has none or the lookup failed.
    virtual const std::string& packageSignature() const = 0;
};

} // namespace Vellgate::App::Build
