#pragma once
// What the platform tells about the installed package: its name and, per
// signing certificate, its character-string form and 32-bit hash code.

#include <cstdint>
#include <string>
#include <vector>

namespace Vellgate::App::Build {

struct PackageSignatureInfo {
    struct Signature {
        std::string text;
        std::int32_t hashCode = 0;
    };
    std::string packageName;
    std::vector<Signature> signatures;
};

} // namespace Vellgate::App::Build
