/*
 * Builds a list of research slots in a popup and hands the tapped slot back to whoever opened it.
 * The type-wide providers are set first; Loaded resolves them once, creates the cells and wires
 * each cell's tap to OnAssignmentClicked. Later showings reuse those cells and only refresh them,
 * so the cell list is the state that loading, refreshing, arrows and the closing tap share. Once
 * the popup is on screen it may queue a guided sequence, whose last step calls back into the popup
 * to turn the arrows on.
 */
#include "ui/menu/research/ResearchSelectionPopup.h"

#include "crew/CharacterParameters.h"
#include "crew/ICharacterParameterProvider.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForOnboardingKey.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/ViewFonts.h"
#include "ui/menu/research/ResearchCell.h"

#include <algorithm>
#include <limits>

namespace Vellgate::UI::Menu::Research {

namespace {

// Shared by all instances of the popup. Loaded tests each provider before calling it, so an unset
// one leaves its service null.
Engine::Provider<Hideout::ResearchRoom> popupRoom;
Engine::Provider<Economy::IWallet> popupWallet;
Engine::Provider<Crew::ICharacterParameterProvider> popupCharacters;

// A character's place in the character list; an unlisted one after every listed one.
std::size_t PlaceOf(const Crew::ICharacterParameterProvider* characters, const std::string& id) {
    // With no provider every id gets the same largest value, so all slots compare equal and the
    // stable sort leaves them in slot order.
    if (!characters) return std::numeric_limits<std::size_t>::max();
    const auto& list = characters->GetCharacterParameters();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->id() == id) return i;
    return std::numeric_limits<std::size_t>::max();
}

} // namespace

// Copies the designer fields only. The cells, services, key subscription and onboarding handle
// start empty, because they belong to the source instance: its subscription and cell callbacks
// capture the source's own pointer.
ResearchSelectionPopup::ResearchSelectionPopup(const ResearchSelectionPopup& o)
    : Core::PopupOf<ResearchSelectionPopupPayload>(o), _cellTemplate(o._cellTemplate), _cellContainer(o._cellContainer),
      _header(o._header), _freeResearchTokensKey(o._freeResearchTokensKey),
      _claimFreeTokensButton(o._claimFreeTokensButton), _freeResearchTokensString(o._freeResearchTokensString),
      _onboardingCharacter(o._onboardingCharacter) {}

ResearchSelectionPopup::~ResearchSelectionPopup() = default;

// Must run before a popup loads: Loaded reads the providers once, so a later call does not reach a
// popup that is already loaded. Without a room the popup has no cells.
void ResearchSelectionPopup::InitializeType(Engine::Provider<Hideout::ResearchRoom> room,
                                            Engine::Provider<Economy::IWallet> wallet,
                                            Engine::Provider<Crew::ICharacterParameterProvider> characters) {
    popupRoom = std::move(room);
    popupWallet = std::move(wallet);
    popupCharacters = std::move(characters);
}

void ResearchSelectionPopup::ResetTypeForTests() {
    popupRoom = {};
    popupWallet = {};
    popupCharacters = {};
}

void ResearchSelectionPopup::Loaded() {
    Core::PopupOf<ResearchSelectionPopupPayload>::Loaded();
    if (_header) _header->setText(strings().Get("ResearchSelectionPopupHeader").value_or(std::string()));
    // Kept in a member for the popup's lifetime, since the cells are given raw pointers to this
    // room's slots.
    if (popupRoom) _room = popupRoom();
    if (popupWallet) _wallet = popupWallet();
    const auto characters = popupCharacters ? popupCharacters() : nullptr;
    std::vector<Slot*> slots;
    if (_room)
        for (const auto& slot : _room->GetResearchInfo())
            slots.push_back(slot.get());
    // Places 2, unlisted and 0 sort to 0, 2, unlisted. Stability matters because all unlisted
    // characters share one place.
    std::stable_sort(slots.begin(), slots.end(), [&](const Slot* a, const Slot* b) {
        return PlaceOf(characters.get(), a->data().requiredCharacter()) <
               PlaceOf(characters.get(), b->data().requiredCharacter());
    });
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (_cellTemplate && _cellContainer && scenes) {
        for (Slot* slot : slots) {
            ResearchCell* cell = scenes->Instantiate(*_cellTemplate, _cellContainer->transform());
            // Fonts are shared and the object is activated before Init fills the cell, so a
            // template kept inactive still gives visible cells.
            Core::ViewFonts::Share(*sceneObject(), *cell->sceneObject());
            cell->sceneObject()->SetActive(true);
            _researchCells.push_back(cell);
            cell->Init(
                slot, [this](Slot* chosen) { OnAssignmentClicked(chosen); }, &strings(), _wallet.get());
        }
    }
    // Completing the key can happen while the popup is open, so the cells are refreshed then
    // instead of waiting for the next showing.
    if (_freeResearchTokensKey)
        _tokensCompleted = _freeResearchTokensKey->onCompleted().Subscribe([this] { RefreshCells(); });
    const int n = static_cast<int>(_researchCells.size());
    // Only the sibling order is reversed; the vector keeps the sort order. With three cells, cell
    // 0 goes to index 2, cell 1 to 1 and cell 2 to 0. Align follows, so that the layout uses the
    // final order.
    for (int i = 0; i < n; ++i)
        _researchCells[static_cast<std::size_t>(i)]->transform()->SetSiblingIndex(n - 1 - i);
    if (_cellContainer) _cellContainer->Align();
}

// The cells are refreshed before Align, so the layout is computed from their current content, and
// both come before the base class's showing step.
void ResearchSelectionPopup::Showing() {
    RefreshCells();
    for (ResearchCell* cell : _researchCells)
        cell->SetAnimatedArrowActive(false);
    if (_cellContainer) _cellContainer->Align();
    Core::PopupOf<ResearchSelectionPopupPayload>::Showing();
}

void ResearchSelectionPopup::Showed() {
    Core::PopupOf<ResearchSelectionPopupPayload>::Showed();
    ShowFreeResearchTokensOnboardingIfNeeded();
}

void ResearchSelectionPopup::RefreshCells() {
    for (ResearchCell* cell : _researchCells)
        cell->Refresh();
}

void ResearchSelectionPopup::OnAssignmentClicked(Slot* slot) {
    // The callback is copied out before the close, so calling it does not depend on the payload
    // afterwards. Closing comes first because the callback may open another popup, which
    // CloseCurrentPopup would otherwise close instead. An empty callback is skipped.
    const auto onClosed = payload().onPopupClosed;
    system().CloseCurrentPopup();
    if (onClosed) onClosed(slot);
    if (_cellsAnimating) {
        _cellsAnimating = false;
        for (ResearchCell* cell : _researchCells)
            cell->SetAnimatedArrowActive(false);
    }
}

// Reads canStart once per cell, at the moment the sequence ends, and also switches the arrow off
// on cells that cannot start. The flag tells OnAssignmentClicked that there are arrows to clear.
void ResearchSelectionPopup::StartCellAnimations() {
    _cellsAnimating = true;
    for (ResearchCell* cell : _researchCells)
        cell->SetAnimatedArrowActive(cell->canStart());
}

void ResearchSelectionPopup::ShowFreeResearchTokensOnboardingIfNeeded() {
    if (!_freeResearchTokensKey || _freeResearchTokensKey->completed()) return;
    // Showed runs on each showing, so a sequence still queued or playing must block a second one.
    // Once it is Done with the key still open, the next showing queues it again.
    if (_onboarding && _onboarding->state() != Core::OnboardingHandle::PlaybackState::Done) return;
    std::vector<Engine::SceneObject*> highlighted;
    if (_claimFreeTokensButton) highlighted.push_back(_claimFreeTokensButton);
    // The order matters: input is restricted before the overlay fades in, and the overlay, guide
    // and input are restored only after the wait for the key. The last step captures this popup,
    // which must still exist when it runs.
    std::vector<std::shared_ptr<Onboarding::AbstractSequence>> steps{
        std::make_shared<Onboarding::SetInputActiveSequence>(false, false),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(true, 0.5f),
        std::make_shared<Onboarding::ShowCharacterSequence>(Presentation::ShowSide::Right, _onboardingCharacter,
                                                            nullptr),
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::ShowGuideSequence>(
            strings().Get(_freeResearchTokensString).value_or(std::string()), "", 0.5f, false, nullptr, highlighted),
        std::make_shared<Onboarding::WaitForOnboardingKey>(_freeResearchTokensKey),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(false, 0.5f, true),
        std::make_shared<Onboarding::HideGuideSequence>(),
        std::make_shared<Onboarding::SetInputActiveSequence>(true, true),
        std::make_shared<Onboarding::RunActionSequence>([this] { StartCellAnimations(); }),
    };
    _onboarding = system().QueueOnboardingSequence(std::make_shared<Onboarding::OnboardingSequence>(std::move(steps)));
}

// The copy constructor leaves these pointers aimed at the source's objects, so they are mapped to
// the clone's counterparts. The cell template, the key and the character stay shared with the
// source.
void ResearchSelectionPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<ResearchSelectionPopupPayload>::OnCloned(map);
    _cellContainer = map.Map(_cellContainer);
    _header = map.Map(_header);
    _claimFreeTokensButton = map.Map(_claimFreeTokensButton);
}

// A new designer field needs an entry here and in the copy constructor, and in OnCloned too if it
// points at an object inside the popup.
void ResearchSelectionPopup::Reflect(Engine::TypeBuilder<ResearchSelectionPopup>& t) {
    t.Name("ResearchSelectionPopup")
        .Base<Core::Popup>()
        .Field("_cellTemplate", &ResearchSelectionPopup::_cellTemplate)
        .Field("_cellContainer", &ResearchSelectionPopup::_cellContainer)
        .Field("_header", &ResearchSelectionPopup::_header)
        .Field("_freeResearchTokensKey", &ResearchSelectionPopup::_freeResearchTokensKey)
        .Field("_claimFreeTokensButton", &ResearchSelectionPopup::_claimFreeTokensButton)
        .Field("_freeResearchTokensString", &ResearchSelectionPopup::_freeResearchTokensString)
        .Field("_onboardingCharacter", &ResearchSelectionPopup::_onboardingCharacter)
        .Method("InitializeType", &ResearchSelectionPopup::InitializeType);
}

} // namespace Vellgate::UI::Menu::Research
