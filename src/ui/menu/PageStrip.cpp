/*
 * Moves a row of panel-sized pages sideways and keeps the current page, the enabled and focused
 * pages and the navigation buttons in step with it. A drag's travel and velocity choose a page,
 * and that choice, like a direct request, goes through MoveTo, which sets a target for Update to
 * ease the container towards. While the strip moves, ReportPosition passes on its fractional
 * position; at rest, ReportPage passes on a whole page. Focus is held back in _onSettled until
 * EndScreenChange runs it. DistributePages has to come before SetScrollContainerPosition, which
 * measures the position it leaves.
 */
#include "ui/menu/PageStrip.h"

#include "analytics/IUIAnalytics.h"
#include "core/logging/Log.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/IContent.h"
#include "ui/menu/INavigationButton.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu {

namespace {
// A static inside a function is built on first use, so the source can be set or read at any time
// during start-up.
PageStrip::QualitySource& Quality() {
    static PageStrip::QualitySource source;
    return source;
}
PageStrip::AnalyticsSource& AnalyticsOf() {
    static PageStrip::AnalyticsSource source;
    return source;
}
// Page 2 gets -0.5 at position 1.5, 0 when the strip is exactly on it, and 1 from position 3
// onwards.
float Progression(float position, int index) { return std::clamp(position - static_cast<float>(index), -1.0f, 1.0f); }
} // namespace

// The sources are shared by all strips. Until they are set, graphics count as high quality and no
// page changes are reported to analytics.
void PageStrip::InitializeType(QualitySource highQualityGraphics, AnalyticsSource analytics) {
    Quality() = std::move(highQualityGraphics);
    AnalyticsOf() = std::move(analytics);
}

// Only the designer data is copied; the page and button lists and the state of a move start
// afresh.
PageStrip::PageStrip(const PageStrip& other)
    : Engine::Behaviour(other), Engine::IBeginDragHandler(other), Engine::IDragHandler(other), Engine::IEndDragHandler(
                                                                                                   other),
      _scrollRect(other._scrollRect), NavigationButtonAnchor(other.NavigationButtonAnchor), MaskArea(other.MaskArea),
      StartingScreen(other.StartingScreen), PageSpacingWidth(other.PageSpacingWidth),
      pageTransitionDuration(other.pageTransitionDuration),
      pageTransitionAnimationEasing(other.pageTransitionAnimationEasing),
      PageChangeThreshold(other.PageChangeThreshold), SwipeVelocitySamples(other.SwipeVelocitySamples),
      SwipeVelocityThreshold(other.SwipeVelocityThreshold), JumpOnEnable(other.JumpOnEnable),
      RestartOnEnable(other.RestartOnEnable) {}

bool PageStrip::HighQuality() const { return Quality() ? Quality()() : true; }

// False while ToggleNavigation has locked the strip, and Update then returns before it moves
// anything.
bool PageStrip::Scrolls() const { return _scrollRect && _scrollRect->horizontal(); }

IContent* PageStrip::page(int index) const {
    if (index < 0 || index >= pageCount()) return nullptr;
    return _contentObjects[static_cast<std::size_t>(index)];
}

float PageStrip::contentPosition() const { return _screensContainer ? _screensContainer->anchoredPosition().x : 0.0f; }

void PageStrip::SetContentPosition(float x) {
    if (!_screensContainer) return;
    Engine::Vector2 at = _screensContainer->anchoredPosition();
    at.x = x;
    _screensContainer->setAnchoredPosition(at);
}

// The container moves left as the page index grows, hence start minus x. With pages 1100 apart and
// the start at 0, x = -1700 gives 1.55 and so page 2, while the exact half at x = -550 gives page
// 0. Positions past either end are clamped to the first or last page.
int PageStrip::PageFor(float x) const {
    if (_childSize == 0.0f || _contentObjects.empty()) return 0;
    // nearbyint rounds half to even in the default rounding mode.
    const int page = static_cast<int>(std::nearbyint((_scrollStartPosition - x) / _childSize));
    return std::clamp(page, 0, pageCount() - 1);
}

// The comparison is exact, so even a fraction of a unit off counts as between pages. With no page
// size yet the strip counts as on a page, which keeps Update from looking for the closest one.
bool PageStrip::OnAPage(float x) const {
    if (_childSize == 0.0f) return true;
    const float position = (x - _scrollStartPosition) / _childSize;
    return position == std::nearbyint(position);
}

void PageStrip::Awake() {
    if (!_scrollRect) _scrollRect = sceneObject()->GetComponent<Engine::ScrollRect>();
    if (!_scrollRect && transform()->childCount() > 0) {
        // A strip from content: its first child holds the pages.
        _scrollRect = sceneObject()->AddComponent<Engine::ScrollRect>();
        _scrollRect->setContent(Engine::RectTransform::Of(transform()->GetChild(0)->sceneObject()));
        _scrollRect->setVertical(false);
    }
    _panel = Engine::RectTransform::Of(sceneObject());
    // Only the lower bound is mended here; SetCurrentPage and GoToScreen turn down an index that
    // is too high.
    StartingScreen = std::max(StartingScreen, 0);
    if (NavigationButtonAnchor) {
        _navigationButtonHandler = NavigationButtonAnchor->sceneObject()->GetComponent<INavigationButtonHandler>();
        if (_navigationButtonHandler) _navigationButtonHandler->Init(pageTransitionAnimationEasing);
    }
    _screensContainer = _scrollRect ? _scrollRect->content() : nullptr;
}

void PageStrip::Start() {
    _skipNextLerp = true;
    // While this is set, SetCurrentPage sends no analytics and reports the page with a speed of
    // -1, so the buttons take their places without easing.
    _initializing = true;
    SetCurrentPage(StartingScreen);
    _skipNextLerp = false;
    _panel = Engine::RectTransform::Of(sceneObject());
    if (_scrollRect) _scrollRect->setEnabled(HighQuality());
    UpdateLayout();
    _initializing = false;
}

void PageStrip::OnEnable() {
    RebuildFromContainer();
    DistributePages();
    // Set directly, so no page change is published. GoToScreen below then finds the page already
    // current, but still starts a move, and the end of that move gives the page its focus.
    if (RestartOnEnable) _currentPage = StartingScreen;
    UpdateVisible();
    if (JumpOnEnable || !RestartOnEnable) SetScrollContainerPosition();
    if (RestartOnEnable) GoToScreen(StartingScreen, true);
    ReportPage(_currentPage, -1.0f);
}

// Takes the pages in child order and skips children without an IContent, so a page index can
// differ from a child index. With a MaskArea the enabled pages are switched off, and the callers
// run UpdateVisible afterwards to bring the current one back.
void PageStrip::RebuildFromContainer() {
    _contentObjects.clear();
    if (!_screensContainer) return;
    for (int i = 0; i < _screensContainer->childCount(); ++i) {
        Engine::SceneObject* child = _screensContainer->GetChild(i)->sceneObject();
        auto* content = child->GetComponent<IContent>();
        if (!content) continue;
        _contentObjects.push_back(content);
        if (MaskArea && content->isEnabled()) content->Disable();
    }
}

void PageStrip::DistributePages() {
    const int n = pageCount();
    _screens = n;
    // Scrolls back to the start, so that the position SetScrollContainerPosition reads next is
    // that of page 0.
    if (_scrollRect) _scrollRect->setHorizontalNormalizedPosition(0.0f);
    const Engine::Rect panel = _panel ? _panel->rect() : Engine::Rect{};
    const float width = panel.width;
    const float height = panel.height;
    // The distance between pages drops the fraction of the panel's width, while the pages keep the
    // full width. A panel 1080.4 wide with a spacing of 20 puts pages 1100 apart, and page 2 at
    // 2200.
    _childSize = std::trunc(width) + PageSpacingWidth;
    const Engine::Vector2 anchor{0.0f, 0.5f};
    float lastX = 0.0f;
    for (int i = 0; i < n; ++i) {
        Engine::RectTransform* rect =
            Engine::RectTransform::Of(_contentObjects[static_cast<std::size_t>(i)]->sceneObject());
        if (!rect) continue;
        lastX = std::trunc(_childSize * static_cast<float>(i));
        rect->setPivot(anchor);
        rect->setAnchorMin(anchor);
        rect->setAnchorMax(anchor);
        rect->setSizeDelta({width, height});
        rect->setAnchoredPosition({lastX, 0.0f});
    }
    // The right offset is the last page's x: 2200 for three pages 1100 apart, and 0 without pages.
    if (_screensContainer) _screensContainer->setOffsetMax({lastX, 0.0f});
}

void PageStrip::SetScrollContainerPosition() {
    // Has to be read before the container is moved to the current page, because PageFor and the
    // reports measure from this start.
    _scrollStartPosition = contentPosition();
    _lerpTarget = PagePosition(_currentPage);
    SetContentPosition(_lerpTarget);
    ReportPage(_currentPage, -1.0f);
}

void PageStrip::UpdateLayout() {
    // Drops a running move without its end event. It is cleared first because UpdateVisible leaves
    // the other pages enabled during a move.
    _lerping = false;
    DistributePages();
    UpdateVisible();
    SetScrollContainerPosition();
    ReportPage(_currentPage, -1.0f);
}

// Accepts a different page within the container's child count, or 0 when the container is empty.
// Anything else returns without an event, and recentring relies on this: MoveTo with the current
// page changes no page but still sets a new target.
void PageStrip::SetCurrentPage(int value) {
    const int children = _screensContainer ? _screensContainer->childCount() : 0;
    if (!((value >= 0 && value != _currentPage && value < children) || (value == 0 && children == 0))) return;
    // Done before _currentPage is overwritten, since the page being left is looked up through it.
    if (!_initializing && !_contentObjects.empty()) {
        std::shared_ptr<Analytics::IUIAnalytics> analytics = AnalyticsOf() ? AnalyticsOf()() : nullptr;
        IContent* to = page(value);
        IContent* from = page(_currentPage);
        if (analytics && to && from)
            analytics->MainMenuPageChanged(to->sceneObject()->name(), from->sceneObject()->name());
    }
    _currentPage = value;
    _onCurrentPageChanged.Publish(value);
    if (MaskArea) UpdateVisible();
    // During a move this event is left to MoveTo, which would otherwise publish it twice.
    if (!_lerping) _onSelectionPageChanged.Publish(_currentPage);
    ReportPage(_currentPage, _initializing ? -1.0f : pageTransitionDuration);
}

void PageStrip::UpdateVisible() {
    if (!MaskArea || _contentObjects.empty()) return;
    for (int i = 0; i < pageCount(); ++i) {
        IContent* content = page(i);
        if (i == _currentPage) {
            if (!content->isEnabled()) content->Enable();
            // Focus waits for the strip to settle. A later call replaces the stored action, so
            // only the latest target is focused, and the action checks again in case the page
            // gained focus meanwhile.
            if (!content->isFocused())
                _onSettled = [content](bool settled) {
                    if (settled && !content->isFocused()) content->GainFocus();
                };
        } else if (!_lerping && content->isEnabled()) {
            // Reached only without a move under way, so pages passing through the view stay on
            // until it ends.
            content->Disable();
        }
    }
}

void PageStrip::ReportPage(int p, float speed) {
    ReportButtons(p, speed);
    ReportPages(p);
}

void PageStrip::ReportButtons(int p, float speed) {
    if (NavigationButtonAnchor) {
        for (int i = 0; i < static_cast<int>(_navigationButtons.size()); ++i) {
            INavigationButton* button = _navigationButtons[static_cast<std::size_t>(i)];
            button->SetProgression(Progression(static_cast<float>(p), i));
            // Only the selected button may animate, and only with a positive speed. With p = 2 and
            // a speed of 0.5, button 2 animates while the others are deselected at once.
            button->SetSelected(i == p, i != p || speed <= 0.0f);
        }
        if (_navigationButtonHandler) {
            _navigationButtonHandler->ButtonProgressionChanged(static_cast<float>(p));
            _navigationButtonHandler->SelectedButtonChanged(p, speed);
        }
    }
}

// Focus is lost at once but gained late: a page that is no longer current loses it here, while the
// new one waits for the settle action. Between the two, no page may have focus.
void PageStrip::ReportPages(int p) {
    for (int i = 0; i < pageCount(); ++i) {
        IContent* content = page(i);
        if (content->isEnabled()) content->SetProgression(Progression(static_cast<float>(p), i));
        if (i == p) {
            if (!content->isFocused())
                _onSettled = [content](bool settled) {
                    if (settled && !content->isFocused()) content->GainFocus();
                };
        } else if (content->isFocused()) {
            content->LoseFocus();
        }
    }
}

void PageStrip::ReportPosition(float q) {
    const int n = pageCount();
    if (NavigationButtonAnchor) {
        // The buttons get a position limited to the real pages, while the pages get the raw one.
        // Pulled past the start to -0.2, the bar stays at 0 and page 0 is told -0.2.
        const float clamped = std::clamp(q, 0.0f, static_cast<float>(std::max(n - 1, 0)));
        for (int i = 0; i < static_cast<int>(_navigationButtons.size()); ++i)
            _navigationButtons[static_cast<std::size_t>(i)]->SetProgression(Progression(clamped, i));
        if (_navigationButtonHandler) _navigationButtonHandler->ButtonProgressionChanged(clamped);
    }
    for (int i = 0; i < n; ++i)
        if (page(i)->isEnabled()) page(i)->SetProgression(Progression(q, i));
    if (_skipNextLerp) return;
    // Finds the one or two pages in view. At 1.3 the nearest is 1 and the neighbour 2; at 1.7 the
    // nearest is 2 and the neighbour 1; at exactly 2 there is no neighbour, so page 2 alone stays
    // enabled. A neighbour beyond either end matches no page.
    const float r = std::nearbyint(q);
    const int d = q > r ? 1 : (q < r ? -1 : 0);
    const int near = static_cast<int>(r);
    for (int i = 0; i < n; ++i) {
        IContent* content = page(i);
        const bool seen = i == near || i == near + d;
        if (seen && !content->isEnabled()) content->Enable();
        else if (!seen && content->isEnabled()) content->Disable();
    }
}

void PageStrip::StartScreenChange() {
    // A drag and the move that follows it share one start event; EndScreenChange clears the flag.
    if (_moveStarted) return;
    _moveStarted = true;
    _onSelectionChangeStart.Publish();
}

void PageStrip::GoToScreen(int screenIndex, bool immediate) {
    if (!_currentCanScroll || screenIndex < 0 || screenIndex > _screens - 1) return;
    // An immediate request jumps only without high quality graphics; with them it still eases.
    _skipNextLerp = immediate && !HighQuality();
    // Update resets the timer only when _lerping changes, so a new target given during a move
    // needs this to get the full duration.
    _transitionTimer = 0.0f;
    MoveTo(screenIndex);
}

void PageStrip::NextScreen() {
    if (_currentCanScroll && _currentPage < _screens - 1) MoveTo(_currentPage + 1);
}

void PageStrip::PreviousScreen() {
    if (_currentCanScroll && _currentPage > 0) MoveTo(_currentPage - 1);
}

void PageStrip::RecenterOnCurrentScreen() { MoveTo(_currentPage); }

// _lerping is set before SetCurrentPage so that the other pages stay enabled and the selection
// event is published once, below. The ease starts from wherever the container is now, which lets a
// move be redirected halfway.
void PageStrip::MoveTo(int target) {
    if (!_lerping) StartScreenChange();
    _lerping = true;
    SetCurrentPage(target);
    _lerpTarget = PagePosition(_currentPage);
    _lerpStart = contentPosition();
    _onSelectionPageChanged.Publish(_currentPage);
}

void PageStrip::ScrollToClosestElement() {
    _lerping = true;
    SetCurrentPage(PageFor(contentPosition()));
    _lerpTarget = PagePosition(_currentPage);
    _lerpStart = contentPosition();
    ReportButtons(_currentPage, -1.0f);
}

// Not a plain getter: it works out the page from the container's position and makes it current,
// which can publish events and send analytics.
int PageStrip::CurrentPage() {
    SetCurrentPage(PageFor(contentPosition()));
    return _currentPage;
}

void PageStrip::ToggleNavigation(bool canScroll, bool instant, std::function<void()> onComplete) {
    // Leaving early matters for the saved axes: locking twice would otherwise save the false
    // values set by the first lock, and unlocking would restore those.
    if (canScroll == _currentCanScroll) {
        if (onComplete) onComplete();
        return;
    }
    if (_scrollRect) {
        if (canScroll) {
            _scrollRect->setHorizontal(_savedHorizontal);
            _scrollRect->setVertical(_savedVertical);
        } else {
            _savedHorizontal = _scrollRect->horizontal();
            _savedVertical = _scrollRect->vertical();
            _scrollRect->setHorizontal(false);
            _scrollRect->setVertical(false);
        }
    }
    _currentCanScroll = canScroll;
    if (_navigationButtonHandler) _navigationButtonHandler->ToggleButtons(canScroll, instant, std::move(onComplete));
    else if (onComplete) onComplete();
}

// Gives focus at once instead of waiting for a move to settle.
void PageStrip::Shown() {
    for (int i = 0; i < pageCount(); ++i) {
        IContent* content = page(i);
        if (i == _currentPage) {
            if (!content->isEnabled()) content->Enable();
            if (!content->isFocused()) content->GainFocus();
        } else if (!_lerping && content->isEnabled()) {
            content->Disable();
        }
    }
}

void PageStrip::Hidden() {
    for (IContent* content : _contentObjects) {
        if (content->isEnabled()) content->Disable();
        // Page's Disable already drops focus, so this is for contents still marked as focused
        // after the step above.
        if (content->isFocused()) content->LoseFocus();
        content->ContentHolderHidden();
    }
    // A move under way ends here without its end event: the container goes straight to the target,
    // so the strip is on a page when it is shown again.
    _lerping = false;
    SetContentPosition(_lerpTarget);
    _transitionTimer = pageTransitionDuration;
    ReportButtons(_currentPage, -1.0f);
}

void PageStrip::Focused() {
    if (IContent* content = page(_currentPage); content && !content->isFocused()) content->GainFocus();
}

void PageStrip::Unfocused() {
    for (IContent* content : _contentObjects)
        if (content->isFocused()) content->LoseFocus();
}

// The strip keeps plain pointers to the page and the button. Buttons pair with pages by index, so
// button i has to be the one added for page i.
void PageStrip::AddChild(IContent& content, INavigationButton* button) {
    if (_screensContainer) content.transform()->SetParent(_screensContainer, false);
    _contentObjects.push_back(&content);
    // New pages start switched off; UpdateVisible, Shown or a passing strip enables them when they
    // are needed.
    content.Disable();
    if (button) {
        if (NavigationButtonAnchor) {
            button->transform()->SetParent(NavigationButtonAnchor, false);
            _navigationButtons.push_back(button);
            if (_navigationButtonHandler) _navigationButtonHandler->ButtonAdded(*button);
        } else {
            Vellgate::Core::Logging::Log::Create("PageStrip")
                ->Warning("Navigation buttons need the page strip's NavigationButtonAnchor");
        }
    }
    DistributePages();
}

// Detaches the page and its button and hands both back without destroying them. An index out of
// range leaves both null.
void PageStrip::RemoveChild(int index, IContent*& removed, INavigationButton*& button) {
    removed = nullptr;
    button = nullptr;
    if (index < 0 || index >= pageCount()) return;
    if (_scrollRect) _scrollRect->setHorizontalNormalizedPosition(0.0f);
    removed = page(index);
    removed->transform()->SetParent(nullptr, false);
    if (NavigationButtonAnchor && index < static_cast<int>(_navigationButtons.size())) {
        button = _navigationButtons[static_cast<std::size_t>(index)];
        button->transform()->SetParent(nullptr, false);
        if (_navigationButtonHandler) _navigationButtonHandler->ButtonRemoved(*button);
    }
    // The page has left the container by now, so collecting the children again drops it from the
    // list.
    RebuildFromContainer();
    DistributePages();
    UpdateVisible();
    if (_currentPage > pageCount() - 1) _currentPage = std::max(pageCount() - 1, 0);
    SetScrollContainerPosition();
}

// Calls GainFocus even when the page already has focus, so that its focus hook runs again.
void PageStrip::RefreshPage(int index) {
    if (IContent* content = page(index)) content->GainFocus();
}

void PageStrip::RunSettleAction(bool settled) {
    if (!_onSettled) return;
    // Moved out and cleared before the call, so an action runs once at most, and one stored during
    // the call is not wiped.
    std::function<void(bool)> action = std::move(_onSettled);
    _onSettled = nullptr;
    action(settled);
}

// Listeners hear of the end before the page gains focus. Callers clear _lerping first, which lets
// the last step disable the pages the strip has passed.
void PageStrip::EndScreenChange() {
    _onSelectionChangeEnd.Publish(_currentPage);
    _settled = true;
    RunSettleAction(true);
    _moveStarted = false;
    UpdateVisible();
}

void PageStrip::SampleVelocity() {
    const float x = contentPosition();
    const float dt = Engine::Time::deltaTime();
    if (_pointerDown && dt > 0.0f) {
        // Positive when the strip heads for later pages: from x = 0 to -30 in 0.02 seconds gives
        // 1500 units per second.
        _velocities.push_back((_previousPosition - x) / dt);
        const auto samples = static_cast<std::size_t>(std::max(SwipeVelocitySamples, 1));
        while (_velocities.size() > samples)
            _velocities.pop_front();
        float sum = 0.0f;
        for (float v : _velocities)
            sum += v;
        // Divides by the configured count, not by the number held, so a drag's first frames weigh
        // less: with 5 samples, a single reading of 1500 gives 300.
        _virtualVelocity = sum / static_cast<float>(samples);
    } else if (!_pointerDown) {
        _velocities.clear();
        _virtualVelocity = 0.0f;
    }
    _previousPosition = x;
}

void PageStrip::Update() {
    // Runs before the early returns, so the previous position stays up to date even while the
    // strip is locked.
    SampleVelocity();
    if (_scrollRect) _scrollRect->setEnabled(HighQuality());
    if (!Scrolls()) return;
    // Starts the timer from zero when a move has begun or stopped since the last frame.
    if (_lerping != _wasLerping) _transitionTimer = 0.0f;
    _wasLerping = _lerping;
    if (_lerping) {
        if (!_skipNextLerp && _scrollRect->enabled()) {
            _transitionTimer += Engine::Time::deltaTime();
            const float t = pageTransitionDuration > 0.0f
                                ? Vellgate::Core::Util::Easings::Interpolate(_transitionTimer / pageTransitionDuration,
                                                                             pageTransitionAnimationEasing)
                                : 1.0f;
            SetContentPosition(_lerpStart + (_lerpTarget - _lerpStart) * t);
            if (_childSize != 0.0f) ReportPosition((_scrollStartPosition - contentPosition()) / _childSize);
        } else {
            SetContentPosition(_lerpTarget);
            // Setting the timer to the full duration makes the check below finish the move in this
            // same frame.
            _transitionTimer = pageTransitionDuration;
            ReportPage(_currentPage, -1.0f);
            _skipNextLerp = false;
        }
        if (_transitionTimer >= pageTransitionDuration) {
            // The last step can go past the duration, so the container is put exactly on the
            // target, which is also what OnAPage needs.
            SetContentPosition(_lerpTarget);
            _lerping = false;
            // Cleared as well, so that a move started by a listener in EndScreenChange is seen as
            // new on the next frame and gets a fresh timer.
            _wasLerping = false;
            // Stores the settle action again if the page lacks focus, for instance after a drag
            // dropped it; EndScreenChange then runs it.
            ReportPage(_currentPage, -1.0f);
            EndScreenChange();
        }
        return;
    }
    // The scroll view has no inertia: released, it stands.
    if (_pointerDown) {
        if (_childSize != 0.0f) ReportPosition((_scrollStartPosition - contentPosition()) / _childSize);
    } else if (!_settled && !OnAPage(contentPosition())) {
        // Catches a strip released between pages with no move started, such as one pulled beyond
        // the last page, where NextScreen does nothing.
        ScrollToClosestElement();
    }
}

void PageStrip::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Discards the pending focus: the strip is moving again, so the page has not settled.
    RunSettleAction(false);
    _pointerDown = true;
    _settled = false;
    StartScreenChange();
    _startContainerPosition = contentPosition();
    _startCursorPosition = eventData.position.x;
    _pageChangedThisDrag = false;
}

void PageStrip::OnDrag(Engine::PointerEventData& eventData) {
    _lerping = false;
    // With the scroll view disabled the container does not follow the pointer, so the cursor's own
    // travel decides, and a drag changes the page once at most.
    if (_scrollRect && !_scrollRect->enabled() && !_pageChangedThisDrag &&
        UpdateCurrentPageBasedOnVelocity(_startCursorPosition, eventData.position.x))
        _pageChangedThisDrag = true;
}

void PageStrip::OnEndDrag(Engine::PointerEventData&) {
    _pointerDown = false;
    // With the scroll view enabled the container has followed the pointer, so its travel decides,
    // on release.
    if (_scrollRect && _scrollRect->enabled())
        UpdateCurrentPageBasedOnVelocity(_startContainerPosition, contentPosition());
}

// Positive travel and velocity both point to later pages. Travel is tested first, then speed, and
// a drag that passes neither test recentres. The result is true once a change was asked for, even
// at an end where NextScreen or PreviousScreen does nothing.
bool PageStrip::UpdateCurrentPageBasedOnVelocity(float start, float end) {
    if (!Scrolls()) return false;
    const float threshold = static_cast<float>(SwipeVelocityThreshold);
    const float v = _virtualVelocity;
    const float d = start - end;
    const float width = _panel ? _panel->rect().width : 0.0f;
    // Travel of the panel's width or more is not taken as a swipe. Without a panel the width is 0,
    // so the strip recentres every time.
    if (std::fabs(d) >= width) {
        RecenterOnCurrentScreen();
        return false;
    }
    // Travel is measured in pages: 300 units with pages 1100 apart is 0.27, which passes a
    // threshold of 0.25. A flick back at the threshold speed or faster cancels the change.
    if (_childSize != 0.0f && std::fabs(d) / _childSize >= PageChangeThreshold) {
        const bool flickedBack =
            d > 0.0f ? (v <= 0.0f && std::fabs(v) >= threshold) : (v >= 0.0f && std::fabs(v) >= threshold);
        if (flickedBack) {
            RecenterOnCurrentScreen();
            return false;
        }
        if (d > 0.0f) NextScreen();
        else PreviousScreen();
        return true;
    }
    // A short but fast swipe still turns the page, in the direction of its velocity.
    if (std::fabs(v) > threshold) {
        if (v > 0.0f) NextScreen();
        else PreviousScreen();
        return true;
    }
    RecenterOnCurrentScreen();
    return false;
}

void PageStrip::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copied pointers are those of the original strip until they have gone through the clone
    // map.
    _scrollRect = map.Map(_scrollRect);
    NavigationButtonAnchor = map.Map(NavigationButtonAnchor);
    MaskArea = map.Map(MaskArea);
}

void PageStrip::Reflect(Engine::TypeBuilder<PageStrip>& t) {
    t.Name("PageStrip")
        .Base<Engine::Behaviour>()
        .Field("_scrollRect", &PageStrip::_scrollRect)
        .Field("NavigationButtonAnchor", &PageStrip::NavigationButtonAnchor)
        .Field("MaskArea", &PageStrip::MaskArea)
        .Field("StartingScreen", &PageStrip::StartingScreen)
        .Field("PageSpacingWidth", &PageStrip::PageSpacingWidth)
        .Field("pageTransitionDuration", &PageStrip::pageTransitionDuration)
        .Field("PageChangeThreshold", &PageStrip::PageChangeThreshold)
        .Field("SwipeVelocitySamples", &PageStrip::SwipeVelocitySamples)
        .Field("SwipeVelocityThreshold", &PageStrip::SwipeVelocityThreshold)
        .Field("JumpOnEnable", &PageStrip::JumpOnEnable)
        .Field("RestartOnEnable", &PageStrip::RestartOnEnable);
}

} // namespace Vellgate::UI::Menu
