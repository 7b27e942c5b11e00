/*
 * Draws one research slot as a selectable cell: who would do it, whether that character is locked,
 * free or away, and, when the slot can start, its price, time and stars. Init stores the slot and
 * services without drawing, so Refresh has to follow it and run again after any change. Refresh
 * takes two separate decisions: the character's state sets the icons, subtitle and bar colour,
 * while the slot's canStart sets the overlay, price cells and click. A click passes the slot to
 * the callback given to Init.
 */
#include "ui/menu/research/ResearchCell.h"

#include "core/util/MiscExtensions.h"
#include "crew/CharacterData.h"
#include "economy/records/IWallet.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hideout/ColorAffinity.h"
#include "hideout/missions/MissionAssignment.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ClickEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/ViewFonts.h"
#include "ui/menu/research/InfoCell.h"
#include "ui/menu/research/ResearchViewParts.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"

namespace Vellgate::UI::Menu::Research {

namespace {

// Takes optional scene objects, so an unset designer field is skipped.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Copies the designer fields and none of what Init stores or Refresh subscribes to, so a copy has
// no slot and its Refresh returns at once until Init is called on it.
ResearchCell::ResearchCell(const ResearchCell& o)
    : Engine::Behaviour(o), _cellButton(o._cellButton), _lockedOverlay(o._lockedOverlay), _title(o._title),
      _subTitle(o._subTitle), _infoContent(o._infoContent), _infoCellTemplate(o._infoCellTemplate),
      _infoCellResearchTokenTemplate(o._infoCellResearchTokenTemplate), _characterImage(o._characterImage),
      _characterTransformSetup(o._characterTransformSetup), _bottomBarBackground(o._bottomBarBackground),
      _defaultColor(o._defaultColor), _awayColor(o._awayColor), _lockedColor(o._lockedColor),
      _lockedIcon(o._lockedIcon), _awayIcon(o._awayIcon), _awayLabel(o._awayLabel), _starDisplay(o._starDisplay),
      _timerLayout(o._timerLayout), _timerLabel(o._timerLabel), _animatedArrow(o._animatedArrow),
      _clickEffect(o._clickEffect) {}

ResearchCell::~ResearchCell() = default;

// Gives an empty text when Init has not supplied strings or the key has no entry, so callers need
// no check.
std::string ResearchCell::Text(std::string_view key) const {
    return _strings ? _strings->Get(key).value_or(std::string()) : std::string();
}

// The slot, strings and wallet are held as plain pointers, so they must outlive the cell's use of
// them. Only the callback is moved in and owned.
void ResearchCell::Init(Slot* slot, std::function<void(Slot*)> onAssignmentClicked, Localization::IStrings* strings,
                        Economy::IWallet* wallet) {
    _assignment = slot;
    _onAssignmentClicked = std::move(onAssignmentClicked);
    _strings = strings;
    _wallet = wallet;
    if (_starDisplay) _starDisplay->HideStarAsAvailable();
}

// Stricter than the slot's own canStart: it also needs an unlocked, assignable character and a
// wallet that covers the cost. A non-null character implies a non-null slot, which is why
// _assignment is used unchecked afterwards. Refresh does not use this result; it asks the slot
// directly.
bool ResearchCell::canStart() const {
    auto* character = _assignment ? dynamic_cast<Crew::CharacterData*>(_assignment->assignee()) : nullptr;
    return character && character->isUnlocked() && character->isAssignable() && _assignment->canStart() && _wallet &&
           _wallet->CanSpend(_assignment->researchCost());
}

void ResearchCell::Refresh() {
    if (!_assignment) return;
    // Null both when the slot has no assignee and when the assignee is not a CharacterData; the
    // code below treats the two alike.
    auto* character = dynamic_cast<Crew::CharacterData*>(_assignment->assignee());
    const std::string name = character ? character->displayName() : std::string();
    if (_title) {
        _title->setText(Engine::Format(Text("ResearchSelectionCellTitle"), _assignment->data().researchColor()));
        // Without a colour affinity the title keeps its present colour.
        if (character && character->colorAffinity()) _title->setColor(character->colorAffinity()->affinityColor);
    }
    if (_awayLabel) _awayLabel->setText(Text("ResearchSelectionCellAway"));
    // Clears the marks of an earlier Refresh before one state is chosen, so a character who has
    // come back does not keep the away icon.
    SetActive(_lockedIcon, false);
    SetActive(_awayIcon, false);
    if (_awayLabel) _awayLabel->sceneObject()->SetActive(false);

    const Core::ColorAsset* bar = _defaultColor;
    // The first match wins: no character or a locked one is locked, an assignable one is
    // available, and the rest are away. Testing for null first makes the later branches free to
    // use character.
    if (!character || !character->isUnlocked()) {
        SetActive(_lockedIcon, true);
        if (_subTitle) _subTitle->setText(Engine::Format(Text("ResearchSelectionCellSubtitleLocked"), name));
        bar = _lockedColor;
    } else if (character->isAssignable()) {
        if (_subTitle) _subTitle->setText(Engine::Format(Text("ResearchSelectionCellSubtitleAvailable"), name));
    } else {
        SetActive(_awayIcon, true);
        if (_awayLabel) _awayLabel->sceneObject()->SetActive(true);
        // The assignment's type decides the wording: the mission subtitle is set just for a
        // MissionAssignment.
        if (dynamic_cast<Hideout::Missions::MissionAssignment*>(character->currentAssignment()) && _subTitle)
            _subTitle->setText(Engine::Format(Text("ResearchSelectionCellSubtitleOnMission"), name));
        bar = _awayColor;
    }
    // The available state keeps _defaultColor. If the chosen asset is unset, the background's
    // colour is left alone.
    if (_bottomBarBackground && bar) _bottomBarBackground->setColor(bar->value());

    // Drops the previous click subscription before the test, so a slot that can no longer start
    // stops reacting, and one that still can gets a single fresh subscription.
    _clicked = {};
    if (_clickEffect) _clickEffect->setEnabled(false);
    const bool slotCanStart = _assignment->canStart();
    if (_timerLayout) _timerLayout->sceneObject()->SetActive(slotCanStart);
    if (slotCanStart) {
        if (_clickEffect) _clickEffect->setEnabled(true);
        if (_cellButton) _clicked = _cellButton->onClick().Subscribe([this] { OnClicked(); });
        if (_infoContent) {
            // Cells from the last Refresh go first; otherwise each call would add another set of
            // prices.
            ResearchViewParts::ClearChildren(*_infoContent->transform());
            Engine::SceneManager* scenes = Engine::SceneManager::active();
            const auto& price = _assignment->researchCost();
            // Makes one price cell from a template. An unset template, a price without such an
            // item, or no active scene manager adds nothing. Activating the new object makes it
            // show even if the template itself is inactive.
            auto add = [&](InfoCell* templ, const Economy::CurrencyItem* item) {
                if (!templ || !item || !scenes) return;
                InfoCell* cell = scenes->Instantiate(*templ, _infoContent->transform());
                Core::ViewFonts::Share(*sceneObject(), *cell->sceneObject());
                cell->sceneObject()->SetActive(true);
                // Asks for the held amount as well: with 40 held and a price of 25, the cell reads
                // "40" and "/25".
                cell->SetInfo(*item, true);
            };
            // The cost can give up to two cells, one per template, each with the first item that
            // FirstItem returns for its flag.
            add(_infoCellTemplate, ResearchViewParts::FirstItem(price, false));
            add(_infoCellResearchTokenTemplate, ResearchViewParts::FirstItem(price, true));
            // Aligned once, after both cells are in place and filled.
            _infoContent->Align();
        }
        if (_timerLabel)
            _timerLabel->setText(Vellgate::Core::Util::MiscExtensions::FormatSimple(_assignment->totalTime()));
        // Comes after the label's new text, whose width may have changed.
        if (_timerLayout) _timerLayout->Align();
        if (_starDisplay && character) {
            _starDisplay->SetStarCount(character->stars());
            _starDisplay->SetMaxStarCount(character->maxStars());
        }
    }
    // The overlay and the stars are opposites, both driven by slotCanStart. They are set outside
    // the block above so that a slot which cannot start is updated too.
    SetActive(_lockedOverlay, !slotCanStart);
    if (_starDisplay) _starDisplay->sceneObject()->SetActive(slotCanStart);

    if (_characterImage) {
        // Cleared even when no model follows, so a cell whose character is gone does not keep the
        // old picture.
        _characterImage->Clear();
        if (const Engine::SceneObject* model = character ? character->uiTemplate() : nullptr)
            _characterImage->InstantiateAndAddObject(*model, &_characterTransformSetup);
    }
}

// Skips the call when the arrow is already in the wanted state, so it can be called repeatedly
// without switching it again.
void ResearchCell::SetAnimatedArrowActive(bool active) {
    if (_animatedArrow && _animatedArrow->activeSelf() != active) _animatedArrow->SetActive(active);
}

void ResearchCell::OnClicked() {
    if (_onAssignmentClicked) _onAssignmentClicked(_assignment);
}

// Points the clone at its own buttons, labels and images. The two info cell templates and three
// colour assets are not remapped, so the clone goes on using those it copied.
void ResearchCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _cellButton = map.Map(_cellButton);
    _lockedOverlay = map.Map(_lockedOverlay);
    _title = map.Map(_title);
    _subTitle = map.Map(_subTitle);
    _infoContent = map.Map(_infoContent);
    _characterImage = map.Map(_characterImage);
    _bottomBarBackground = map.Map(_bottomBarBackground);
    _lockedIcon = map.Map(_lockedIcon);
    _awayIcon = map.Map(_awayIcon);
    _awayLabel = map.Map(_awayLabel);
    _starDisplay = map.Map(_starDisplay);
    _timerLayout = map.Map(_timerLayout);
    _timerLabel = map.Map(_timerLabel);
    _animatedArrow = map.Map(_animatedArrow);
    _clickEffect = map.Map(_clickEffect);
}

// Lists the same 21 fields as the copy constructor. A new designer field belongs in both places,
// and in OnCloned too if it points to an object within the cell.
void ResearchCell::Reflect(Engine::TypeBuilder<ResearchCell>& t) {
    t.Name("ResearchCell")
        .Base<Engine::Behaviour>()
        .Field("_cellButton", &ResearchCell::_cellButton)
        .Field("_lockedOverlay", &ResearchCell::_lockedOverlay)
        .Field("_title", &ResearchCell::_title)
        .Field("_subTitle", &ResearchCell::_subTitle)
        .Field("_infoContent", &ResearchCell::_infoContent)
        .Field("_infoCellTemplate", &ResearchCell::_infoCellTemplate)
        .Field("_infoCellResearchTokenTemplate", &ResearchCell::_infoCellResearchTokenTemplate)
        .Field("_characterImage", &ResearchCell::_characterImage)
        .Field("_characterTransformSetup", &ResearchCell::_characterTransformSetup)
        .Field("_bottomBarBackground", &ResearchCell::_bottomBarBackground)
        .Field("_defaultColor", &ResearchCell::_defaultColor)
        .Field("_awayColor", &ResearchCell::_awayColor)
        .Field("_lockedColor", &ResearchCell::_lockedColor)
        .Field("_lockedIcon", &ResearchCell::_lockedIcon)
        .Field("_awayIcon", &ResearchCell::_awayIcon)
        .Field("_awayLabel", &ResearchCell::_awayLabel)
        .Field("_starDisplay", &ResearchCell::_starDisplay)
        .Field("_timerLayout", &ResearchCell::_timerLayout)
        .Field("_timerLabel", &ResearchCell::_timerLabel)
        .Field("_animatedArrow", &ResearchCell::_animatedArrow)
        .Field("_clickEffect", &ResearchCell::_clickEffect);
}

} // namespace Vellgate::UI::Menu::Research
