#pragma once
// A child that the layouts leave where it is and do not measure.

namespace Vellgate::UI::Core {

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Vellgate::UI::Core
