#pragma once
// The debug menu as a model a drawing pass reads and acts on: a tree of
// group headers and, inside each group, one control per entry of the list
// handed in through InjectDebugInfo (a button per method, a toggle per
// bool, a text input per int or float, a drop-down per enumeration or
// provider value). Every container is a child of the one content area and
// the menu shows one group at a time by activating its children; the
// drawing pass lists visibleContainers() in order, draws each by kind
// (label, value, options, selection, keyboard kind), and calls the
// containers' actions (Click, SetValue, SetText, Choose) and the popup's
// BackButtonClicked / SetScrollPosition. Lifecycle: OnLoaded once, then
// OnShowing builds the controls and OnHid tears the value controls down
// (the headers, the scroll stack and the current group stay). Back restores
// the scroll position saved on entering after 0.035 s (a core timer).
// Development builds only.

#include "debug/menu/DebugInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Debug {

namespace DebugPopupInternal {

enum class ContainerKind { GroupHeader, Button, Toggle, Input, DropDown };

class DebugContainerBase {
public:
    virtual ~DebugContainerBase() = default;
    virtual ContainerKind kind() const = 0;
    bool active = false;
    const std::string& title() const { return _title; }
    void setTitle(std::string title) { _title = std::move(title); }

protected:
    std::string _title;
};

class DropDownContainer final : public DebugContainerBase {
public:
    ContainerKind kind() const override { return ContainerKind::DropDown; }
    void Setup(std::string title);
    void Setup(std::string title, std::vector<std::string> options, std::optional<std::string> initialValue = {},
               std::function<void(int)> onValueChanged = {});
    // What the user picks.
    void Choose(int index);
    const std::vector<std::string>& options() const { return _options; }
    int currentlySelectedIndex = -1;

private:
    std::vector<std::string> _options;
    std::function<void(int)> _onValueChanged;
};

class GroupHeader final : public DebugContainerBase {
public:
    ContainerKind kind() const override { return ContainerKind::GroupHeader; }
    void Setup(std::string title, std::string fullTitle, std::function<void()> onClick, GroupHeader* parent);
    void OnHeaderClicked();
    void Expand();
    bool operator==(const GroupHeader& other) const { return _title == other._title; }

    std::string fullTitle;
    std::vector<DebugContainerBase*> childContainers;
    GroupHeader* parentHeader = nullptr;

private:
    std::function<void()> _onHeaderClicked;
};

class ButtonContainer final : public DebugContainerBase {
public:
    ContainerKind kind() const override { return ContainerKind::Button; }
    void Setup(std::string title, std::function<void()> onClick, const DebugMethodInfo* method,
               std::optional<std::vector<std::string>> options = {});
    void Setup(std::string title, std::function<void()> onClick) {
        Setup(std::move(title), std::move(onClick), nullptr);
    }
    void Click();
    // The option chooser of a method with several markers, else null.
    DropDownContainer* dropDown() const { return _dropDownInstance.get(); }
    bool enabled() const { return static_cast<bool>(_onClick) || _dropDownInstance != nullptr; }

private:
    std::function<void()> _onClick;
    const DebugMethodInfo* _method = nullptr;
    std::unique_ptr<DropDownContainer> _dropDownInstance;
};

class ToggleContainer final : public DebugContainerBase {
public:
    ContainerKind kind() const override { return ContainerKind::Toggle; }
    void Setup(std::string title, std::function<void(bool)> onToggle, bool startValue);
    void Setup(std::string title, std::function<void(bool)> onToggle, std::function<bool()> getCurrentValue);
    void Refresh();
    void SetValue(bool value);
    bool value() const { return _value; }

private:
    bool _value = false;
    std::function<void(bool)> _onToggle;
    std::function<bool()> _getValue;
};

class InputContainer final : public DebugContainerBase {
public:
    enum class Keyboard { Default, NumbersAndPunctuation };
    ContainerKind kind() const override { return ContainerKind::Input; }
    // T: int, float or text. An empty text writes the default value (0);
    // other text is read in the invariant culture, and text that does not
    // read as a T writes nothing.
    template <class T>
    void Setup(std::string title, std::function<void(T)> onValueChanged, T startValue) {
        _title = std::move(title);
        _text = DebugText(startValue);
        _keyboard = std::is_arithmetic_v<T> ? Keyboard::NumbersAndPunctuation : Keyboard::Default;
        _onEdit = [onValueChanged = std::move(onValueChanged)](const std::string& text) {
            if (text.empty()) {
                onValueChanged(T{});
            } else if (std::optional<T> value = ParseInvariant<T>(text)) {
                onValueChanged(*value);
            }
        };
    }
    void SetText(std::string text);
    const std::string& text() const { return _text; }
    Keyboard keyboard() const { return _keyboard; }

private:
    std::string _text;
    Keyboard _keyboard = Keyboard::Default;
    std::function<void(const std::string&)> _onEdit;
};

} // namespace DebugPopupInternal

class DebugPopup {
public:
    using Entries = std::vector<std::shared_ptr<DebugInfo>>;
    using Delay = std::function<void(float seconds, std::function<void()> action)>;
    static constexpr char HeaderSeparator = '/';
    static constexpr float ScrollRestoreDelay = 0.035f;

    // delay: runs an action after a time; by default a core timer.
    explicit DebugPopup(Delay delay = {});
    ~DebugPopup();
    DebugPopup(const DebugPopup&) = delete;
    DebugPopup& operator=(const DebugPopup&) = delete;

    // Takes effect at the next showing. enabledSettings: the full paths
    // shown, or none for all.
    void InjectDebugInfo(std::shared_ptr<const Entries> infos,
                         std::optional<std::vector<std::string>> enabledSettings = std::nullopt);

    void OnLoaded(float contentParentHeight, std::string title);
    void OnShowing();
    void OnHid();
    void BackButtonClicked();

    // The content area's anchored y (the scroll position).
    float scrollPosition() const { return _contentY; }
    void SetScrollPosition(float y) { _contentY = y; }
    const std::string& title() const { return _title; }
    bool backButtonVisible() const { return _backVisible; }
    // The content's children in sibling order, and those active.
    std::vector<DebugPopupInternal::DebugContainerBase*> children() const;
    std::vector<DebugPopupInternal::DebugContainerBase*> visibleContainers() const;
    const std::vector<DebugPopupInternal::GroupHeader*>& baseGroups() const { return _baseGroups; }
    DebugPopupInternal::GroupHeader* currentHeader() const { return _currentHeader; }

    // The header of a group path, made when missing.
    DebugPopupInternal::GroupHeader* FindOrCreateHeader(const std::string& groupPath);

private:
    template <class C>
    C& Create(bool active);
    void ShowHeader(DebugPopupInternal::GroupHeader* header);
    void DeactivateAll();

    std::vector<std::unique_ptr<DebugPopupInternal::DebugContainerBase>> _content;
    float _contentY = 0.0f;
    std::string _title;
    bool _backVisible = false;
    std::vector<DebugPopupInternal::GroupHeader*> _baseGroups;
    DebugPopupInternal::GroupHeader* _currentHeader = nullptr;
    std::string _basePopupName;
    float _baseYPos = 0.0f;
    std::vector<float> _scrollPositions;
    std::optional<std::vector<std::string>> _enabledSettings;
    std::shared_ptr<const Entries> _debugInfos;
    Delay _delay;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Debug
