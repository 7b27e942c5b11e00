#pragma once
// What a pager answers to its helpers (a scrollbar, the main screen): page
// changes, the move switch, the page under the content now (made
// current), the start of a move and the navigation lock.

#include <functional>

namespace Vellgate::UI::Menu {

class IScrollSnap {
public:
    virtual ~IScrollSnap() = default;
    virtual void ChangePage(int page) = 0;
    virtual void SetLerp(bool value) = 0;
    virtual int CurrentPage() = 0;
    virtual void StartScreenChange() = 0;
    // onComplete may be empty; it runs once the bar has slid (at once when
    // nothing changes).
    virtual void ToggleNavigation(bool canScroll, bool instant, std::function<void()> onComplete) = 0;
};

} // namespace Vellgate::UI::Menu
