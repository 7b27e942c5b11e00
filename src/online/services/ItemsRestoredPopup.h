#pragma once
// The rewards a redeemed restore code brought back, in a grid of reward
// boxes (the popup registry's restoredPopup, shown by RestoreCodeField with
// the service's payload). The body grows by one row per three rewards,
// 488, 646 and 804 units for up to 3, 6 and 9 rewards and at most 883 from
// 10 rewards on, where the grid scrolls; every showing rebuilds the grid
// from scratch and starts at its top. Showing also refreshes the status
// bar. The button ("RestorePopupButton") closes the current popup.
//
// The popup only presents: the code service has paid the rewards, recorded
// the code and written the save before the payload reaches it, so a
// showing that is dropped or repeated loses or repeats nothing.

#include "engine/base/Subscription.h"
#include "online/services/PromoCodePayload.h"
#include "ui/core/PopupOf.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class RectTransform;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class HGridLayout;
}
namespace Vellgate::UI::Presentation {
class RewardBox;
}

namespace Vellgate::Online {

class ItemsRestoredPopup : public UI::Core::PopupOf<PromoCodePayload> {
public:
    static constexpr float BaseHeight = 300.0f;
    static constexpr float RowSpacing = 30.0f;
    static constexpr float HeightPerRow = 128.0f;
    static constexpr int ItemsPerRow = 3;
    static constexpr float MaxPopupHeight = 883.0f;
    static constexpr int MaxRowsWithoutScrolling = 3;

    ItemsRestoredPopup() = default;
    ItemsRestoredPopup(const ItemsRestoredPopup& other);

    // Designer data.
    Engine::RectTransform* _baseRectTransform = nullptr;
    Engine::Label* _buttonText = nullptr;
    Engine::Button* _okButton = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;
    UI::Core::HGridLayout* _gridLayout = nullptr;
    UI::Presentation::RewardBox* _restoredBoxTemplate = nullptr;

    static int RowsFor(int rewards) { return (rewards + ItemsPerRow - 1) / ItemsPerRow; }
    // The body's height for a number of rewards, within 300 and MaxPopupHeight.
    static float BodyHeightFor(int rewards);
    static bool ScrollsFor(int rewards) { return RowsFor(rewards) > MaxRowsWithoutScrolling; }

    void OkClicked();
    const std::vector<UI::Presentation::RewardBox*>& boxes() const { return _boxes; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ItemsRestoredPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;

private:
    std::vector<UI::Presentation::RewardBox*> _boxes;
    Engine::Subscription _okClicked;
};

} // namespace Vellgate::Online
