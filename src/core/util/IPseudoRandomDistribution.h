#pragma once
// A chance roll that may carry state between rolls (see
// PseudoRandomDistribution).

namespace Vellgate::Core::Util {

class IPseudoRandomDistribution {
public:
    virtual ~IPseudoRandomDistribution() = default;
    virtual bool Roll() = 0;
};

} // namespace Vellgate::Core::Util
