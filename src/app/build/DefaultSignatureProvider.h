#pragma once
// The signature provider of platforms without package signatures: empty.

#include <string>

#include "app/build/ISignatureProvider.h"

namespace Vellgate::App::Build {

class DefaultSignatureProvider final : public ISignatureProvider {
public:
    const std::string& packageSignature() const override { return _packageSignature; }

private:
    std::string _packageSignature;
};

} // namespace Vellgate::App::Build
