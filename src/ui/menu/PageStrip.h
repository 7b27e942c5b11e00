#pragma once
// The main screen's pager: its pages side by side in the content of a
// scroll view (_scrollRect, else the one on the same object, else one it
// adds over its first child, which then holds the pages), one page
// pitch apart (the strip's width, whole units, plus PageSpacingWidth). The
// player drags or flicks between pages; the strip snaps to a page and
// eases every page change over pageTransitionDuration. Pages and
// navigation buttons are told their progression
// (clamp(position - index, -1, 1)) as the strip moves; with a MaskArea
// only the pages that can be seen are enabled; the current page gains the
// focus once the strip rests on it.
//
// A drag decides at release (PageChangeThreshold of a page, or a flick
// over SwipeVelocityThreshold units/s, the flick averaged over the last
// SwipeVelocitySamples frames): at most one page per drag, never a page
// against a fast flick back, and a drag of a whole width or more snaps
// back. The scroll view is enabled only with high-quality graphics; without
// them the content does not follow the finger, a drag flips at most one
// page and page changes jump.
//
// Navigation can be locked (ToggleNavigation): GoToScreen, NextScreen and
// PreviousScreen then do nothing and the per-frame update stops early; the
// bar on NavigationButtonAnchor slides out and back.
//
// Events: onSelectionChangeStart() once per movement;
// onSelectionPageChanged(page) when a new target page is chosen;
// onSelectionChangeEnd(page) when the strip rests; onCurrentPageChanged(
// page) when the current page changes. A current page set to its present
// value raises nothing. Outside its start, a change of page is reported to
// the UI analytics (MainMenuPageChanged) with both pages' object names.
//
// The graphics quality and the analytics come from the class's sources
// (InitializeType, called by the composition root); without them the
// strip runs with high-quality graphics and reports nothing.
//
// The scroll view here has no inertia: released, it stands, so the strip
// snaps at once to the closest page when the drag decided nothing.

#include "core/util/Easings.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IUIAnalytics;
}

namespace Vellgate::UI::Menu {

class IContent;
class INavigationButton;
class INavigationButtonHandler;

class PageStrip : public Engine::Behaviour,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    using QualitySource = std::function<bool()>;
    using AnalyticsSource = std::function<std::shared_ptr<Analytics::IUIAnalytics>()>;
    static void InitializeType(QualitySource highQualityGraphics, AnalyticsSource analytics);

    PageStrip() = default;
    // A copy (an instantiated template) takes the designer data only.
    PageStrip(const PageStrip& other);

    // Designer data.
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::RectTransform* NavigationButtonAnchor = nullptr;
    Engine::RectTransform* MaskArea = nullptr;
    int StartingScreen = 0;
    float PageSpacingWidth = 0.0f;
    float pageTransitionDuration = 1.0f;
    Vellgate::Core::Util::Easings::Functions pageTransitionAnimationEasing =
        Vellgate::Core::Util::Easings::Functions::Linear;
    float PageChangeThreshold = 0.2f;
    int SwipeVelocitySamples = 5;
    int SwipeVelocityThreshold = 100;
    bool JumpOnEnable = false;
    bool RestartOnEnable = false;

    // Parents the page to the strip's content and disables it; the button
    // (may be null) goes to the bar on NavigationButtonAnchor.
    void AddChild(IContent& page, INavigationButton* button);
    // Outside the pages nothing happens and both are null.
    void RemoveChild(int index, IContent*& page, INavigationButton*& button);
    void RefreshPage(int index);
    void UpdateLayout();

    // Only while navigation is on and for a page of the strip.
    void GoToScreen(int screenIndex, bool immediate);
    void NextScreen();
    void PreviousScreen();
    void ChangePage(int page) { GoToScreen(page, false); }
    void SetLerp(bool value) { _lerping = value; }
    // The page the content stands at now, made current.
    int CurrentPage();
    void StartScreenChange();
    void ToggleNavigation(bool canScroll, bool instant, std::function<void()> onComplete);

    // The main screen showed, hid, regained or lost the application's focus.
    void Shown();
    void Hidden();
    void Focused();
    void Unfocused();

    int currentPage() const { return _currentPage; }
    int pageCount() const { return static_cast<int>(_contentObjects.size()); }
    IContent* page(int index) const;
    bool currentlyActive() const { return _currentCanScroll; }
    bool moving() const { return _lerping; }
    bool settled() const { return _settled; }
    float pagePitch() const { return _childSize; }
    // The content's x, and where it stands for page k.
    float contentPosition() const;
    float PagePosition(int k) const { return _scrollStartPosition - _childSize * static_cast<float>(k); }
    Engine::RectTransform* screensContainer() const { return _screensContainer; }

    Engine::EventView<> onSelectionChangeStart() { return _onSelectionChangeStart.view(); }
    Engine::EventView<int> onSelectionPageChanged() { return _onSelectionPageChanged.view(); }
    Engine::EventView<int> onSelectionChangeEnd() { return _onSelectionChangeEnd.view(); }
    Engine::EventView<int> onCurrentPageChanged() { return _onCurrentPageChanged.view(); }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PageStrip>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool HighQuality() const;
    bool Scrolls() const;
    void SetCurrentPage(int value);
    void SetContentPosition(float x);
    int PageFor(float x) const;
    bool OnAPage(float x) const;
    void RebuildFromContainer();
    void DistributePages();
    void SetScrollContainerPosition();
    void UpdateVisible();
    void ReportPage(int page, float speed);
    void ReportButtons(int page, float speed);
    void ReportPages(int page);
    void ReportPosition(float position);
    void RecenterOnCurrentScreen();
    // Starts the eased move to target (the current page when it is one).
    void MoveTo(int target);
    void ScrollToClosestElement();
    void EndScreenChange();
    void SampleVelocity();
    bool UpdateCurrentPageBasedOnVelocity(float start, float end);
    void RunSettleAction(bool settled);

    Engine::RectTransform* _panel = nullptr;
    Engine::RectTransform* _screensContainer = nullptr;
    INavigationButtonHandler* _navigationButtonHandler = nullptr;
    std::vector<IContent*> _contentObjects;
    std::vector<INavigationButton*> _navigationButtons;
    std::deque<float> _velocities;
    std::function<void(bool)> _onSettled;
    int _screens = 0;
    int _currentPage = 0;
    float _scrollStartPosition = 0.0f;
    float _childSize = 0.0f;
    float _lerpStart = 0.0f;
    float _lerpTarget = 0.0f;
    float _transitionTimer = 0.0f;
    float _previousPosition = 0.0f;
    float _virtualVelocity = 0.0f;
    float _startContainerPosition = 0.0f;
    float _startCursorPosition = 0.0f;
    bool _lerping = false;
    bool _wasLerping = false;
    bool _skipNextLerp = false;
    bool _initializing = false;
    bool _pointerDown = false;
    bool _settled = true;
    bool _moveStarted = false;
    bool _pageChangedThisDrag = false;
    bool _currentCanScroll = true;
    bool _savedHorizontal = true;
    bool _savedVertical = false;
    Engine::Event<> _onSelectionChangeStart;
    Engine::Event<int> _onSelectionPageChanged;
    Engine::Event<int> _onSelectionChangeEnd;
    Engine::Event<int> _onCurrentPageChanged;
};

} // namespace Vellgate::UI::Menu
