/*
 * Draws an idle mission's card from its mission data and opens its details on a tap. Init runs
 * first: the base card stores the assignment, and the Refresh methods then read it without a null
 * check, so they may only be called once Init has been given one. Images and labels the designer
 * left out are skipped, and data without an icon or colour keeps what the template shows.
 * PlayFlash stands apart from that path and holds the card's one tween in _flash, which the
 * destructor stops.
 */
#include "ui/menu/missions/MissionCardSelected.h"

#include "core/util/MiscExtensions.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "hideout/ColorAffinity.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionSlotData.h"
#include "hideout/missions/MissionTypeData.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/presentation/assignees/AssigneeParts.h"

namespace Vellgate::UI::Menu::Missions {

// _flash is left out, so a copy starts without a tween and can't stop one that runs for the source
// card.
MissionCardSelected::MissionCardSelected(const MissionCardSelected& o)
    : MissionCard(o), _missionLabel(o._missionLabel), _timeRemainingLabel(o._timeRemainingLabel),
      _timeRemainingLayout(o._timeRemainingLayout), _typeColor(o._typeColor), _typeImage(o._typeImage),
      _rewardImage(o._rewardImage), _affinityImages(o._affinityImages), _affinityLayout(o._affinityLayout),
      _difficultyImages(o._difficultyImages), _difficultyLayout(o._difficultyLayout),
      _difficultySpriteSlot(o._difficultySpriteSlot), _difficultySpriteEmptySlot(o._difficultySpriteEmptySlot),
      _onboardingTapSaveKey(o._onboardingTapSaveKey), _flashOverlay(o._flashOverlay),
      _flashIntensity(o._flashIntensity), _flashDuration(o._flashDuration), _flashCurve(o._flashCurve) {}

MissionCardSelected::~MissionCardSelected() {
    if (_flash) _flash->Kill();
}

void MissionCardSelected::Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment,
                               const Localization::IStrings* strings, Hideout::Missions::MissionService* missionService,
                               Core::IUISystem* uiSystem) {
    MissionCard::Init(std::move(assignment), strings, missionService, uiSystem);
    if (!_assignment) return;
    if (_missionLabel) _missionLabel->setText(Text(_assignment->mission().titleStringID()));
    if (_timeRemainingLabel)
        _timeRemainingLabel->setText(
            ::Vellgate::Core::Util::MiscExtensions::NicifyTimeString(_assignment->timeRemaining()));
    if (_timeRemainingLayout) _timeRemainingLayout->Align();
    RefreshAffinity();
    RefreshDifficulty();
    RefreshFlavors();
    // PlayFlash ends with the overlay raised, so a card that is set up again has to go back to 0.
    if (_flashOverlay) _flashOverlay->setOpacity(0.0f);
}

void MissionCardSelected::RefreshAffinity() {
    const auto& slots = _assignment->mission().slots();
    for (std::size_t i = 0; i < _affinityImages.size(); ++i) {
        Engine::Image* image = _affinityImages[i];
        if (!image) continue;
        // With three images and two slots, images 0 and 1 are shown and image 2 is hidden; slots
        // beyond the last image are not drawn. A null slot, or one without a colour, still shows
        // its image with the sprite it had.
        const bool shown = i < slots.size();
        Presentation::AssigneeParts::SetActive(image->sceneObject(), shown);
        if (shown && slots[i] && slots[i]->bonusAffinityColor) image->setSprite(slots[i]->bonusAffinityColor->icon);
    }
    if (_affinityLayout) _affinityLayout->Align();
}

void MissionCardSelected::RefreshDifficulty() {
    const int difficulty = _assignment->mission().difficulty();
    // The index is cast to int because the difficulty is signed: 0 or less gives only empty marks.
    // A difficulty of 2 with three images gives filled, filled, empty.
    for (std::size_t i = 0; i < _difficultyImages.size(); ++i)
        if (_difficultyImages[i])
            _difficultyImages[i]->setSprite(static_cast<int>(i) < difficulty ? _difficultySpriteSlot
                                                                             : _difficultySpriteEmptySlot);
    if (_difficultyLayout) _difficultyLayout->Align();
}

void MissionCardSelected::RefreshFlavors() {
    if (const Hideout::Missions::MissionTypeData* type = _assignment->mission().missionTypeData()) {
        if (_typeColor && type->tabColor) _typeColor->setColor(type->tabColor);
        if (_typeImage && !type->typeIcon.empty()) _typeImage->setSprite(type->typeIcon);
    }
    const auto& rewards = _assignment->mission().reward();
    // back() needs a non-empty list, so emptiness is tested first; the loot may also lack
    // parameters, and then the reward image isn't touched.
    if (!rewards.empty() && rewards.back().loot().parameters()) SetImage(*rewards.back().loot().parameters());
}

void MissionCardSelected::SetImage(const Economy::LootParameters& parameters) {
    const std::string icon = parameters.icon();
    const std::string big = parameters.iconBig();
    // Leaves before SetActive, so a reward image that the template hides comes on only when there
    // is a sprite to put in it.
    if ((icon.empty() && big.empty()) || !_rewardImage) return;
    Presentation::AssigneeParts::SetActive(_rewardImage->sceneObject(), true);
    _rewardImage->setSprite(icon.empty() ? big : icon);
}

void MissionCardSelected::OnShowed() {
    if (_affinityLayout) _affinityLayout->Align();
    if (_difficultyLayout) _difficultyLayout->Align();
}

void MissionCardSelected::OnClicked() {
    // Runs before the checks below, so the tap counts for onboarding even when no popup can open;
    // a completed key isn't set again.
    if (_onboardingTapSaveKey && !_onboardingTapSaveKey->completed()) _onboardingTapSaveKey->setCompleted(true);
    if (!_assignment || !_uiSystem) return;
    if (auto* details = dynamic_cast<MissionDetailsPopup*>(_uiSystem->popups().TryGetBound(DetailsPopup)))
        details->Show(MissionDetailsPayload{_assignment});
}

void MissionCardSelected::PlayFlash() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!_flashOverlay) return;
    // Stops a flash still running, or two tweens would write the same opacity.
    if (_flash) _flash->Kill();
    if (!tweens) {
        // Without a tween manager the overlay jumps straight to the value the flash would end on.
        _flashOverlay->setOpacity(_flashIntensity);
        return;
    }
    // The callbacks capture a handle by value rather than the card or a bare pointer, and test it
    // at each use, so an overlay destroyed during the flash is skipped.
    const Engine::Handle<Core::SetGraphicColor> overlay = _flashOverlay;
    _flash = tweens->To<float>([overlay] { return overlay ? overlay->opacity() : 0.0f; },
                               [overlay](float v) {
                                   if (overlay) overlay->setOpacity(v);
                               },
                               _flashIntensity, _flashDuration);
    _flash->SetEase(_flashCurve);
}

// The copy constructor took over the source's pointers; this swaps them for the clone's. The image
// lists are changed in place, by reference, since mapping a copy of the pointer would leave the
// vector as it was. The onboarding key isn't mapped and stays shared with the source.
void MissionCardSelected::OnCloned(const Engine::CloneMap& map) {
    MissionCard::OnCloned(map);
    _missionLabel = map.Map(_missionLabel);
    _timeRemainingLabel = map.Map(_timeRemainingLabel);
    _timeRemainingLayout = map.Map(_timeRemainingLayout);
    _typeColor = map.Map(_typeColor);
    _typeImage = map.Map(_typeImage);
    _rewardImage = map.Map(_rewardImage);
    for (Engine::Image*& image : _affinityImages)
        image = map.Map(image);
    _affinityLayout = map.Map(_affinityLayout);
    for (Engine::Image*& image : _difficultyImages)
        image = map.Map(image);
    _difficultyLayout = map.Map(_difficultyLayout);
    _flashOverlay = map.Map(_flashOverlay);
}

void MissionCardSelected::Reflect(Engine::TypeBuilder<MissionCardSelected>& t) {
    using C = MissionCardSelected;
    t.Name("MissionCardSelected")
        .Base<MissionCard>()
        .Field("_missionLabel", &C::_missionLabel)
        .Field("_timeRemainingLabel", &C::_timeRemainingLabel)
        .Field("_timeRemainingLayout", &C::_timeRemainingLayout)
        .Field("_typeColor", &C::_typeColor)
        .Field("_typeImage", &C::_typeImage)
        .Field("_rewardImage", &C::_rewardImage)
        .Field("_affinityImages", &C::_affinityImages)
        .Field("_affinityLayout", &C::_affinityLayout)
        .Field("_difficultyImages", &C::_difficultyImages)
        .Field("_difficultyLayout", &C::_difficultyLayout)
        .Field("_difficultySpriteSlot", &C::_difficultySpriteSlot)
        .Field("_difficultySpriteEmptySlot", &C::_difficultySpriteEmptySlot)
        .Field("_onboardingTapSaveKey", &C::_onboardingTapSaveKey)
        .Field("_flashOverlay", &C::_flashOverlay)
        .Field("_flashIntensity", &C::_flashIntensity)
        .Field("_flashDuration", &C::_flashDuration)
        .Field("_flashCurve", &C::_flashCurve);
}

} // namespace Vellgate::UI::Menu::Missions
