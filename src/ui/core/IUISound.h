#pragma once
// A UI sound the views keep and play again (the popup's open sound).

namespace Vellgate::UI::Core {

class IUISound {
public:
    virtual ~IUISound() = default;
    virtual void Play() = 0;
};

} // namespace Vellgate::UI::Core
