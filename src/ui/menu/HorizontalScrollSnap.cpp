/*
 * Handles the pager's set-up, its page list, its drags and the per-frame movement, on state shared
 * with ScrollSnapBase. While _lerping is set, Update carries the content from _lerpStart to
 * _lerpTarget; otherwise it reports the dragged position or snaps to the closest page. The drag
 * handlers feed UpdateCurrentPageBasedOnVelocity, which chooses the next, previous or current
 * page. With the scroll view enabled that happens once at release, from the content's travel; with
 * it disabled it happens during the drag, from the cursor's travel.
 */
#include "ui/menu/HorizontalScrollSnap.h"

#include "core/logging/Log.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/IContent.h"
#include "ui/menu/INavigationButton.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu {

void HorizontalScrollSnap::Start() {
    _skipNextLerp = true;
    _initializing = true;
    SetCurrentPage(StartingScreen);
    _skipNextLerp = false;
    _panel = Engine::RectTransform::Of(sceneObject());
    if (_scrollRect) _scrollRect->setEnabled(HighQuality());
    AddSpacer();
    MakeBackgrounds();
    UpdateLayout();
    _initializing = false;
}

void HorizontalScrollSnap::OnEnable() {
    RebuildFromContainer();
    DistributePages();
    if (RestartOnEnable) _currentPage = StartingScreen;
    UpdateVisible();
    // With RestartOnEnable set and JumpOnEnable clear, the container is not positioned here and
    // the move is left to GoToScreen below.
    if (JumpOnEnable || !RestartOnEnable) SetScrollContainerPosition();
    if (RestartOnEnable) GoToScreen(StartingScreen, true);
    OnCurrentScrollPositionChange(_currentPage, -1.0f);
}

void HorizontalScrollSnap::UpdateLayout() {
    // A running move is cancelled first, because its start and target were taken before the pages
    // are distributed again and Update would keep heading for them.
    _lerping = false;
    DistributePages();
    UpdateVisible();
    SetScrollContainerPosition();
    OnCurrentScrollPositionChange(_currentPage, -1.0f);
}

void HorizontalScrollSnap::AddChild(IContent& content, INavigationButton* button) {
    if (_screensContainer) content.transform()->SetParent(_screensContainer, false);
    // Only the address is stored, so the page must stay alive for as long as it is in the pager.
    _contentObjects.push_back(&content);
    content.Disable();
    AddSpacer();
    if (PageSpacingAnchorTransform) PageSpacingAnchorTransform->SetAsLastSibling();
    if (button) {
        if (NavigationButtonAnchor) {
            button->transform()->SetParent(NavigationButtonAnchor, false);
            _navigationButtons.push_back(button);
            if (_navigationButtonHandler) _navigationButtonHandler->ButtonAdded(*button);
        } else {
            // Without an anchor the button is neither parented nor listed, but the page itself has
            // still been added.
            Vellgate::Core::Logging::Log::Create("HorizontalScrollSnap")
                ->Warning("To use Nav buttons, assign an anchor to the ScrollSnap");
        }
    }
    DistributePages();
}

void HorizontalScrollSnap::RemoveChild(int index, IContent*& removed, INavigationButton*& button) {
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
    // The rebuild comes after the detach, so that the removed page is no longer under the
    // container.
    RebuildFromContainer();
    DistributePages();
    UpdateVisible();
    // Removing the last of three pages while it is current leaves index 2 with two pages, so it
    // drops to 1; max keeps 0 once no page is left.
    if (_currentPage > pageCount() - 1) _currentPage = std::max(pageCount() - 1, 0);
    SetScrollContainerPosition();
}

void HorizontalScrollSnap::RemoveAllChildren(std::vector<IContent*>& pages, std::vector<INavigationButton*>& buttons) {
    pages.clear();
    buttons.clear();
    for (int i = pageCount() - 1; i >= 0; --i) {
        IContent* content = page(i);
        content->transform()->SetParent(nullptr, false);
        pages.push_back(content);
    }
    if (NavigationButtonAnchor)
        for (auto it = _navigationButtons.rbegin(); it != _navigationButtons.rend(); ++it) {
            (*it)->transform()->SetParent(nullptr, false);
            if (_navigationButtonHandler) _navigationButtonHandler->ButtonRemoved(**it);
            buttons.push_back(*it);
        }
    _contentObjects.clear();
    _navigationButtons.clear();
    if (_scrollRect) _scrollRect->setHorizontalNormalizedPosition(0.0f);
    _currentPage = 0;
    RebuildFromContainer();
    DistributePages();
    UpdateVisible();
}

void HorizontalScrollSnap::RefreshPage(int index) {
    if (IContent* content = page(index)) content->GainFocus();
}

void HorizontalScrollSnap::Update() {
    ScrollSnapBase::Update();
    // Checked every frame, and ahead of the early return, so a change of quality reaches the
    // scroll view even while the pager does not scroll.
    if (_scrollRect) _scrollRect->setEnabled(HighQuality());
    if (!Scrolls()) return;
    // Any start or stop of a move restarts the clock.
    if (_lerping != _wasLerping) _transitionTimer = 0.0f;
    _wasLerping = _lerping;
    if (_lerping) {
        if (!_skipNextLerp && _scrollRect->enabled()) {
            _transitionTimer += Engine::Time::deltaTime();
            // A duration of zero or less skips the division and goes straight to the end.
            const float t = pageTransitionDuration > 0.0f
                                ? Vellgate::Core::Util::Easings::Interpolate(_transitionTimer / pageTransitionDuration,
                                                                             pageTransitionAnimationEasing)
                                : 1.0f;
            // From 0 to -800 with t = 0.25 the content stands at -200; with _scrollStartPosition 0
            // and pages 800 wide, the next line reports position 0.25.
            SetContentPosition(_lerpStart + (_lerpTarget - _lerpStart) * t);
            if (_childSize != 0.0f)
                OnCurrentScrollPositionChange((_scrollStartPosition - contentPosition()) / _childSize);
        } else {
            SetContentPosition(_lerpTarget);
            // Filling the timer makes the check below finish the jump in this same frame.
            _transitionTimer = pageTransitionDuration;
            OnCurrentScrollPositionChange(_currentPage, -1.0f);
            _skipNextLerp = false;
        }
        if (_transitionTimer >= pageTransitionDuration) {
            // The last frame can carry the timer past the duration, so the content is put exactly
            // on the target.
            SetContentPosition(_lerpTarget);
            _lerping = false;
            // Cleared together with _lerping so that a move begun before the next Update still
            // counts as a start; otherwise it would inherit the full timer and end at once.
            _wasLerping = false;
            OnCurrentScrollPositionChange(_currentPage, -1.0f);
            EndScreenChange();
        }
        return;
    }
    // The scroll view has no inertia: released, it stands.
    if (_pointerDown) {
        if (_childSize != 0.0f) OnCurrentScrollPositionChange((_scrollStartPosition - contentPosition()) / _childSize);
    } else if (!_settled && !OnAPage(contentPosition())) {
        ScrollToClosestElement();
    }
}

void HorizontalScrollSnap::OnBeginDrag(Engine::PointerEventData& eventData) {
    ScrollSnapBase::OnBeginDrag(eventData);
    _pageChangedThisDrag = false;
}

void HorizontalScrollSnap::OnDrag(Engine::PointerEventData& eventData) {
    ScrollSnapBase::OnDrag(eventData);
    // The flag is set only when a page change was decided, so a drag that is still too short is
    // tested again on the next event.
    if (_scrollRect && !_scrollRect->enabled() && !_pageChangedThisDrag &&
        UpdateCurrentPageBasedOnVelocity(_startCursorPosition, eventData.position.x))
        _pageChangedThisDrag = true;
}

void HorizontalScrollSnap::OnEndDrag(Engine::PointerEventData&) {
    _pointerDown = false;
    if (_scrollRect && _scrollRect->enabled())
        UpdateCurrentPageBasedOnVelocity(_startContainerPosition, contentPosition());
}

// Positive d and positive v both lead to the next page. Returns true when a page change was
// requested, false when the current page is kept.
bool HorizontalScrollSnap::UpdateCurrentPageBasedOnVelocity(float start, float end) {
    if (!Scrolls()) return false;
    const float threshold = static_cast<float>(SwipeVelocityThreshold);
    const float v = _virtualVelocity;
    const float d = start - end;
    const float width = _panel ? _panel->rect().width : 0.0f;
    // Without a panel the width is 0, so every distance passes this test and the current page is
    // kept.
    if (std::fabs(d) >= width) {
        RecenterOnCurrentScreen();
        return false;
    }
    // With pages 800 wide and a threshold of 0.5, content dragged from 0 to -400 gives d = 400 and
    // exactly reaches the limit, so it counts.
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
    // For a short drag the speed alone decides, even when it runs against the distance; a speed
    // equal to the threshold is not enough here, though it is for a flick back.
    if (std::fabs(v) > threshold) {
        if (v > 0.0f) NextScreen();
        else PreviousScreen();
        return true;
    }
    RecenterOnCurrentScreen();
    return false;
}

void HorizontalScrollSnap::Reflect(Engine::TypeBuilder<HorizontalScrollSnap>& t) {
    // The two flags this class adds are run-time state and are not registered.
    t.Name("HorizontalScrollSnap").Base<ScrollSnapBase>();
}

} // namespace Vellgate::UI::Menu
