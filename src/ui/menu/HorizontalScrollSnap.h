#pragma once
// The main screen's pager (ScrollSnapBase, horizontal): the player drags
// or flicks between pages; it snaps to a page and eases every page change
// over pageTransitionDuration.
//
// A drag decides at release (PageChangeThreshold of a page, or a flick
// over SwipeVelocityThreshold units/s, the flick averaged over the last
// SwipeVelocitySamples frames): at most one page per drag, never a page
// against a fast flick back, and a drag of a whole width or more snaps
// back. The scroll view is enabled only with high-quality graphics; without
// them the content does not follow the finger, a drag flips at most one
// page and page changes jump. While navigation is locked the per-frame
// update stops early.
//
// The scroll view here has no inertia: released, it stands, so the pager
// snaps at once to the closest page when the drag decided nothing.

#include "engine/ui/IEndDragHandler.h"
#include "ui/menu/ScrollSnapBase.h"

namespace Vellgate::UI::Menu {

class HorizontalScrollSnap : public ScrollSnapBase, public Engine::IEndDragHandler {
public:
    HorizontalScrollSnap() = default;
    HorizontalScrollSnap(const HorizontalScrollSnap& other) = default;

    // Parents the page to the pager's content and disables it (one spacer
    // more when spacers are made); the button (may be null) goes to the bar
    // on NavigationButtonAnchor.
    void AddChild(IContent& page, INavigationButton* button);
    // Outside the pages nothing happens and both are null.
    void RemoveChild(int index, IContent*& page, INavigationButton*& button);
    // Detaches every page and (with an anchor) every button, last first.
    void RemoveAllChildren(std::vector<IContent*>& pages, std::vector<INavigationButton*>& buttons);
    void RefreshPage(int index);
    void UpdateLayout();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<HorizontalScrollSnap>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool UpdateCurrentPageBasedOnVelocity(float start, float end);

    bool _wasLerping = false;
    bool _pageChangedThisDrag = false;
};

} // namespace Vellgate::UI::Menu
