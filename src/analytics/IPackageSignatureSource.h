#pragma once
// The app package's signature text as analytics reports it (answered by
// the app's ISignatureProvider); empty when the platform has none.

#include <string>

namespace Vellgate::Analytics {

class IPackageSignatureSource {
public:
    virtual ~IPackageSignatureSource() = default;
    virtual const std::string& packageSignature() const = 0;
};

} // namespace Vellgate::Analytics
