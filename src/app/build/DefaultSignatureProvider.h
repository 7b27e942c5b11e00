#pragma once
// The signature provider of platforms without package signatures: empty.

#include "app/build/ISignatureProvider.h"

#include <string>

namespace Vellgate::App::Build {

class DefaultSignatureProvider final : public ISignatureProvider {
public:
    const std::string& packageSignature() const override { return _packageSignature; }

private:
    std::string _packageSignature;
};

} // namespace Vellgate::App::Build
