/*
 * Shifts, stretches or widens an element by the current safe-area insets. The service's event
 * passes through the subscription made in InitializeType into one static event, which enabled
 * components listen to, and each of them answers with OnSafeAreaChanged. That method starts from
 * the layout recorded in Awake, so Awake must run before the element is altered.
 */
#include "ui/core/SafeAreaUtility.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

namespace {
// The class's InitializeType provider and its hold on the service's event.
struct TypeState {
    SafeAreaUtility::InsetsProvider provider;
    Engine::Subscription forwarded;
};
TypeState& State() {
    static TypeState state;
    return state;
}
SafeAreaUtility::InsetsProvider& Provider() { return State().provider; }
Engine::Event<>& Changed() {
    // Kept outside TypeState, so ResetForTests drops the provider and the service's subscription
    // but leaves components subscribed here.
    static Engine::Event<> changed;
    return changed;
}
} // namespace

void SafeAreaUtility::InitializeType(InsetsProvider provider, Engine::EventView<> changed) {
    State().provider = std::move(provider);
    // Assigning replaces the earlier subscription, so a second call does not leave two forwarding
    // the event.
    State().forwarded = changed.Subscribe([] { SafeAreaChanged(); });
}
void SafeAreaUtility::SafeAreaChanged() { Changed().Publish(); }
SafeAreaUtility::Insets SafeAreaUtility::CurrentInsets() { return Provider() ? Provider()() : Insets{}; }
void SafeAreaUtility::ResetForTests() { State() = TypeState{}; }

void SafeAreaUtility::Awake() {
    _rectTransform = Engine::RectTransform::Of(sceneObject());
    if (!_rectTransform) return;
    _originalSize = _rectTransform->sizeDelta();
    _originalPosition = _rectTransform->anchoredPosition();
    _originalOffsetMin = _rectTransform->offsetMin();
    _originalOffsetMax = _rectTransform->offsetMax();
    OnSafeAreaChanged();
}

void SafeAreaUtility::OnEnable() {
    // Catches up on changes missed while disabled, when nothing was subscribed.
    OnSafeAreaChanged();
    _changed = Changed().view().Subscribe([this] { OnSafeAreaChanged(); });
}

void SafeAreaUtility::OnDisable() { _changed = Engine::Subscription(); }

void SafeAreaUtility::OnSafeAreaChanged() {
    if (!_rectTransform) return;
    Engine::RectTransform& rect = *_rectTransform;
    // Without this restore, a second event with a top inset of 40 under ExpandUp would leave
    // offsetMax.y raised by 80.
    rect.setAnchoredPosition(_originalPosition);
    rect.setSizeDelta(_originalSize);
    rect.setOffsetMin(_originalOffsetMin);
    rect.setOffsetMax(_originalOffsetMax);

    Engine::Vector3 position(rect.anchoredPosition(), 0.0f);
    Engine::Vector2 offsetMin = rect.offsetMin();
    Engine::Vector2 offsetMax = rect.offsetMax();
    Engine::Vector2 size = rect.sizeDelta();
    bool moved = false;
    bool offsets = false;
    bool sized = false;
    const Insets insets = CurrentInsets();
    const auto top = static_cast<float>(insets.top);
    const auto bottom = static_cast<float>(insets.bottom);
    switch (_safeAreaOptions) {
    case SafeAreaOptions::MoveTowardsTop:
        // With a designed y of -20 and a top inset of 44 this gives -20 + 44 + 1 = 25, while
        // MoveAwayFromTop gives -65.
        position.y += top + 1.0f;
        moved = true;
        break;
    case SafeAreaOptions::MoveTowardsBottom:
        position.y -= bottom + 1.0f;
        moved = true;
        break;
    case SafeAreaOptions::ExpandUp:
        offsetMax.y += top;
        offsets = true;
        break;
    case SafeAreaOptions::ExpandDown:
        offsetMin.y -= bottom;
        offsets = true;
        break;
    case SafeAreaOptions::ExpandUpAndDown:
        offsetMax.y += top;
        offsetMin.y -= bottom;
        offsets = true;
        break;
    case SafeAreaOptions::MoveAwayFromBottom:
        position.y += bottom + 1.0f;
        moved = true;
        break;
    case SafeAreaOptions::MoveAwayFromTop:
        position.y -= top + 1.0f;
        moved = true;
        break;
    case SafeAreaOptions::ExpandWidthWithTop:
        size.x += top;
        sized = true;
        break;
    }
    if (moved) {
        // _offset counts for the four move options only and applies even with insets of 0; its z
        // is dropped, as an anchored position has two axes.
        position += _offset;
        rect.setAnchoredPosition(Engine::Vector2(position.x, position.y));
    }
    if (offsets) {
        rect.setOffsetMin(offsetMin);
        rect.setOffsetMax(offsetMax);
    }
    if (sized) rect.setSizeDelta(size);
}

// Copies only the designer's settings. The recorded layout and the subscription stay behind,
// because the clone takes its own in Awake and OnEnable.
std::unique_ptr<Engine::Component> SafeAreaUtility::Clone() const {
    auto copy = std::make_unique<SafeAreaUtility>();
    copy->_safeAreaOptions = _safeAreaOptions;
    copy->_offset = _offset;
    return copy;
}

void SafeAreaUtility::Reflect(Engine::TypeBuilder<SafeAreaUtility>& t) {
    t.Name("SafeAreaUtility")
        .Base<Engine::Behaviour>()
        .Field("_safeAreaOptions", &SafeAreaUtility::_safeAreaOptions)
        .Field("_offset", &SafeAreaUtility::_offset);
}

} // namespace Vellgate::UI::Core
