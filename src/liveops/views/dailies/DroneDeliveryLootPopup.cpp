/*
 * Turns the crate list of a payload into counted rows and sizes the popup to them. Showing runs
 * the whole path: CountLoot groups the crates, SetupRows puts the groups into pooled cells and
 * sets the height, and the model is added to the rendered image. Hid clears the image again but
 * leaves the cells for the next showing.
 */
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/dailies/DroneDeliveryLootPopupCell.h"
#include "localization/IStrings.h"
#include "ui/core/VerticalLayout.h"
#include "ui/presentation/RenderedImage.h"

#include <algorithm>

namespace Vellgate::LiveOps::Views::Dailies {

// _cells starts empty in a copy, so a clone makes its own rows instead of writing into those of
// its template.
DroneDeliveryLootPopup::DroneDeliveryLootPopup(const DroneDeliveryLootPopup& other)
    : UI::Core::PopupOf<DroneDeliveryLootPopupPayload>(other), _cellTemplate(other._cellTemplate),
      _cellLayout(other._cellLayout), _popupRectTransform(other._popupRectTransform),
      _scrollViewRectTransform(other._scrollViewRectTransform), _renderedImage(other._renderedImage),
      _modelTemplate(other._modelTemplate), _modelTransformSetup(other._modelTransformSetup),
      _descriptionLabel(other._descriptionLabel), _maxLayoutHeight(other._maxLayoutHeight),
      _staticLocalizations(other._staticLocalizations) {}

void DroneDeliveryLootPopup::Loaded() {
    UI::Core::PopupOf<DroneDeliveryLootPopupPayload>::Loaded();
    UI::Core::LabelLocalizationExtension::SetLabels(_staticLocalizations, &strings());
    // A text missing from the string table shows its key.
    if (_descriptionLabel)
        _descriptionLabel->setText(
            strings().Get("DroneDeliveryLootPopupDescription").value_or("DroneDeliveryLootPopupDescription"));
}

// Kinds are told apart by address, so two parameter objects with equal contents give two rows. The
// search runs over the rows made so far, which keeps the first-seen order without a sort. For
// crates A, null, B, A the result is A 2, B 1, null 1.
std::vector<DroneDeliveryLootPopup::Row>
DroneDeliveryLootPopup::CountLoot(const std::vector<const Economy::LootParameters*>& possibleLoot) {
    std::vector<Row> rows;
    int empty = 0;
    for (const Economy::LootParameters* kind : possibleLoot) {
        if (!kind) {
            ++empty;
            continue;
        }
        auto it = std::find_if(rows.begin(), rows.end(), [kind](const Row& row) { return row.first == kind; });
        if (it == rows.end()) rows.emplace_back(kind, 1);
        else ++it->second;
    }
    if (empty > 0) rows.emplace_back(nullptr, empty);
    return rows;
}

void DroneDeliveryLootPopup::SetupRows(const std::vector<Row>& rows, const Localization::IStrings& strings) {
    auto* manager = Engine::SceneManager::active();
    std::size_t used = 0;
    for (const Row& row : rows) {
        // _cells works as a pool: a cell is instantiated just when the rows outnumber the cells at
        // hand. Three rows after a showing with five reuse three cells, and the loop below
        // switches off the other two.
        if (used == _cells.size()) {
            if (!_cellTemplate || !_cellLayout || !manager) break;
            Engine::SceneObject* made = manager->Instantiate(*_cellTemplate, _cellLayout->transform());
            auto* cell = made->GetComponent<DroneDeliveryLootPopupCell>();
            if (!cell) break;
            _cells.push_back(cell);
        }
        DroneDeliveryLootPopupCell* cell = _cells[used++];
        // A reused cell may have been switched off by a shorter list before.
        cell->sceneObject()->SetActive(true);
        cell->SetVisuals(row.first, row.second, strings);
    }
    for (std::size_t i = used; i < _cells.size(); ++i)
        _cells[i]->sceneObject()->SetActive(false);
    // Aligned after the cells are switched on and off and before calculatedHeight is read, so the
    // height belongs to the current rows.
    if (_cellLayout) _cellLayout->Align();
    if (_popupRectTransform) {
        // The scroll view's margins inside the popup: its bottom inset less its (negative) top offset.
        const float margins = _scrollViewRectTransform
                                  ? _scrollViewRectTransform->offsetMin().y - _scrollViewRectTransform->offsetMax().y
                                  : 0.0f;
        const float content = _cellLayout ? _cellLayout->calculatedHeight() : 0.0f;
        // Axis 1 is the vertical one. With offsets 20 and -60 the margins are 80: rows of 300 give
        // a popup of 380, while rows of 600 would give 680 and are held at the default maximum of
        // 500.
        _popupRectTransform->SetSizeWithCurrentAnchors(
            1, std::min(margins + content, static_cast<float>(_maxLayoutHeight)));
    }
}

void DroneDeliveryLootPopup::Showing() {
    UI::Core::PopupOf<DroneDeliveryLootPopupPayload>::Showing();
    SetupRows(CountLoot(payload().possibleLoot), strings());
    if (_renderedImage && _modelTemplate)
        _renderedImage->InstantiateAndAddObject(*_modelTemplate, &_modelTransformSetup);
}

void DroneDeliveryLootPopup::Hid() {
    UI::Core::PopupOf<DroneDeliveryLootPopupPayload>::Hid();
    // Without this the next showing would add a second model to the image.
    if (_renderedImage) _renderedImage->Clear();
}

void DroneDeliveryLootPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<DroneDeliveryLootPopupPayload>::OnCloned(map);
    // _cellTemplate and _modelTemplate are not mapped and keep the pointers the copy took over.
    _cellLayout = map.Map(_cellLayout);
    _popupRectTransform = map.Map(_popupRectTransform);
    _scrollViewRectTransform = map.Map(_scrollViewRectTransform);
    _renderedImage = map.Map(_renderedImage);
    _descriptionLabel = map.Map(_descriptionLabel);
    UI::Core::LabelLocalizationExtension::OnCloned(_staticLocalizations, map);
}

void DroneDeliveryLootPopup::Reflect(Engine::TypeBuilder<DroneDeliveryLootPopup>& t) {
    using P = DroneDeliveryLootPopup;
    t.Name("DroneDeliveryLootPopup")
        .Base<UI::Core::Popup>()
        .Field("_cellTemplate", &P::_cellTemplate)
        .Field("_cellLayout", &P::_cellLayout)
        .Field("_popupRectTransform", &P::_popupRectTransform)
        .Field("_scrollViewRectTransform", &P::_scrollViewRectTransform)
        .Field("_renderedImage", &P::_renderedImage)
        .Field("_modelTemplate", &P::_modelTemplate)
        .Field("_modelTransformSetup", &P::_modelTransformSetup)
        .Field("_descriptionLabel", &P::_descriptionLabel)
        .Field("_maxLayoutHeight", &P::_maxLayoutHeight)
        .Field("_staticLocalizations", &P::_staticLocalizations);
}

} // namespace Vellgate::LiveOps::Views::Dailies
