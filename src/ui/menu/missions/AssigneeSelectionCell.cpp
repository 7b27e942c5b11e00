/*
 * Shows one assignee as a selectable card: colour, stars, value, ability icon and a rendered
 * model. Init stores the assignee, the content provider and the click callback, resets the
 * selection and then draws everything through Refresh, which can be called again when the content
 * changes. The model is handled apart from the rest: it is cleared on disable and built again on
 * enable, and _activeRenderTemplate remembers which template is on show. A press only calls the
 * callback, and the owner decides whether the cell becomes selected.
 */
#include "ui/menu/missions/AssigneeSelectionCell.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hideout/ColorAffinity.h"
#include "hideout/IAssignee.h"
#include "ui/core/BaseLayout.h"
#include "ui/menu/missions/IAssigneeSelectionCellContentProvider.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/assignees/AssigneeParts.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"

#include <cmath>

namespace Vellgate::UI::Menu::Missions {

using Presentation::AssigneeParts;

// Copies only the configured parts, the same set that Reflect lists. The assignee, provider,
// callback, click subscription and running tween are left out, because a shared tween would let
// one cell stop the other's animation. A copy needs its own Init before it shows anything.
AssigneeSelectionCell::AssigneeSelectionCell(const AssigneeSelectionCell& other)
    : Engine::Behaviour(other), _button(other._button), _cardImage(other._cardImage), _overlay(other._overlay),
      _selectionImage(other._selectionImage), _dropShadow(other._dropShadow), _newMark(other._newMark),
      _valueLabel(other._valueLabel), _valuePrefix(other._valuePrefix), _valueTypeImage(other._valueTypeImage),
      _valueLayout(other._valueLayout), _abilityImage(other._abilityImage), _starsDisplay(other._starsDisplay),
      _modelImage(other._modelImage), _defaultFontMaterial(other._defaultFontMaterial),
      _bonusFontMaterial(other._bonusFontMaterial) {}

// The tween's callbacks hold a raw pointer to the transform, so it must not run on after the cell
// is gone.
AssigneeSelectionCell::~AssigneeSelectionCell() {
    if (_scaleTween) _scaleTween->Kill();
}

// Before Init there is no provider, and UpdateModel returns at once. On a later enable it brings
// back the model that OnDisable cleared.
void AssigneeSelectionCell::OnEnable() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnPressed(); });
    UpdateModel();
}

void AssigneeSelectionCell::OnDisable() {
    _clicked = {};
    Cleanup();
}

void AssigneeSelectionCell::Init(Hideout::IAssignee* assignee,
                                 std::shared_ptr<IAssigneeSelectionCellContentProvider> contentProvider,
                                 ClickDelegate onClick, bool isAvailable, bool isColorAffinit, bool abilityEnabled) {
    _assignee = assignee;
    _onClick = std::move(onClick);
    _contentProvider = std::move(contentProvider);
    _isColorAffinit = isColorAffinit;
    _abilityEnabled = abilityEnabled;
    // A reused cell may still be selected and enlarged from its last assignee.
    SetSelected(false);
    SetAvailable(isAvailable);
    Refresh();
    // Published last, so listeners find the cell fully set up.
    _initialized.Publish();
}

void AssigneeSelectionCell::Refresh() {
    if (!_contentProvider) return;
    const Hideout::ColorAffinity* color = _contentProvider->colorAffinity();
    if (_cardImage && color) _cardImage->setColor(color->affinityColor);
    if (_assignee && _starsDisplay) {
        _starsDisplay->SetStarCount(_assignee->stars());
        _starsDisplay->SetMaxStarCount(_assignee->maxStars());
    }
    // With a value of 120 and a bonus of 30, a cell with colour affinity shows 150 and one without
    // shows 120.
    const float shown = _contentProvider->value() + (_isColorAffinit ? _contentProvider->bonusValue() : 0.0f);
    if (_valueLabel) {
        _valueLabel->setText(_valuePrefix + Engine::Format("{0:0}", shown));
        // Both materials must be set. With only one, a reused cell could switch to it and never
        // switch back.
        if (_defaultFontMaterial && _bonusFontMaterial)
            _valueLabel->setMaterial(_isColorAffinit ? _bonusFontMaterial : _defaultFontMaterial);
    }
    if (_valueTypeImage) _valueTypeImage->setSprite(_contentProvider->valueTypeIcon());
    if (_valueLayout) _valueLayout->Align();
    if (_abilityImage) {
        const std::string icon = _contentProvider->abilityIcon();
        _abilityImage->setSprite(icon);
        // The image is hidden when there is no icon, even if the ability is enabled.
        AssigneeParts::SetActive(_abilityImage->sceneObject(), !icon.empty() && _abilityEnabled);
    }
    UpdateModel();
}

void AssigneeSelectionCell::UpdateModel() {
    if (!_contentProvider || !_modelImage) return;
    const Engine::SceneObject* model = _contentProvider->uiTemplate();
    // Refresh may run often, so an unchanged template is not instantiated again. The transform
    // setup is read only along with a new template.
    if (!model || model == _activeRenderTemplate) return;
    _activeRenderTemplate = model;
    _modelImage->Clear();
    _modelImage->InstantiateAndAddObject(*model, _contentProvider->uiTemplateTransformSetup());
}

void AssigneeSelectionCell::Cleanup() {
    if (_modelImage) _modelImage->Clear();
    // Without this reset, UpdateModel would take the model for still present and leave the image
    // empty after the next enable.
    _activeRenderTemplate = nullptr;
}

void AssigneeSelectionCell::SetSelected(bool value) {
    Engine::Transform* target = transform();
    // The old tween is stopped first, as two of them would write the same scale. The new one reads
    // the current scale, so a change of mind halfway continues from there without a jump.
    if (_scaleTween) {
        _scaleTween->Kill();
        _scaleTween.reset();
    }
    const float scale = value ? SelectedScale : 1.0f;
    if (Engine::TweenManager* tweens = Engine::TweenManager::active())
        _scaleTween = tweens->To<Engine::Vector3>([target] { return target->localScale(); },
                                                  [target](Engine::Vector3 v) { target->setLocalScale(v); },
                                                  Engine::Vector3(scale), SelectDuration);
    else target->setLocalScale(Engine::Vector3(scale));
    // The state changes at once and does not wait for the animation to end.
    _selected.setValue(value);
    AssigneeParts::SetActive(_selectionImage, value);
    AssigneeParts::SetActive(_dropShadow, !value);
}

void AssigneeSelectionCell::SetAvailable(bool value) {
    if (_button) _button->setInteractable(value);
    AssigneeParts::SetActive(_overlay, !value);
    _isAvailable.setValue(value);
}

// Init does not touch the mark, so the owner of a reused cell sets it separately.
void AssigneeSelectionCell::SetNewActive(bool value) {
    _newActive = value;
    AssigneeParts::SetActive(_newMark, value);
}

void AssigneeSelectionCell::OnPressed() {
    if (_onClick) _onClick(*this);
}

// The two font materials are not mapped, so the copy uses the same ones as its source.
void AssigneeSelectionCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _cardImage = map.Map(_cardImage);
    _overlay = map.Map(_overlay);
    _selectionImage = map.Map(_selectionImage);
    _dropShadow = map.Map(_dropShadow);
    _newMark = map.Map(_newMark);
    _valueLabel = map.Map(_valueLabel);
    _valueTypeImage = map.Map(_valueTypeImage);
    _valueLayout = map.Map(_valueLayout);
    _abilityImage = map.Map(_abilityImage);
    _starsDisplay = map.Map(_starsDisplay);
    _modelImage = map.Map(_modelImage);
}

void AssigneeSelectionCell::Reflect(Engine::TypeBuilder<AssigneeSelectionCell>& t) {
    t.Name("AssigneeSelectionCell")
        .Base<Engine::Behaviour>()
        .Field("_button", &AssigneeSelectionCell::_button)
        .Field("_cardImage", &AssigneeSelectionCell::_cardImage)
        .Field("_overlay", &AssigneeSelectionCell::_overlay)
        .Field("_selectionImage", &AssigneeSelectionCell::_selectionImage)
        .Field("_dropShadow", &AssigneeSelectionCell::_dropShadow)
        .Field("_newMark", &AssigneeSelectionCell::_newMark)
        .Field("_valueLabel", &AssigneeSelectionCell::_valueLabel)
        .Field("_valuePrefix", &AssigneeSelectionCell::_valuePrefix)
        .Field("_valueTypeImage", &AssigneeSelectionCell::_valueTypeImage)
        .Field("_valueLayout", &AssigneeSelectionCell::_valueLayout)
        .Field("_abilityImage", &AssigneeSelectionCell::_abilityImage)
        .Field("_starsDisplay", &AssigneeSelectionCell::_starsDisplay)
        .Field("_modelImage", &AssigneeSelectionCell::_modelImage)
        .Field("_defaultFontMaterial", &AssigneeSelectionCell::_defaultFontMaterial)
        .Field("_bonusFontMaterial", &AssigneeSelectionCell::_bonusFontMaterial);
}

} // namespace Vellgate::UI::Menu::Missions
