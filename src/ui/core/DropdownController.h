#pragma once
// A small dropdown list: a button row showing the chosen entry (or
// _startText) and a list of entries made from a template. Choosing an entry
// shows its text and tells onItemSelected's listeners; it does not close the
// list (owners do that in their listener). The button row is aligned again
// one frame after each opening or closing, once the elements switched with
// it have their sizes.
//
// The selection survives Init and Clear: once the engine has torn the
// chosen entry down (at the end of the frame that destroyed it) it counts
// as none, so value is -1 and the check mark stays hidden.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "ui/core/DropdownMenuItem.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class BaseLayout;

class DropdownController : public Engine::Behaviour {
public:
    DropdownMenuItem* _itemTemplate = nullptr;
    std::vector<DropdownItemData> _startItems;
    BaseLayout* _layout = nullptr;
    Engine::SceneObject* _dropdownContainer = nullptr;
    Engine::SceneObject* _dropdownArrow = nullptr;
    Engine::Image* _checkmark = nullptr;
    BaseLayout* _buttonLayout = nullptr;
    Engine::Label* _selectedLabel = nullptr;
    std::string _startText = "<style=DropdownPlaceholder>--</style=DropdownPlaceholder>";
    std::vector<std::function<void(DropdownMenuItem&)>> onItemSelected;

    bool isShowing() const;
    int value() const;
    DropdownMenuItem* selectedItem() const { return _selectedItem.getUntilTornDown(); }
    const std::vector<DropdownMenuItem*>& items() const { return _items; }

    void Init();
    void Clear();
    void AddItem(const DropdownItemData& data);
    void AddItem(const std::string& text, int value, Engine::Color backgroundColor);
    void ShowDropdown();
    void HideDropdown();
    void ToggleDropdown();
    void SelectItem(DropdownMenuItem& item);

    static void Reflect(Engine::TypeBuilder<DropdownController>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    // A copy of a template points at its own objects.
    void OnCloned(const Engine::CloneMap& map) override;

private:
    DropdownMenuItem* CreateMenuItem();
    void AlignButtonsNextFrame();

    std::vector<DropdownMenuItem*> _items;
    Engine::Handle<DropdownMenuItem> _selectedItem;
};

} // namespace Vellgate::UI::Core
