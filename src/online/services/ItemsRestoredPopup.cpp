/*
 * Shows a payload's loot as reward boxes in a grid and fits the popup's body to their number.
 * Loaded labels the button and subscribes to its click; Showing then reads the payload, sets the
 * height and scrolling, empties the grid and fills it from the template; Showed refreshes the
 * status bar after the base class has run. The object pointers are shared by all these steps, and
 * most uses test them for null, so a popup with a missing part still shows the rest. Cloning takes
 * two steps: the copy constructor copies the pointers, then OnCloned redirects them through the
 * clone map.
 */
#include "online/services/ItemsRestoredPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "localization/StringID.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/celebration/RewardBox.h"

#include <algorithm>

namespace Vellgate::Online {

// Leaves _boxes and _okClicked at their defaults: the source's boxes belong to its own grid, and
// its click handler captures the source's this. Until OnCloned has run, the copied pointers still
// refer to the source's objects.
ItemsRestoredPopup::ItemsRestoredPopup(const ItemsRestoredPopup& other)
    : UI::Core::PopupOf<PromoCodePayload>(other), _baseRectTransform(other._baseRectTransform),
      _buttonText(other._buttonText), _okButton(other._okButton), _scrollRect(other._scrollRect),
      _gridLayout(other._gridLayout), _restoredBoxTemplate(other._restoredBoxTemplate) {}

// Each row adds its height, and there is one gap more than there are rows, for the space above and
// below. For 4 rewards: 2 rows, 300 + 2 * 128 + 3 * 30 = 646.
float ItemsRestoredPopup::BodyHeightFor(int rewards) {
    const int rows = RowsFor(std::max(rewards, 0));
    const float height =
        BaseHeight + static_cast<float>(rows) * HeightPerRow + static_cast<float>(rows + 1) * RowSpacing;
    // Four rows would give 300 + 512 + 150 = 962 and are cut to 883. Zero rewards still have one
    // gap, so they give 330, not BaseHeight.
    return std::clamp(height, BaseHeight, MaxPopupHeight);
}

void ItemsRestoredPopup::Loaded() {
    UI::Core::PopupOf<PromoCodePayload>::Loaded();
    if (_buttonText)
        _buttonText->setText(UI::Core::LocalizedText::Of(strings(), Localization::StringID::RestorePopupButton));
    // The handler captures this, so the subscription is held by the popup itself.
    if (_okButton) _okClicked = _okButton->onClick().Subscribe([this] { OkClicked(); });
}

void ItemsRestoredPopup::Showing() {
    UI::Core::PopupOf<PromoCodePayload>::Showing();
    // Stands in for an absent loot list, so the steps below treat it as zero rewards: no boxes and
    // a height of 330.
    const std::vector<Economy::Loot> none;
    const std::vector<Economy::Loot>& rewards = payload().lootItems ? *payload().lootItems : none;
    const int count = static_cast<int>(rewards.size());
    if (_scrollRect) {
        _scrollRect->setVerticalNormalizedPosition(1.0f);
        // Scrolling starts with the fourth row, the same row at which the height reaches its cap.
        _scrollRect->setEnabled(ScrollsFor(count));
    }
    if (_baseRectTransform) _baseRectTransform->SetSizeWithCurrentAnchors(1, BodyHeightFor(count));
    // Emptied before the objects are destroyed, so boxes() does not keep pointers to the boxes of
    // an earlier showing, even when there is no grid to refill.
    _boxes.clear();
    if (_gridLayout) {
        Engine::Transform* grid = _gridLayout->sceneObject()->transform();
        // Counting down keeps the remaining indices valid whether a destroyed child leaves the
        // grid at once or later.
        for (int i = grid->childCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(grid->GetChild(i)->sceneObject());
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        if (_restoredBoxTemplate && scenes) {
            for (const Economy::Loot& reward : rewards) {
                UI::Presentation::RewardBox* box = scenes->Instantiate(*_restoredBoxTemplate, grid);
                // Switched on explicitly, so the template itself can stay inactive in the scene.
                box->sceneObject()->SetActive(true);
                box->SetLoot(reward);
                _boxes.push_back(box);
            }
        }
        // Needs to follow the loop, so that the new boxes are already children of the grid.
        _gridLayout->Align();
    }
}

void ItemsRestoredPopup::Showed() {
    UI::Core::PopupOf<PromoCodePayload>::Showed();
    statusBarManager().Refresh();
}

void ItemsRestoredPopup::OkClicked() {
    // CloseCurrentPopup takes no popup argument, so without this test a click arriving while
    // another popup is current would close that one.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// A new object pointer has to be added in the copy constructor and here; if it is missing here,
// the clone keeps using the source's object.
void ItemsRestoredPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<PromoCodePayload>::OnCloned(map);
    _baseRectTransform = map.Map(_baseRectTransform);
    _buttonText = map.Map(_buttonText);
    _okButton = map.Map(_okButton);
    _scrollRect = map.Map(_scrollRect);
    _gridLayout = map.Map(_gridLayout);
    _restoredBoxTemplate = map.Map(_restoredBoxTemplate);
}

void ItemsRestoredPopup::Reflect(Engine::TypeBuilder<ItemsRestoredPopup>& t) {
    t.Name("ItemsRestoredPopup")
        .Base<UI::Core::Popup>()
        .Field("_baseRectTransform", &ItemsRestoredPopup::_baseRectTransform)
        .Field("_buttonText", &ItemsRestoredPopup::_buttonText)
        .Field("_okButton", &ItemsRestoredPopup::_okButton)
        .Field("_scrollRect", &ItemsRestoredPopup::_scrollRect)
        .Field("_gridLayout", &ItemsRestoredPopup::_gridLayout)
        .Field("_restoredBoxTemplate", &ItemsRestoredPopup::_restoredBoxTemplate);
}

} // namespace Vellgate::Online
