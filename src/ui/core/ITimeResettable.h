#pragma once
// An animator the UI can restart from its first moment (a highlight's
// colour pulse shown again) without knowing its kind.

namespace Vellgate::UI::Core {

class ITimeResettable {
public:
    virtual ~ITimeResettable() = default;
    virtual void ResetTime() = 0;
};

} // namespace Vellgate::UI::Core
