/*
 * Holds the debug menu as a model without drawing: a flat list of containers that _content owns,
 * linked into a tree by raw pointers in the group headers. OnShowing turns the injected infos into
 * controls under their headers, and OnHid removes the controls but keeps the headers, so the open
 * group survives a hide. Going in and out of groups only flips the active flags, and
 * visibleContainers reports the result. _scrollPositions works as a stack beside this, with one
 * entry for each level entered.
 */
#include "debug/menu/DebugPopup.h"

#include "core/timing/Timer.h"

#include <algorithm>
#include <utility>

namespace Vellgate::Debug {

using namespace DebugPopupInternal;

namespace {

std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Gives at least one part, even for an empty path (a single empty string), so callers may use
// front() unchecked.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(DebugPopup::HeaderSeparator, start);
        // For the last part the count is npos, which makes substr take the rest of the text.
        parts.push_back(Trim(std::string_view(path).substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

// Resets the selection but leaves the options and the callback of an earlier Setup in place.
void DropDownContainer::Setup(std::string title) {
    _title = std::move(title);
    currentlySelectedIndex = 0;
}

void DropDownContainer::Setup(std::string title, std::vector<std::string> options,
                              std::optional<std::string> initialValue, std::function<void(int)> onValueChanged) {
    Setup(std::move(title));
    _options = std::move(options);
    _onValueChanged = std::move(onValueChanged);
    // An initial value that isn't among the options leaves index 0 selected. The callback isn't
    // called here, just by Choose.
    if (initialValue) {
        auto found = std::find(_options.begin(), _options.end(), *initialValue);
        if (found != _options.end()) currentlySelectedIndex = static_cast<int>(found - _options.begin());
    }
}

// An index out of range is ignored. The callback also runs when the index equals the current one;
// filtering out repeats is left to the caller.
void DropDownContainer::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size())) return;
    currentlySelectedIndex = index;
    if (_onValueChanged) _onValueChanged(index);
}

void GroupHeader::Setup(std::string title, std::string full, std::function<void()> onClick, GroupHeader* parent) {
    _title = std::move(title);
    fullTitle = std::move(full);
    _onHeaderClicked = std::move(onClick);
    parentHeader = parent;
}

void GroupHeader::OnHeaderClicked() {
    if (_onHeaderClicked) _onHeaderClicked();
}

// Goes one level down only: the headers of subgroups appear, while their contents stay hidden
// until they are entered.
void GroupHeader::Expand() {
    for (DebugContainerBase* child : childContainers)
        child->active = true;
}

void ButtonContainer::Setup(std::string title, std::function<void()> onClick, const DebugMethodInfo* method,
                            std::optional<std::vector<std::string>> options) {
    _title = std::move(title);
    _onClick = std::move(onClick);
    _method = method;
    _dropDownInstance.reset();
    // A choice needs at least two options; with none or one the button stays plain and Click uses
    // _onClick.
    if (options && options->size() > 1) {
        _dropDownInstance = std::make_unique<DropDownContainer>();
        _dropDownInstance->Setup("Option", std::move(*options));
        _dropDownInstance->active = true;
    }
}

void ButtonContainer::Click() {
    // With a drop-down the method gets the selected option and _onClick is not used, even when the
    // index is out of range.
    if (_dropDownInstance && _method) {
        const int index = _dropDownInstance->currentlySelectedIndex;
        const auto& options = _dropDownInstance->options();
        if (index >= 0 && index < static_cast<int>(options.size())) _method->InvokeWithOption(options[index]);
        return;
    }
    if (_onClick) _onClick();
}

void ToggleContainer::Setup(std::string title, std::function<void(bool)> onToggle, bool startValue) {
    _title = std::move(title);
    _value = startValue;
    _onToggle = std::move(onToggle);
    _getValue = nullptr;
}

void ToggleContainer::Setup(std::string title, std::function<void(bool)> onToggle,
                            std::function<bool()> getCurrentValue) {
    // The other overload clears _getValue, so the getter can only be stored after this call. It is
    // also asked once here for the starting value.
    Setup(std::move(title), std::move(onToggle), getCurrentValue ? getCurrentValue() : false);
    _getValue = std::move(getCurrentValue);
}

// Takes over a value changed elsewhere without calling _onToggle, as nothing was toggled by the
// user.
void ToggleContainer::Refresh() {
    if (_getValue) _value = _getValue();
}

void ToggleContainer::SetValue(bool value) {
    if (value == _value) return;
    // Stored before the callback, so a callback that sets the same value again returns at the
    // check above.
    _value = value;
    if (_onToggle) _onToggle(value);
}

void InputContainer::SetText(std::string text) {
    _text = std::move(text);
    if (_onEdit) _onEdit(_text);
}

DebugPopup::DebugPopup(Delay delay) : _delay(std::move(delay)) {
    if (!_delay)
        _delay = [](float seconds, std::function<void()> action) {
            Core::Timing::Timer::ExecuteWithDelay(seconds, std::move(action));
        };
}

DebugPopup::~DebugPopup() { *_alive = false; }

void DebugPopup::InjectDebugInfo(std::shared_ptr<const Entries> infos,
                                 std::optional<std::vector<std::string>> enabledSettings) {
    // No enabledSettings means no filter, whereas an empty list filters out every entry. The
    // change shows at the next OnShowing.
    _debugInfos = std::move(infos);
    _enabledSettings = std::move(enabledSettings);
}

void DebugPopup::OnLoaded(float contentParentHeight, std::string title) {
    _baseYPos = contentParentHeight * 0.5f;
    _basePopupName = title;
    _title = std::move(title);
    _backVisible = false;
}

template <class C>
C& DebugPopup::Create(bool active) {
    // Each container has its own allocation, so the raw pointers in the headers stay valid while
    // _content grows or is reordered.
    auto container = std::make_unique<C>();
    container->active = active;
    C& made = *container;
    _content.push_back(std::move(container));
    return made;
}

// Walks the path from the top-level group down, reusing headers with a matching title and creating
// the rest, and returns the innermost one.
GroupHeader* DebugPopup::FindOrCreateHeader(const std::string& groupPath) {
    const std::vector<std::string> parts = SplitPath(groupPath);
    std::string full = parts.front();
    auto top = std::find_if(_baseGroups.begin(), _baseGroups.end(),
                            [&](const GroupHeader* h) { return h->title() == parts.front(); });
    GroupHeader* header = nullptr;
    if (top == _baseGroups.end()) {
        header = &Create<GroupHeader>(true);
        header->Setup(
            parts.front(), full, [this, header] { ShowHeader(header); }, nullptr);
        _baseGroups.push_back(header);
    } else {
        header = *top;
    }
    // The top-level headers stay the first children, in creation order.
    std::stable_partition(_content.begin(), _content.end(), [&](const auto& c) {
        return std::find(_baseGroups.begin(), _baseGroups.end(), c.get()) != _baseGroups.end();
    });
    // The partition has put exactly the top-level headers in front, so this range holds them and
    // nothing else. That relies on each header in _baseGroups still being in _content, which OnHid
    // respects by never erasing headers.
    std::stable_sort(_content.begin(), _content.begin() + static_cast<std::ptrdiff_t>(_baseGroups.size()),
                     [&](const auto& a, const auto& b) {
                         return std::find(_baseGroups.begin(), _baseGroups.end(), a.get()) <
                                std::find(_baseGroups.begin(), _baseGroups.end(), b.get());
                     });
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // The full title grows with each level: the parts Game, Areas, Main give "Game", "Game -
        // Areas" and "Game - Areas - Main".
        full += " - " + parts[i];
        GroupHeader* next = nullptr;
        for (DebugContainerBase* child : header->childContainers) {
            // Children mix subgroups and controls; the cast skips a control that happens to have
            // the same title.
            auto* sub = dynamic_cast<GroupHeader*>(child);
            if (sub && sub->title() == parts[i]) {
                next = sub;
                break;
            }
        }
        if (!next) {
            next = &Create<GroupHeader>(false);
            next->Setup(
                parts[i], full, [this, next] { ShowHeader(next); }, header);
            header->childContainers.push_back(next);
        }
        header = next;
    }
    return header;
}

// Expects the controls of the last showing to be gone: called twice without OnHid between, it
// would add each control a second time.
void DebugPopup::OnShowing() {
    if (_debugInfos) {
        for (const std::shared_ptr<DebugInfo>& info : *_debugInfos) {
            if (!info) continue;
            // Compared with the whole fullPath. The test comes before the header is made, so a
            // group without enabled entries doesn't get one.
            if (_enabledSettings && std::find(_enabledSettings->begin(), _enabledSettings->end(), info->fullPath) ==
                                        _enabledSettings->end())
                continue;
            GroupHeader* header = FindOrCreateHeader(info->group);
            DebugContainerBase* made = nullptr;
            if (auto* method = dynamic_cast<const DebugMethodInfo*>(info.get())) {
                auto& button = Create<ButtonContainer>(false);
                button.Setup(method->infoName, method->onClicked, method, method->options);
                made = &button;
            } else if (auto* toggle = dynamic_cast<DebugFieldBoolInfo*>(info.get())) {
                // Refreshes currentValue, which the control copies as its starting value below.
                toggle->UpdateValue();
                auto& control = Create<ToggleContainer>(false);
                control.Setup(toggle->infoName, toggle->onValueChanged, toggle->currentValue);
                made = &control;
            } else if (auto* real = dynamic_cast<DebugFieldFloatInfo*>(info.get())) {
                real->UpdateValue();
                auto& control = Create<InputContainer>(false);
                control.Setup<float>(real->infoName, real->onValueChanged, real->currentValue);
                made = &control;
            } else if (auto* whole = dynamic_cast<DebugFieldIntInfo*>(info.get())) {
                whole->UpdateValue();
                auto& control = Create<InputContainer>(false);
                control.Setup<int>(whole->infoName, whole->onValueChanged, whole->currentValue);
                made = &control;
            } else if (auto* choice = dynamic_cast<DebugDropDownInfo*>(info.get())) {
                auto& control = Create<DropDownContainer>(false);
                // The callback uses the raw choice pointer; holding the info along with it keeps
                // that pointer valid as long as the control exists.
                std::shared_ptr<DebugInfo> keep = info;
                control.Setup(choice->infoName, choice->options, choice->currentValue(), [keep, choice](int index) {
                    if (choice->hasSetter()) choice->Choose(static_cast<std::size_t>(index));
                });
                made = &control;
            }
            if (made) header->childContainers.push_back(made);
        }
    }
    // The controls were created inactive, so a group left open at the last hide has to be expanded
    // again.
    if (_currentHeader) _currentHeader->Expand();
}

// The headers drop their pointers first and the controls are destroyed afterwards, so no header is
// left with a dangling child. Callers must not keep control pointers past this call.
void DebugPopup::OnHid() {
    std::vector<DebugContainerBase*> removed;
    std::function<void(GroupHeader*)> strip = [&](GroupHeader* header) {
        std::vector<DebugContainerBase*> kept;
        for (DebugContainerBase* child : header->childContainers) {
            if (auto* sub = dynamic_cast<GroupHeader*>(child)) {
                strip(sub);
                kept.push_back(sub);
            } else {
                removed.push_back(child);
            }
        }
        header->childContainers = std::move(kept);
    };
    for (GroupHeader* header : _baseGroups)
        strip(header);
    std::erase_if(_content,
                  [&](const auto& c) { return std::find(removed.begin(), removed.end(), c.get()) != removed.end(); });
}

void DebugPopup::DeactivateAll() {
    for (auto& child : _content)
        child->active = false;
}

void DebugPopup::ShowHeader(GroupHeader* header) {
    // Saves the position of the level being left, then starts the new one at _baseYPos, half the
    // height given to OnLoaded.
    _scrollPositions.push_back(_contentY);
    _contentY = _baseYPos;
    DeactivateAll();
    _currentHeader = header;
    _title = header->fullTitle;
    _backVisible = true;
    header->Expand();
}

void DebugPopup::BackButtonClicked() {
    if (!_currentHeader) return; // nothing entered: nothing to go back from
    if (!_currentHeader->parentHeader) {
        DeactivateAll();
        _title = _basePopupName;
        for (GroupHeader* header : _baseGroups)
            header->active = true;
        _backVisible = false;
        _currentHeader = nullptr; // at the top level a further back does nothing
    } else {
        _currentHeader->parentHeader->OnHeaderClicked();
        // The parent's click went through ShowHeader, which pushed the position of the group being
        // left; that entry is of no use and is removed. Say A was entered at 100 and B at 300,
        // giving 100, 300. Back from B at 50 makes it 100, 300, 50, this line drops the 50, and
        // the code below takes 300 for A, leaving 100 for the top level.
        _scrollPositions.pop_back();
    }
    if (_scrollPositions.empty()) return;
    const float restored = _scrollPositions.back();
    _scrollPositions.pop_back();
    // The popup may be destroyed before the delay is over. The weak pointer then fails to lock,
    // and _contentY isn't touched.
    _delay(ScrollRestoreDelay, [this, alive = std::weak_ptr<bool>(_alive), restored] {
        if (auto live = alive.lock(); live && *live) _contentY = restored;
    });
}

std::vector<DebugContainerBase*> DebugPopup::children() const {
    std::vector<DebugContainerBase*> result;
    for (const auto& child : _content)
        result.push_back(child.get());
    return result;
}

// The order is that of _content: top-level headers first, then the others as they were created.
// The pointers are borrowed, and those to controls end with OnHid.
std::vector<DebugContainerBase*> DebugPopup::visibleContainers() const {
    std::vector<DebugContainerBase*> result;
    for (const auto& child : _content)
        if (child->active) result.push_back(child.get());
    return result;
}

} // namespace Vellgate::Debug
