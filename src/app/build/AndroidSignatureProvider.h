#pragma once
// The package signature on Android: Base64 of the SHA-256 of the text
// "<package name>\n" followed, per signature, by "<its text>\n<its hash code
// in upper-case hexadecimal, two's complement>\n". Computed once, in the
// constructor, on the main thread.
//
// A failing platform lookup never ends start-up: it logs an error and the
// signature stays empty (it is only reported, never compared).

#include "app/build/ISignatureProvider.h"
#include "app/build/PackageSignatureInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::App::Build {

class AndroidSignatureProvider final : public ISignatureProvider {
public:
    // Asks the platform bridge; may throw.
    using PackageLookup = std::function<PackageSignatureInfo()>;

    explicit AndroidSignatureProvider(const PackageLookup& lookup);

    const std::string& packageSignature() const override { return _packageSignature; }

    static std::string ComputeSignature(const PackageSignatureInfo& info);

private:
    std::string _packageSignature;
};

} // namespace Vellgate::App::Build
