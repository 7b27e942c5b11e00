#pragma once
// The pager's common part: pages (IContent) side by side in the content of
// a scroll view (_scrollRect, else the one on the same object, else one it
// adds over its first child, which then holds the pages), one pitch apart
// (the pager's width, whole units, plus PageSpacingWidth), with spacers
// from PageSpacingTemplate in the gaps and backgrounds from
// ScrollBackgroundTemplate beyond the first and the last page (both under
// PageSpacingAnchorTransform, sized by MaskArea). It moves between pages
// (GoToScreen, NextScreen, PreviousScreen, eased over
// pageTransitionDuration by the derived pager's update), tells pages and
// navigation buttons their progression (clamp(position - index, -1, 1))
// as it moves (OnCurrentScrollPositionChange); with a MaskArea only the
// pages that can be seen are enabled; the current page gains the focus
// once the pager rests on it. HorizontalScrollSnap is the pager.
//
// Navigation can be locked (ToggleNavigation): GoToScreen, NextScreen and
// PreviousScreen then do nothing; the bar on NavigationButtonAnchor slides
// out and back.
//
// Events: OnSelectionChangeStartEvent() once per movement;
// OnSelectionPageChangedEvent(page) when a new target page is chosen;
// OnSelectionChangeEndEvent(page) when the pager rests;
// onCurrentPageChanged(page) when the current page changes. A current page
// set to its present value raises nothing. Outside its start, a change of
// page is reported to the UI analytics (MainMenuPageChanged) with both
// pages' object names.
//
// The graphics quality and the analytics come from the class's sources
// (InitializeType, called by the composition root); without them the
// pager runs with high-quality graphics and reports nothing.

#include "core/util/Easings.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "ui/menu/IScrollSnap.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
class ScrollRect;
class Transform;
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

class ScrollSnapBase : public Engine::Behaviour,
                       public IScrollSnap,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler {
public:
    using QualitySource = std::function<bool()>;
    using AnalyticsSource = std::function<std::shared_ptr<Analytics::IUIAnalytics>()>;
    static void InitializeType(QualitySource highQualityGraphics, AnalyticsSource analytics);

    ScrollSnapBase() = default;
    // A copy (an instantiated template) takes the designer data only.
    ScrollSnapBase(const ScrollSnapBase& other);

    // Designer data.
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::RectTransform* PageSpacingTemplate = nullptr;
    Engine::RectTransform* ScrollBackgroundTemplate = nullptr;
    Engine::Transform* PageSpacingAnchorTransform = nullptr;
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

    // Only while navigation is on and for a page of the pager.
    void GoToScreen(int screenIndex, bool immediate);
    void NextScreen();
    void PreviousScreen();

    void ChangePage(int page) override { GoToScreen(page, false); }
    void SetLerp(bool value) override { _lerping = value; }
    // The page the content stands at now, made current.
    int CurrentPage() override;
    void StartScreenChange() override;
    void ToggleNavigation(bool canScroll, bool instant, std::function<void()> onComplete) override;

    // The main screen showed, hid, regained or lost the application's focus.
    void Shown();
    void Hidden();
    void Focused();
    void Unfocused();

    int currentPage() const { return _currentPage; }
    int pageCount() const { return static_cast<int>(_contentObjects.size()); }
    IContent* page(int index) const;
    // The container's child at the current page, or null.
    Engine::Transform* CurrentPageObject() const;
    bool currentlyActive() const { return _currentCanScroll; }
    bool moving() const { return _lerping; }
    bool settled() const { return _settled; }
    float pagePitch() const { return _childSize; }
    // The content's x, and where it stands for page k.
    float contentPosition() const;
    float PagePosition(int k) const { return _scrollStartPosition - _childSize * static_cast<float>(k); }
    Engine::RectTransform* screensContainer() const { return _screensContainer; }
    // The spacers made from PageSpacingTemplate, in making order, and the
    // backgrounds beyond the first and the last page (null without a
    // template).
    const std::vector<Engine::RectTransform*>& contentSpacings() const { return _contentSpacings; }
    Engine::RectTransform* leftBackground() const { return _leftBackground; }
    Engine::RectTransform* rightBackground() const { return _rightBackground; }

    Engine::EventView<> OnSelectionChangeStartEvent() { return _onSelectionChangeStart.view(); }
    Engine::EventView<int> OnSelectionPageChangedEvent() { return _onSelectionPageChanged.view(); }
    Engine::EventView<int> OnSelectionChangeEndEvent() { return _onSelectionChangeEnd.view(); }
    Engine::EventView<int> onCurrentPageChanged() { return _onCurrentPageChanged.view(); }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ScrollSnapBase>& t);

protected:
    void Awake() override;
    // Velocity sampling, the first step of every frame.
    void Update() override;

    bool HighQuality() const;
    bool Scrolls() const;
    void SetCurrentPage(int value);
    void SetContentPosition(float x);
    int PageFor(float x) const;
    bool OnAPage(float x) const;
    void RebuildFromContainer();
    void DistributePages();
    // One spacer from PageSpacingTemplate, when there is one and a gap.
    void AddSpacer();
    void MakeBackgrounds();
    void SetScrollContainerPosition();
    void UpdateVisible();
    // An integer page to buttons and pages, with the buttons' speed.
    void OnCurrentScrollPositionChange(int page, float speed);
    // A fractional page position, during drags and moves.
    void OnCurrentScrollPositionChange(float position);
    void ReportButtons(int page, float speed);
    void ReportPages(int page);
    void RecenterOnCurrentScreen();
    // Starts the eased move to target (the current page when it is one).
    void MoveTo(int target);
    void ScrollToClosestElement();
    void EndScreenChange();
    void RunSettleAction(bool settled);

    Engine::RectTransform* _panel = nullptr;
    Engine::RectTransform* _screensContainer = nullptr;
    INavigationButtonHandler* _navigationButtonHandler = nullptr;
    std::vector<IContent*> _contentObjects;
    std::vector<INavigationButton*> _navigationButtons;
    std::vector<Engine::RectTransform*> _contentSpacings;
    Engine::RectTransform* _leftBackground = nullptr;
    Engine::RectTransform* _rightBackground = nullptr;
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
    bool _skipNextLerp = false;
    bool _initializing = false;
    bool _pointerDown = false;
    bool _settled = true;
    bool _moveStarted = false;
    bool _currentCanScroll = true;
    bool _savedHorizontal = true;
    bool _savedVertical = false;

private:
    Engine::Event<> _onSelectionChangeStart;
    Engine::Event<int> _onSelectionPageChanged;
    Engine::Event<int> _onSelectionChangeEnd;
    Engine::Event<int> _onCurrentPageChanged;
};

} // namespace Vellgate::UI::Menu
