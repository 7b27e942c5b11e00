/*
 * Runs a horizontal pager: it places content pages side by side in a scroll container, turns the
 * container's x into a page index, and keeps pages, navigation buttons and listeners informed.
 * Awake finds the container, RebuildFromContainer collects the pages, DistributePages sets the
 * page step, and SetScrollContainerPosition then fixes the origin that positions are measured
 * from. MoveTo and ScrollToClosestElement only record start, target and _lerping without moving
 * anything; EndScreenChange closes a move. Focus for a new page waits in _onSettled until then,
 * and a drag discards it.
 */
#include "ui/menu/ScrollSnapBase.h"

#include "analytics/IUIAnalytics.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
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
// A function-local static is built on first use, so the order in which source files are
// initialized does not matter. One source serves all pagers.
ScrollSnapBase::QualitySource& Quality() {
    static ScrollSnapBase::QualitySource source;
    return source;
}
ScrollSnapBase::AnalyticsSource& AnalyticsOf() {
    static ScrollSnapBase::AnalyticsSource source;
    return source;
}
// The signed distance from a page, in pages, limited to one. At position 1.25 page 1 gets 0.25,
// page 2 gets -0.75 and page 0 gets 1.
float Progression(float position, int index) { return std::clamp(position - static_cast<float>(index), -1.0f, 1.0f); }
} // namespace

void ScrollSnapBase::InitializeType(QualitySource highQualityGraphics, AnalyticsSource analytics) {
    Quality() = std::move(highQualityGraphics);
    AnalyticsOf() = std::move(analytics);
}

// Takes the references and tuning values only; members not listed start from their defaults, so a
// copy has to go through Awake and the layout itself. The references point at the template's
// objects until OnCloned maps them.
ScrollSnapBase::ScrollSnapBase(const ScrollSnapBase& other)
    : Engine::Behaviour(other), IScrollSnap(other), Engine::IBeginDragHandler(other), Engine::IDragHandler(other),
      _scrollRect(other._scrollRect), PageSpacingTemplate(other.PageSpacingTemplate),
      ScrollBackgroundTemplate(other.ScrollBackgroundTemplate),
      PageSpacingAnchorTransform(other.PageSpacingAnchorTransform),
      NavigationButtonAnchor(other.NavigationButtonAnchor), MaskArea(other.MaskArea),
      StartingScreen(other.StartingScreen), PageSpacingWidth(other.PageSpacingWidth),
      pageTransitionDuration(other.pageTransitionDuration),
      pageTransitionAnimationEasing(other.pageTransitionAnimationEasing),
      PageChangeThreshold(other.PageChangeThreshold), SwipeVelocitySamples(other.SwipeVelocitySamples),
      SwipeVelocityThreshold(other.SwipeVelocityThreshold), JumpOnEnable(other.JumpOnEnable),
      RestartOnEnable(other.RestartOnEnable) {}

// Without a source the quality counts as high, which keeps GoToScreen from setting _skipNextLerp.
bool ScrollSnapBase::HighQuality() const { return Quality() ? Quality()() : true; }

bool ScrollSnapBase::Scrolls() const { return _scrollRect && _scrollRect->horizontal(); }

// Null outside the page range. The loops below stay within pageCount() and therefore use the
// result unchecked.
IContent* ScrollSnapBase::page(int index) const {
    if (index < 0 || index >= pageCount()) return nullptr;
    return _contentObjects[static_cast<std::size_t>(index)];
}

// Indexes the container's children, whereas page() indexes the collected contents. The two agree
// as long as every child carries an IContent.
Engine::Transform* ScrollSnapBase::CurrentPageObject() const {
    if (!_screensContainer || _currentPage < 0 || _currentPage >= _screensContainer->childCount()) return nullptr;
    return _screensContainer->GetChild(_currentPage);
}

float ScrollSnapBase::contentPosition() const {
    return _screensContainer ? _screensContainer->anchoredPosition().x : 0.0f;
}

void ScrollSnapBase::SetContentPosition(float x) {
    if (!_screensContainer) return;
    Engine::Vector2 at = _screensContainer->anchoredPosition();
    at.x = x;
    _screensContainer->setAnchoredPosition(at);
}

int ScrollSnapBase::PageFor(float x) const {
    // Besides the division by zero, this avoids a clamp whose upper bound would be -1 with no
    // pages.
    if (_childSize == 0.0f || _contentObjects.empty()) return 0;
    // nearbyint rounds half to even in the default rounding mode.
    const int page = static_cast<int>(std::nearbyint((_scrollStartPosition - x) / _childSize));
    // With the origin at 0 and a step of 1100, x = -1500 gives 1.36 and so page 1, and x = -1700
    // gives 1.55 and so page 2. Overscroll past either end stays on the outermost page.
    return std::clamp(page, 0, pageCount() - 1);
}

bool ScrollSnapBase::OnAPage(float x) const {
    if (_childSize == 0.0f) return true;
    const float position = (x - _scrollStartPosition) / _childSize;
    // An exact comparison without tolerance: with a step of 1100, x = -1100 is on a page and x =
    // -1100.5 is not.
    return position == std::nearbyint(position);
}

void ScrollSnapBase::Awake() {
    // An assigned scroll rect wins, then one on this object; only when neither exists is one built
    // from the first child.
    if (!_scrollRect) _scrollRect = sceneObject()->GetComponent<Engine::ScrollRect>();
    if (!_scrollRect && transform()->childCount() > 0) {
        // A pager from content: its first child holds the pages.
        _scrollRect = sceneObject()->AddComponent<Engine::ScrollRect>();
        _scrollRect->setContent(Engine::RectTransform::Of(transform()->GetChild(0)->sceneObject()));
        _scrollRect->setVertical(false);
    }
    _panel = Engine::RectTransform::Of(sceneObject());
    StartingScreen = std::max(StartingScreen, 0);
    if (NavigationButtonAnchor) {
        _navigationButtonHandler = NavigationButtonAnchor->sceneObject()->GetComponent<INavigationButtonHandler>();
        if (_navigationButtonHandler) _navigationButtonHandler->Init(pageTransitionAnimationEasing);
    }
    // Comes last because the scroll rect may have been made just above. It stays null without one,
    // which is why the methods below check the container.
    _screensContainer = _scrollRect ? _scrollRect->content() : nullptr;
}

void ScrollSnapBase::RebuildFromContainer() {
    _contentObjects.clear();
    if (!_screensContainer) return;
    for (int i = 0; i < _screensContainer->childCount(); ++i) {
        Engine::SceneObject* child = _screensContainer->GetChild(i)->sceneObject();
        auto* content = child->GetComponent<IContent>();
        // Children without an IContent are no pages and get no index.
        if (!content) continue;
        _contentObjects.push_back(content);
        // With a mask only the pages in view are kept enabled, so they all start disabled and
        // UpdateVisible brings back the current one.
        if (MaskArea && content->isEnabled()) content->Disable();
    }
}

namespace {
// The mask's local y: where spacers and backgrounds stand.
float MaskY(const Engine::RectTransform* mask) { return mask ? mask->localPosition().y : 0.0f; }
float MaskHeight(const Engine::RectTransform* mask) { return mask ? mask->rect().height : 0.0f; }

Engine::RectTransform* MakeFrom(const Engine::RectTransform& original, Engine::Transform* parent) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    return Engine::RectTransform::Of(scenes->Instantiate(*original.sceneObject(), parent));
}
} // namespace

// Each call adds one spacer, and its place in the list decides which gap it fills. The x set here
// is provisional until DistributePages runs.
void ScrollSnapBase::AddSpacer() {
    if (!PageSpacingTemplate || PageSpacingWidth <= 0.0f) return;
    Engine::RectTransform* spacer = MakeFrom(*PageSpacingTemplate, PageSpacingAnchorTransform);
    if (!spacer) return;
    spacer->setSizeDelta({PageSpacingWidth, MaskHeight(MaskArea)});
    spacer->setAnchoredPosition({0.0f, MaskY(MaskArea)});
    _contentSpacings.push_back(spacer);
}

void ScrollSnapBase::MakeBackgrounds() {
    if (!ScrollBackgroundTemplate) return;
    _leftBackground = MakeFrom(*ScrollBackgroundTemplate, PageSpacingAnchorTransform);
    _rightBackground = MakeFrom(*ScrollBackgroundTemplate, PageSpacingAnchorTransform);
    // Zero size keeps them invisible until DistributePages knows the page width.
    for (Engine::RectTransform* background : {_leftBackground, _rightBackground})
        if (background) background->setSizeDelta({0.0f, 0.0f});
}

// Lays out pages, backgrounds and spacers from the panel's present size, so it must run again when
// that size or the page list changes. It also sets _screens and _childSize, which navigation and
// PageFor depend on.
void ScrollSnapBase::DistributePages() {
    const int n = pageCount();
    _screens = n;
    if (_scrollRect) _scrollRect->setHorizontalNormalizedPosition(0.0f);
    const Engine::Rect panel = _panel ? _panel->rect() : Engine::Rect{};
    const float width = panel.width;
    const float height = panel.height;
    const float gap = PageSpacingWidth;
    // The fraction is dropped so that pages stand on whole units: a width of 1080.5 with a gap of
    // 20 gives a step of 1100 and pages at 0, 1100 and 2200.
    _childSize = std::trunc(width) + gap;
    // Anchoring and pivoting at the left middle makes the anchored x the page's left edge.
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
    // The centre of page k with the pages centred on the pager.
    auto centre = [&](int k) {
        // For three pages and a step of 1100 the centres are -1100, 0 and 1100. Spacers and
        // backgrounds use this centred system, the pages the left-based one above.
        return std::trunc(_childSize * (static_cast<float>(k) - static_cast<float>(n - 1) * 0.5f));
    };
    const float y = MaskY(MaskArea);
    const Engine::Vector2 backgroundSize{1.5f * (width + gap), MaskHeight(MaskArea)};
    if (_leftBackground) {
        _leftBackground->setSizeDelta(backgroundSize);
        // The pivot term converts the wanted right edge into a pivot position, so the template may
        // have any pivot. The right background does the same for its left edge.
        _leftBackground->setAnchoredPosition(
            {centre(0) - width * 0.5f + gap * 0.5f - backgroundSize.x * (1.0f - _leftBackground->pivot().x), y});
        _leftBackground->SetAsFirstSibling();
    }
    if (_rightBackground) {
        _rightBackground->setSizeDelta(backgroundSize);
        _rightBackground->setAnchoredPosition(
            {centre(n) - width * 0.5f + gap * 0.5f + backgroundSize.x * _rightBackground->pivot().x, y});
        _rightBackground->SetAsFirstSibling();
    }
    // Spacer j stands in the middle of the gap before page j, half a page and half a gap left of
    // its centre.
    for (std::size_t j = 0; j < _contentSpacings.size(); ++j)
        _contentSpacings[j]->setAnchoredPosition({centre(static_cast<int>(j)) - width * 0.5f - gap * 0.5f, y});
    // Widens the container by the offset of the last page, 2200 in the example above, and by
    // nothing for a single page.
    if (_screensContainer) _screensContainer->setOffsetMax({lastX, 0.0f});
}

void ScrollSnapBase::SetScrollContainerPosition() {
    // Whatever x the container has now becomes that of page 0, so it must not be scrolled away
    // when this runs. DistributePages resets it beforehand.
    _scrollStartPosition = contentPosition();
    _lerpTarget = PagePosition(_currentPage);
    SetContentPosition(_lerpTarget);
    OnCurrentScrollPositionChange(_currentPage, -1.0f);
}

void ScrollSnapBase::SetCurrentPage(int value) {
    const int children = _screensContainer ? _screensContainer->childCount() : 0;
    // The page already current is refused without any event, as is an index beyond the children.
    // The second half lets 0 through for an empty container.
    if (!((value >= 0 && value != _currentPage && value < children) || (value == 0 && children == 0))) return;
    if (!_initializing && !_contentObjects.empty()) {
        // Reported before _currentPage changes, because the page being left is still read from it.
        std::shared_ptr<Analytics::IUIAnalytics> analytics = AnalyticsOf() ? AnalyticsOf()() : nullptr;
        IContent* to = page(value);
        IContent* from = page(_currentPage);
        if (analytics && to && from)
            analytics->MainMenuPageChanged(to->sceneObject()->name(), from->sceneObject()->name());
    }
    _currentPage = value;
    _onCurrentPageChanged.Publish(value);
    if (MaskArea) UpdateVisible();
    // During a move this is left to MoveTo, which sets _lerping first and publishes the selection
    // itself; otherwise listeners would hear it twice.
    if (!_lerping) _onSelectionPageChanged.Publish(_currentPage);
    OnCurrentScrollPositionChange(_currentPage, _initializing ? -1.0f : pageTransitionDuration);
}

void ScrollSnapBase::UpdateVisible() {
    if (!MaskArea || _contentObjects.empty()) return;
    for (int i = 0; i < pageCount(); ++i) {
        IContent* content = page(i);
        if (i == _currentPage) {
            if (!content->isEnabled()) content->Enable();
            // Focus is not given yet but stored for the end of the move. There is one slot, so a
            // later target replaces an earlier one. The stored function keeps a bare page pointer,
            // which must stay valid until it runs.
            if (!content->isFocused())
                _onSettled = [content](bool settled) {
                    if (settled && !content->isFocused()) content->GainFocus();
                };
        } else if (!_lerping && content->isEnabled()) {
            content->Disable();
        }
    }
}

void ScrollSnapBase::OnCurrentScrollPositionChange(int p, float speed) {
    ReportButtons(p, speed);
    ReportPages(p);
}

void ScrollSnapBase::ReportButtons(int p, float speed) {
    if (NavigationButtonAnchor) {
        for (int i = 0; i < static_cast<int>(_navigationButtons.size()); ++i) {
            INavigationButton* button = _navigationButtons[static_cast<std::size_t>(i)];
            button->SetProgression(Progression(static_cast<float>(p), i));
            // A speed of zero or less makes the second argument true for the selected button as
            // well; the others get true at any speed.
            button->SetSelected(i == p, i != p || speed <= 0.0f);
        }
        if (_navigationButtonHandler) {
            _navigationButtonHandler->ButtonProgressionChanged(static_cast<float>(p));
            _navigationButtonHandler->SelectedButtonChanged(p, speed);
        }
    }
}

void ScrollSnapBase::ReportPages(int p) {
    for (int i = 0; i < pageCount(); ++i) {
        IContent* content = page(i);
        if (content->isEnabled()) content->SetProgression(Progression(static_cast<float>(p), i));
        if (i == p) {
            if (!content->isFocused())
                _onSettled = [content](bool settled) {
                    if (settled && !content->isFocused()) content->GainFocus();
                };
        } else if (content->isFocused()) {
            // Focus is lost at once but gained only on settling, so for the length of a move no
            // page may have it.
            content->LoseFocus();
        }
    }
}

// The variant for a position between pages: it updates progression and visibility but leaves focus
// and selection alone.
void ScrollSnapBase::OnCurrentScrollPositionChange(float q) {
    const int n = pageCount();
    if (NavigationButtonAnchor) {
        // The buttons stop at the first and last page, while the pages below receive the raw
        // position and so can follow an overscroll.
        const float clamped = std::clamp(q, 0.0f, static_cast<float>(std::max(n - 1, 0)));
        for (int i = 0; i < static_cast<int>(_navigationButtons.size()); ++i)
            _navigationButtons[static_cast<std::size_t>(i)]->SetProgression(Progression(clamped, i));
        if (_navigationButtonHandler) _navigationButtonHandler->ButtonProgressionChanged(clamped);
    }
    for (int i = 0; i < n; ++i)
        if (page(i)->isEnabled()) page(i)->SetProgression(Progression(q, i));
    // Leaves the enabled pages as they are, so a jump does not switch on those it passes.
    if (_skipNextLerp) return;
    const float r = std::nearbyint(q);
    // Picks the neighbour on the side the position leans to. At 1.3 the nearest page is 1 and d is
    // 1, so 1 and 2 are enabled; at 1.7 it is 2 with d = -1, the same pair; at exactly 2 only page
    // 2 remains.
    const int d = q > r ? 1 : (q < r ? -1 : 0);
    const int near = static_cast<int>(r);
    for (int i = 0; i < n; ++i) {
        IContent* content = page(i);
        const bool seen = i == near || i == near + d;
        if (seen && !content->isEnabled()) content->Enable();
        else if (!seen && content->isEnabled()) content->Disable();
    }
}

void ScrollSnapBase::StartScreenChange() {
    // One start event per move: a drag followed by the snap to a page counts as one until
    // EndScreenChange clears the flag.
    if (_moveStarted) return;
    _moveStarted = true;
    _onSelectionChangeStart.Publish();
}

void ScrollSnapBase::GoToScreen(int screenIndex, bool immediate) {
    if (!_currentCanScroll || screenIndex < 0 || screenIndex > _screens - 1) return;
    _skipNextLerp = immediate && !HighQuality();
    _transitionTimer = 0.0f;
    MoveTo(screenIndex);
}

void ScrollSnapBase::NextScreen() {
    if (_currentCanScroll && _currentPage < _screens - 1) MoveTo(_currentPage + 1);
}

void ScrollSnapBase::PreviousScreen() {
    if (_currentCanScroll && _currentPage > 0) MoveTo(_currentPage - 1);
}

// Works even while navigation is switched off. SetCurrentPage ignores the unchanged page, but the
// target and start are still renewed.
void ScrollSnapBase::RecenterOnCurrentScreen() { MoveTo(_currentPage); }

// The order matters: the start event needs the old _lerping, and SetCurrentPage needs the new one
// so that it neither publishes the selection nor disables the page being left.
void ScrollSnapBase::MoveTo(int target) {
    if (!_lerping) StartScreenChange();
    _lerping = true;
    SetCurrentPage(target);
    // Taken from _currentPage and not from the argument, because SetCurrentPage may have refused
    // it.
    _lerpTarget = PagePosition(_currentPage);
    _lerpStart = contentPosition();
    _onSelectionPageChanged.Publish(_currentPage);
}

void ScrollSnapBase::ScrollToClosestElement() {
    _lerping = true;
    SetCurrentPage(PageFor(contentPosition()));
    _lerpTarget = PagePosition(_currentPage);
    _lerpStart = contentPosition();
    // Needed even though SetCurrentPage reports too: it returns early when the closest page is
    // already the current one.
    ReportButtons(_currentPage, -1.0f);
}

// Not a plain getter: it first selects the page nearest to the container's position, which can
// publish events and shift focus.
int ScrollSnapBase::CurrentPage() {
    SetCurrentPage(PageFor(contentPosition()));
    return _currentPage;
}

void ScrollSnapBase::ToggleNavigation(bool canScroll, bool instant, std::function<void()> onComplete) {
    // An unchanged state completes at once. This also protects the saved axes: a second switch-off
    // would otherwise store the false values written by the first.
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
    // The callback goes to the button handler when there is one and is called directly otherwise,
    // never both.
    if (_navigationButtonHandler) _navigationButtonHandler->ToggleButtons(canScroll, instant, std::move(onComplete));
    else if (onComplete) onComplete();
}

// Gives focus immediately instead of queueing it, unlike UpdateVisible.
void ScrollSnapBase::Shown() {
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

void ScrollSnapBase::Hidden() {
    for (IContent* content : _contentObjects) {
        if (content->isEnabled()) content->Disable();
        if (content->isFocused()) content->LoseFocus();
        // Told to every page, including those that were neither enabled nor focused.
        content->ContentHolderHidden();
    }
    _lerping = false;
    // An unfinished move is cut short by jumping to its target, and the timer is set as if it had
    // run out, so the pager does not reappear between two pages.
    SetContentPosition(_lerpTarget);
    _transitionTimer = pageTransitionDuration;
    ReportButtons(_currentPage, -1.0f);
}

void ScrollSnapBase::Focused() {
    if (IContent* content = page(_currentPage); content && !content->isFocused()) content->GainFocus();
}

void ScrollSnapBase::Unfocused() {
    for (IContent* content : _contentObjects)
        if (content->isFocused()) content->LoseFocus();
}

// False drops the pending focus: the stored functions act only on true.
void ScrollSnapBase::RunSettleAction(bool settled) {
    if (!_onSettled) return;
    // Moved out and cleared before the call, so an action that queues a new one does not have it
    // wiped. The explicit null is needed because a moved-from function is in an unspecified state.
    std::function<void(bool)> action = std::move(_onSettled);
    _onSettled = nullptr;
    action(settled);
}

// Expects _lerping to be cleared already, or UpdateVisible would leave the old page enabled. The
// pending focus runs before UpdateVisible, which queues another only if the page still reports no
// focus.
void ScrollSnapBase::EndScreenChange() {
    _onSelectionChangeEnd.Publish(_currentPage);
    _settled = true;
    RunSettleAction(true);
    _moveStarted = false;
    UpdateVisible();
}

void ScrollSnapBase::Update() {
    const float x = contentPosition();
    const float dt = Engine::Time::deltaTime();
    // A frame with zero time while pressed adds no sample and keeps the last average, avoiding a
    // division by zero.
    if (_pointerDown && dt > 0.0f) {
        // Positive when the content moves left, towards later pages: from -100 to -116 in 0.02 s
        // gives 800.
        _velocities.push_back((_previousPosition - x) / dt);
        const auto samples = static_cast<std::size_t>(std::max(SwipeVelocitySamples, 1));
        while (_velocities.size() > samples)
            _velocities.pop_front();
        float sum = 0.0f;
        for (float v : _velocities)
            sum += v;
        // Divides by the configured number of samples, not by those collected, so the value builds
        // up over a drag: with four samples a first reading of 800 counts as 200.
        _virtualVelocity = sum / static_cast<float>(samples);
    } else if (!_pointerDown) {
        _velocities.clear();
        _virtualVelocity = 0.0f;
    }
    // Recorded in every frame, pressed or not, so the first sample of a drag spans one frame only.
    _previousPosition = x;
}

void ScrollSnapBase::OnBeginDrag(Engine::PointerEventData& eventData) {
    // First of all, so that the page of an interrupted move does not gain focus.
    RunSettleAction(false);
    _pointerDown = true;
    _settled = false;
    StartScreenChange();
    _startContainerPosition = contentPosition();
    _startCursorPosition = eventData.position.x;
}

// Actual dragging stops a running move; the press alone leaves _lerping set.
void ScrollSnapBase::OnDrag(Engine::PointerEventData&) { _lerping = false; }

// Maps the assigned references only. The panel, container and button handler are looked up by
// Awake.
void ScrollSnapBase::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _scrollRect = map.Map(_scrollRect);
    PageSpacingTemplate = map.Map(PageSpacingTemplate);
    ScrollBackgroundTemplate = map.Map(ScrollBackgroundTemplate);
    PageSpacingAnchorTransform = map.Map(PageSpacingAnchorTransform);
    NavigationButtonAnchor = map.Map(NavigationButtonAnchor);
    MaskArea = map.Map(MaskArea);
}

void ScrollSnapBase::Reflect(Engine::TypeBuilder<ScrollSnapBase>& t) {
    t.Name("ScrollSnapBase")
        .Base<Engine::Behaviour>()
        .Field("_scrollRect", &ScrollSnapBase::_scrollRect)
        .Field("PageSpacingTemplate", &ScrollSnapBase::PageSpacingTemplate)
        .Field("ScrollBackgroundTemplate", &ScrollSnapBase::ScrollBackgroundTemplate)
        .Field("PageSpacingAnchorTransform", &ScrollSnapBase::PageSpacingAnchorTransform)
        .Field("NavigationButtonAnchor", &ScrollSnapBase::NavigationButtonAnchor)
        .Field("MaskArea", &ScrollSnapBase::MaskArea)
        .Field("StartingScreen", &ScrollSnapBase::StartingScreen)
        .Field("PageSpacingWidth", &ScrollSnapBase::PageSpacingWidth)
        .Field("pageTransitionDuration", &ScrollSnapBase::pageTransitionDuration)
        .Field("PageChangeThreshold", &ScrollSnapBase::PageChangeThreshold)
        .Field("SwipeVelocitySamples", &ScrollSnapBase::SwipeVelocitySamples)
        .Field("SwipeVelocityThreshold", &ScrollSnapBase::SwipeVelocityThreshold)
        .Field("JumpOnEnable", &ScrollSnapBase::JumpOnEnable)
        .Field("RestartOnEnable", &ScrollSnapBase::RestartOnEnable);
}

} // namespace Vellgate::UI::Menu
