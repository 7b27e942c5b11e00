#pragma once
// A UI sound the views keep and play again (the popup's open sound), and
// stop (a count-up's running sound; nothing for a sound that cannot).

namespace Vellgate::UI::Core {

class IUISound {
public:
    virtual ~IUISound() = default;
    virtual void Play() = 0;
    virtual void Stop() {}
};

} // namespace Vellgate::UI::Core
