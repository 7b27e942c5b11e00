#pragma once
// What today's drone delivery grid holds (the popup registry's
// droneDeliveryLootPopup, opened from the drone delivery tab's details
// button): one row per reward kind, in the order the kinds first occur in
// crate order, with the number of crates holding it, then one row for the
// empty crates when there are any. Rows are kept between showings and
// reused; the ones not needed are switched off.
//
// The popup is as high as the rows plus the scroll view's margins inside
// it, at most _maxLayoutHeight; a longer list scrolls.

#include "ui/core/LabelLocalization.h"
#include "ui/core/PopupOf.h"
#include "ui/presentation/TransformSetup.h"

#include <utility>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class VerticalLayout;
}
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::LiveOps::Views::Dailies {

class DroneDeliveryLootPopupCell;

struct DroneDeliveryLootPopupPayload {
    // One element per crate in crate order; null for an empty crate.
    std::vector<const Economy::LootParameters*> possibleLoot;
};

class DroneDeliveryLootPopup : public UI::Core::PopupOf<DroneDeliveryLootPopupPayload> {
public:
    using Payload = DroneDeliveryLootPopupPayload;
    // A kind (null for the empty crates) and its number of crates.
    using Row = std::pair<const Economy::LootParameters*, int>;

    DroneDeliveryLootPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    DroneDeliveryLootPopup(const DroneDeliveryLootPopup& other);

    // Designer data.
    Engine::SceneObject* _cellTemplate = nullptr; // holds a DroneDeliveryLootPopupCell
    UI::Core::VerticalLayout* _cellLayout = nullptr;
    Engine::RectTransform* _popupRectTransform = nullptr;
    Engine::RectTransform* _scrollViewRectTransform = nullptr;
    UI::Presentation::RenderedImage* _renderedImage = nullptr;
    Engine::SceneObject* _modelTemplate = nullptr;
    UI::Presentation::TransformSetup _modelTransformSetup;
    Engine::Label* _descriptionLabel = nullptr;
    int _maxLayoutHeight = 500;
    // Fixed texts (the title), set when loaded.
    std::vector<UI::Core::LabelLocalization> _staticLocalizations;

    // The rows for a payload: kinds in first-seen order, the empty crates last.
    static std::vector<Row> CountLoot(const std::vector<const Economy::LootParameters*>& possibleLoot);
    void SetupRows(const std::vector<Row>& rows, const Localization::IStrings& strings);

    const std::vector<DroneDeliveryLootPopupCell*>& cells() const { return _cells; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DroneDeliveryLootPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    std::vector<DroneDeliveryLootPopupCell*> _cells;
};

} // namespace Vellgate::LiveOps::Views::Dailies
