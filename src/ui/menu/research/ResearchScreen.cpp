/*
 * Runs the research room's screen through four states: nothing chosen, slot chosen, research
 * running, research finished. UpdateView derives the state from _selectedAssignment and redraws
 * everything from it; button handlers change the selection or the slot and then redraw, or leave
 * that to GainedFocus. Between redraws Update refreshes timer, price and percentage and starts the
 * finished transition when time runs out. Handlers claim the current state through TakeAction,
 * which blocks further taps until the state changes or the claim is released. InitializeType has
 * to supply the services before OnLoaded reads them.
 */
#include "ui/menu/research/ResearchScreen.h"

#include "analytics/IResearchAnalytics.h"
#include "core/logging/Log.h"
#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyParameters.h"
#include "economy/LootParameters.h"
#include "economy/records/IWallet.h"
#include "engine/base/AsciiText.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/ColorAffinity.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitSequence.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/ViewFonts.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/hideout/HideoutRoomInfoPopup.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/research/InfoCell.h"
#include "ui/menu/research/ResearchSelectionPopup.h"
#include "ui/menu/research/ResearchViewParts.h"
#include "ui/presentation/RenderedImage.h"

#include <cmath>

namespace Vellgate::UI::Menu::Research {

namespace {

// These providers are shared by all instances of the screen. OnLoaded calls them and keeps plain
// pointers, so replacing a provider later does not reach a screen that is already loaded.
Engine::Provider<Economy::IWallet> screenWallet;
Engine::Provider<Analytics::IResearchAnalytics> screenAnalytics;
Engine::Provider<Crew::ICharacterDataService> screenCharacters;
Engine::Provider<LiveOps::Progression::IPiggyBankService> screenPiggyBank;

using State = ResearchScreen::State;
using Presentation::ShowSide;

// Gives each state its own bit so that one table row can name several: S | R means shown in
// Selected and in Started.
constexpr unsigned Bit(State s) { return 1u << static_cast<unsigned>(s); }
constexpr unsigned E = Bit(State::Empty), S = Bit(State::Selected), R = Bit(State::Started), F = Bit(State::Finished);

// The name has to match an entry of VisibilityElements exactly. An element without a row is hidden
// in every state, and a row without an element has no effect.
struct VisibilityRow {
    std::string_view element;
    unsigned states;
};

// Which states show each element.
constexpr VisibilityRow Visibility[] = {
    {"topHeaderBackdrop", S | R},
    {"topHeader", S | R},
    {"topDescription", S | R},
    {"researchingCharacter", S | R},
    {"rarityLabel", S | R},
    {"rarityStarContainer", S | R},
    {"infoBarParent", S | R},
    {"topProgress", R | F},
    {"topInactiveProgress", E | S},
    {"bottomArea", E | S | R},
    {"bottomHeader", E},
    {"bottomDescription", E},
    {"bottomWideDescription", S},
    {"cancelButton", S},
    {"infoCellContent", S},
    {"researchButton", E | S},
    {"purchaseFinishResearchButton", R},
    {"remainingTimeCell", R},
    {"revealButton", F},
    {"finishedHeader", F},
    {"finishedTapToReveal", F},
};

// Lets the visibility list take components the designer left unset: a null component gives a null
// object, which UpdateView skips.
template <class T>
Engine::SceneObject* ObjectOf(T* component) {
    return component ? component->sceneObject() : nullptr;
}

void SetText(Engine::Label* label, std::string text) {
    if (label) label->setText(std::move(text));
}

void Align(Core::BaseLayout* layout) {
    if (layout) layout->Align();
}

// Empties a container before it is filled again; otherwise each redraw would add another set of
// stars or info cells to the previous one.
void ClearChildren(Core::BaseLayout* layout) {
    if (layout) ResearchViewParts::ClearChildren(*layout->transform());
}

// Null when the button is unset or its transform is not a RectTransform.
Engine::RectTransform* RectOf(Engine::Button* button) {
    return button ? dynamic_cast<Engine::RectTransform*>(button->transform()) : nullptr;
}

// Id for analytics. A missing reward, or one without parameters, gives an empty id and the log
// call still goes ahead.
std::string RewardId(const std::optional<Hideout::ResearchReward>& reward) {
    if (!reward || !reward->parameters()) return std::string();
    return reward->parameters()->name();
}

} // namespace

// Copies the designer data only. The selection, the claimed action, the subscriptions and the
// service pointers are left out, so a copy has to go through OnLoaded. The references still point
// at the source's objects until OnCloned remaps them. A new designer field needs an entry here, in
// Reflect and, if it points into the screen's own hierarchy, in OnCloned.
ResearchScreen::ResearchScreen(const ResearchScreen& o)
    : Core::HideoutRoomScreenOf<Hideout::ResearchRoom>(o), _topHeaderBackdrop(o._topHeaderBackdrop),
      _topHeader(o._topHeader), _topDescription(o._topDescription), _topInactiveProgress(o._topInactiveProgress),
      _topProgress(o._topProgress), _rarityLabel(o._rarityLabel), _rarityStarContainer(o._rarityStarContainer),
      _rarityStarTemplate(o._rarityStarTemplate), _researchingCharacter(o._researchingCharacter),
      _researchingCharacterTransformSetup(o._researchingCharacterTransformSetup), _infoBarParent(o._infoBarParent),
      _infoCellContent(o._infoCellContent), _infoCellTemplate(o._infoCellTemplate),
      _infoCellResearchTokenTemplate(o._infoCellResearchTokenTemplate), _remainingTimeContent(o._remainingTimeContent),
      _remainingTimeCell(o._remainingTimeCell), _bottomArea(o._bottomArea),
      _bottomAreaHeightUnselected(o._bottomAreaHeightUnselected),
      _bottomAreaHeightSelected(o._bottomAreaHeightSelected), _bottomAreaHeightStarted(o._bottomAreaHeightStarted),
      _bottomHeader(o._bottomHeader), _bottomDescription(o._bottomDescription),
      _bottomWideDescription(o._bottomWideDescription), _buttonLayouter(o._buttonLayouter),
      _cancelButton(o._cancelButton), _researchButton(o._researchButton),
      _researchButtonEffect(o._researchButtonEffect), _researchButtonText(o._researchButtonText),
      _purchaseFinishResearchButton(o._purchaseFinishResearchButton),
      _purchaseFinishButtonEffect(o._purchaseFinishButtonEffect), _purchaseFinishPreText(o._purchaseFinishPreText),
      _purchaseFinishIcon(o._purchaseFinishIcon), _purchaseFinishPostText(o._purchaseFinishPostText),
      _purchaseLayouter(o._purchaseLayouter), _finishedLabelsGroup(o._finishedLabelsGroup),
      _finishedHeader(o._finishedHeader), _finishedTapToReveal(o._finishedTapToReveal), _revealButton(o._revealButton),
      _normalButtonColors(o._normalButtonColors), _disabledButtonColors(o._disabledButtonColors),
      _onboardingButtonColors(o._onboardingButtonColors), _normalCurrencyColor(o._normalCurrencyColor),
      _notEnoughCurrencyColor(o._notEnoughCurrencyColor), _onboardingIntroductionKey(o._onboardingIntroductionKey),
      _onboardingStartBuildKey(o._onboardingStartBuildKey), _guideCharacterParameters(o._guideCharacterParameters),
      _fallbackGuideCharacterParameters(o._fallbackGuideCharacterParameters),
      _partnerCharacterParameters(o._partnerCharacterParameters),
      _researchCanBeClaimedBreadcrumb(o._researchCanBeClaimedBreadcrumb) {}

ResearchScreen::~ResearchScreen() = default;

// An empty provider is accepted: OnLoaded then does not set that service, and the code using it
// tests for null.
void ResearchScreen::InitializeType(Engine::Provider<Economy::IWallet> wallet,
                                    Engine::Provider<Analytics::IResearchAnalytics> analytics,
                                    Engine::Provider<Crew::ICharacterDataService> characters,
                                    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank) {
    screenWallet = std::move(wallet);
    screenAnalytics = std::move(analytics);
    screenCharacters = std::move(characters);
    screenPiggyBank = std::move(piggyBank);
}

// Empties the shared providers, which would otherwise carry one test's services over into the
// next.
void ResearchScreen::ResetTypeForTests() {
    screenWallet = {};
    screenAnalytics = {};
    screenCharacters = {};
    screenPiggyBank = {};
}

// A missing key counts as completed, so OnShowing queues the introduction only when there is a key
// to save its completion to.
bool ResearchScreen::onboardingCompleted() const {
    return !_onboardingIntroductionKey || _onboardingIntroductionKey->completed();
}

// False without a selection. Only the time left is looked at, so UpdateView and Update test
// isStarted before they rely on the answer.
bool ResearchScreen::finished() const {
    return _selectedAssignment && _selectedAssignment->timeLeft() <= Engine::TimeSpan::Zero;
}

// Pairs the table's names with this instance's objects. _finishedLabelsGroup is not listed because
// UpdateView and the finished transition switch it themselves.
std::vector<std::pair<std::string, Engine::SceneObject*>> ResearchScreen::VisibilityElements() const {
    return {
        {"topHeaderBackdrop", _topHeaderBackdrop},
        {"topHeader", ObjectOf(_topHeader)},
        {"topDescription", ObjectOf(_topDescription)},
        {"researchingCharacter", ObjectOf(_researchingCharacter)},
        {"rarityLabel", ObjectOf(_rarityLabel)},
        {"rarityStarContainer", ObjectOf(_rarityStarContainer)},
        {"infoBarParent", _infoBarParent},
        {"topProgress", ObjectOf(_topProgress)},
        {"topInactiveProgress", ObjectOf(_topInactiveProgress)},
        {"bottomArea", ObjectOf(_bottomArea)},
        {"bottomHeader", ObjectOf(_bottomHeader)},
        {"bottomDescription", ObjectOf(_bottomDescription)},
        {"bottomWideDescription", ObjectOf(_bottomWideDescription)},
        {"cancelButton", ObjectOf(_cancelButton)},
        {"infoCellContent", ObjectOf(_infoCellContent)},
        {"researchButton", ObjectOf(_researchButton)},
        {"purchaseFinishResearchButton", ObjectOf(_purchaseFinishResearchButton)},
        {"remainingTimeCell", ObjectOf(_remainingTimeCell)},
        {"revealButton", ObjectOf(_revealButton)},
        {"finishedHeader", ObjectOf(_finishedHeader)},
        {"finishedTapToReveal", ObjectOf(_finishedTapToReveal)},
    };
}

// Finds the row and tests the state's bit: cancelButton has only S, so it gives true for Selected
// and false for Empty. An unknown name gives false, which hides the element.
bool ResearchScreen::ShownIn(std::string_view element, State state) {
    for (const VisibilityRow& row : Visibility)
        if (row.element == element) return (row.states & Bit(state)) != 0;
    return false;
}

std::string ResearchScreen::Text(std::string_view key) const { return strings().Get(key).value_or(std::string()); }

// Null when the slot has no assignee or the assignee is not a CharacterData; callers have to test
// for it.
Crew::CharacterData* ResearchScreen::CharacterOf(const Slot& slot) const {
    return dynamic_cast<Crew::CharacterData*>(slot.assignee());
}

// Picks up research that is already running, so the first UpdateView shows it instead of the empty
// state. The click list is cleared first so that a repeated load does not keep two sets of
// subscriptions.
void ResearchScreen::OnLoaded() {
    if (room()) _selectedAssignment = room()->GetActiveResearch();
    _clicks.clear();
    if (_cancelButton) _clicks.push_back(_cancelButton->onClick().Subscribe([this] { OnCancelButtonClicked(); }));
    if (_researchButton) _clicks.push_back(_researchButton->onClick().Subscribe([this] { OnResearchButtonClicked(); }));
    if (_revealButton)
        _clicks.push_back(_revealButton->onClick().Subscribe([this] { OnFinishResearchButtonClicked(); }));
    if (_purchaseFinishResearchButton)
        _clicks.push_back(
            _purchaseFinishResearchButton->onClick().Subscribe([this] { OnPurchaseFinishResearchButtonClicked(); }));
    SetText(_bottomHeader, Text("ResearchScreenSubHeader"));
    // A service without a provider is tolerated: a missing wallet counts as being unable to pay,
    // and calls to the others are skipped.
    if (screenWallet) _wallet = screenWallet();
    if (screenAnalytics) _analytics = screenAnalytics();
    if (screenCharacters) _characters = screenCharacters();
    if (screenPiggyBank) _piggyBank = screenPiggyBank();
    _loaded = true;
}

// Recording the finished flag first means that research which ended while the screen was hidden
// opens in its finished view without playing the transition. ReleaseAction drops a claim left from
// the last visit, for example when Hid stopped a cancel before its delayed step.
void ResearchScreen::OnShowing() {
    if (_selectedAssignment) _previousFinished = finished();
    ReleaseAction();
    UpdateView(false);
    if (!onboardingCompleted()) QueueIntroduction();
}

void ResearchScreen::Showed() {
    Core::HideoutRoomScreenOf<Hideout::ResearchRoom>::Showed();
    if (_researchCanBeClaimedBreadcrumb) _researchCanBeClaimedBreadcrumb->setEnabled(false);
}

// The model and its pointer go together, as _currentCharacterInstance would otherwise refer to a
// removed object; the next UpdateView builds a new one. Killing the tweens that target this screen
// also stops the delayed redraw and cancel steps, which would otherwise run while it is hidden.
void ResearchScreen::Hid() {
    Core::HideoutRoomScreenOf<Hideout::ResearchRoom>::Hid();
    if (_researchingCharacter) _researchingCharacter->Clear();
    _currentCharacterInstance = nullptr;
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(this);
}

// Focus can return after a popup closes. The claim taken to open the popup is released, and the
// redraw picks up changes to the selection, the slot or the wallet.
void ResearchScreen::GainedFocus() {
    Core::HideoutRoomScreenOf<Hideout::ResearchRoom>::GainedFocus();
    ReleaseAction();
    UpdateView(true);
}

// Callback handed to the selection popup. The redraw leaves the Empty state, which also releases
// the claim made when the popup was opened.
void ResearchScreen::OnAssignmentSelected(Slot* slot) {
    _selectedAssignment = slot;
    UpdateView(true);
}

// IsBound is asked first because a UI may come without this popup; the tap then only writes a
// warning to the log.
void ResearchScreen::OnHideoutRoomUpgradeClicked() {
    Core::PopupResources& popups = system().popups();
    if (!popups.IsBound("hideoutRoomInfoPopup")) {
        Vellgate::Core::Logging::Log::Create("ResearchScreen")->Warning("The room info popup is not part of the UI.");
        return;
    }
    popups.Get<HideoutMenu::HideoutRoomInfoPopup>("hideoutRoomInfoPopup").ToggleShow({room()});
}

// Allows one action per state. The first tap in Selected stores Selected and returns true; a
// second tap, on this or another button, gets false until ReleaseAction or a redraw in a different
// state clears the claim. A handler that fails after claiming has to release, or the buttons stay
// dead in that state.
bool ResearchScreen::TakeAction() {
    if (_actedIn == _currentState) return false;
    _actedIn = _currentState;
    return true;
}

// Works out the state first, because visibility, character, area height and back bar all read it.
// The glow is stopped up front, so it goes on only if the Selected branch starts it again.
void ResearchScreen::UpdateView(bool updateBackBarVisibility) {
    if (_researchButtonEffect) _researchButtonEffect->StopGlow();
    Slot* slot = _selectedAssignment;
    auto setColors = [](Core::ButtonEffect* effect, Core::ButtonColors* colors) {
        if (effect && colors) effect->setColors(colors);
    };
    if (!slot) {
        _currentState = State::Empty;
        setColors(_researchButtonEffect, _normalButtonColors);
    } else if (slot->isStarted()) {
        // Once started, the time left alone decides between Finished and Started. The price is a
        // single item, held in an array because CanSpend takes a list.
        _currentState = finished() ? State::Finished : State::Started;
        const Economy::CurrencyItem price[] = {slot->costToFinishResearch()};
        const bool canPay = _wallet && _wallet->CanSpend(price);
        setColors(_purchaseFinishButtonEffect, canPay ? _normalButtonColors : _disabledButtonColors);
        const Core::ColorAsset* color = canPay ? _normalCurrencyColor : _notEnoughCurrencyColor;
        if (_purchaseFinishPostText && color) _purchaseFinishPostText->setColor(color->value());
    } else {
        _currentState = State::Selected;
        // An affordable slot gets the normal colours, or the onboarding colours and a glow until
        // _onboardingStartBuildKey is completed. An unaffordable one only changes the colours: a
        // tap still reaches OnResearchButtonClicked, which then calls HandleNotEnoughCurrency.
        if (_wallet && _wallet->CanSpend(slot->researchCost())) {
            if (!_onboardingStartBuildKey || _onboardingStartBuildKey->completed()) {
                setColors(_researchButtonEffect, _normalButtonColors);
            } else {
                if (_researchButtonEffect) _researchButtonEffect->StartGlow();
                setColors(_researchButtonEffect, _onboardingButtonColors);
            }
        } else {
            setColors(_researchButtonEffect, _disabledButtonColors);
        }
    }
    // A claim belongs to the state it was made in. Redrawing the same state keeps it, so a refresh
    // alone does not make a button live again in the middle of an action.
    if (_actedIn && _actedIn != _currentState) ReleaseAction();

    for (const auto& [name, object] : VisibilityElements())
        if (object) object->SetActive(ShownIn(name, _currentState));
    // The scale is put back to 1 because the finished transition sets it to 0 and may have been
    // stopped on the way.
    if (_finishedLabelsGroup) {
        _finishedLabelsGroup->SetActive(_currentState == State::Finished);
        _finishedLabelsGroup->transform()->setLocalScale(Engine::Vector3(1.0f));
    }

    // Has to follow the visibility loop, since activeSelf reads what the loop has just set. When
    // the image is hidden the model is removed, which makes the next PlaceCharacter build a new
    // one and reset the image's position.
    if (slot && _researchingCharacter && ObjectOf(_researchingCharacter)->activeSelf()) {
        PlaceCharacter(*slot);
    } else if (_researchingCharacter) {
        _researchingCharacter->Clear();
        _currentCharacterInstance = nullptr;
    }

    // Undoes the downward slide of the finished transition. Finished falls into the last case and
    // gets the selected height, but the area is hidden in that state.
    if (_bottomArea) {
        _bottomArea->setAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
        const float height = _currentState == State::Empty     ? _bottomAreaHeightUnselected
                             : _currentState == State::Started ? _bottomAreaHeightStarted
                                                               : _bottomAreaHeightSelected;
        _bottomArea->SetSizeWithCurrentAnchors(1, height);
    }
    Align(_buttonLayouter);
    // Only the Selected state passes false for the bar's visibility; there the cancel button is
    // shown instead.
    if (updateBackBarVisibility) system().ShowBackBar(_currentState != State::Selected, false);

    SetText(_topInactiveProgress, "?");
    SetText(_rarityLabel, Text("RobotRarityTitle"));
    SetText(_bottomDescription, Text("ResearchScreenDescriptionUnselected"));
    SetText(_researchButtonText, Text("ResearchAction"));
    SetText(_purchaseFinishPreText, Text("PurchaseFinishResearchPrefix"));

    // None of these can match a real value, so the next comparison sees a change and writes the
    // label again. The percentage uses -2 because -1 already means hidden.
    _shownSecondsLeft = -1;
    _shownFinishPrice = -1;
    _shownPercent = -2;
    if (slot) {
        Crew::CharacterData* character = CharacterOf(*slot);
        const std::string name = character ? character->displayName() : std::string();
        const std::string colour = slot->data().researchColor();
        // Only the header shows the colour name in capitals; the wide description further down
        // uses it as stored.
        SetText(_topHeader, Engine::Format(Text("ResearchScreenHeaderTitle"), Engine::AsciiText::ToUpper(colour)));
        if (_topHeader && character && character->colorAffinity())
            _topHeader->setColor(character->colorAffinity()->affinityColor);
        SetText(_topDescription, Engine::Format(Text("ResearchScreenHeaderDescription"), name));
        UpdateProgressLabel();
        if (_rarityStarContainer) {
            // One star is made for each possible star, so a maxStars of 3 gives three. Each copy
            // is switched on explicitly, which allows the template itself to be inactive.
            ClearChildren(_rarityStarContainer);
            Engine::SceneManager* scenes = Engine::SceneManager::active();
            if (_rarityStarTemplate && scenes)
                for (int i = 0; i < slot->maxStars(); ++i)
                    scenes->Instantiate(*_rarityStarTemplate, _rarityStarContainer->transform())->SetActive(true);
            Align(_rarityStarContainer);
        }
        if (_remainingTimeCell) _remainingTimeCell->SetInfo(slot->timeLeft(), false, false);
        Align(_remainingTimeContent);
        UpdateFinishPrice();
        if (_purchaseFinishIcon) {
            const Economy::CurrencyItem price = slot->costToFinishResearch();
            _purchaseFinishIcon->setSprite(price.type() ? price.type()->icon() : std::string());
        }
        RebuildInfoCells(*slot);
        // The description takes its stars as text: one style tag per possible star, so a maxStars
        // of 3 repeats the tag three times.
        std::string stars;
        for (int i = 0; i < slot->maxStars(); ++i)
            stars += "<style=\"Star\"></style>";
        SetText(_bottomWideDescription, Engine::Format(Text("ResearchScreenDescriptionSelected"), colour, name, stars));
    }
    // Set only after PlaceCharacter has compared the new slot with the previous one; set earlier,
    // a change of slot would keep the old character's model.
    _previousAssignmentInUI = slot;
    UpdateRoomState();
}

// Keeps the model while the same slot is redrawn, so starting the research does not rebuild it. It
// is replaced when the slot changes or the model was cleared.
void ResearchScreen::PlaceCharacter(const Slot& slot) {
    if (&slot != _previousAssignmentInUI || !_currentCharacterInstance) {
        _researchingCharacter->Clear();
        _currentCharacterInstance = nullptr;
        // Takes back the sideways slide of MoveCharacterOut and leaves the vertical position as it
        // is.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(_researchingCharacter->transform()))
            rect->setAnchoredPosition(Engine::Vector2(0.0f, rect->anchoredPosition().y));
        Crew::CharacterData* character = CharacterOf(slot);
        if (const Engine::SceneObject* model = character ? character->uiTemplate() : nullptr)
            _currentCharacterInstance =
                _researchingCharacter->InstantiateAndAddObject(*model, &_researchingCharacterTransformSetup);
    }
    // Turns the character while research runs. The angle is set, not added, so repeated redraws
    // leave it at -60 degrees.
    if (_currentState == State::Started && _currentCharacterInstance) {
        Engine::Transform* t = _currentCharacterInstance->transform();
        Engine::Vector3 euler = t->localEulerAngles();
        euler.y = -60.0f;
        t->setLocalEulerAngles(euler);
    }
}

// Builds the price cells first and the total duration last. A kind of price that FirstItem does
// not find gets no cell, so a slot paid in one kind shows one price cell and then the duration.
void ResearchScreen::RebuildInfoCells(const Slot& slot) {
    if (!_infoCellContent) return;
    ClearChildren(_infoCellContent);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    // Gives null when the template is unset, and the caller then leaves that cell out. The copy is
    // made directly under the container, so it takes part in the final Align.
    auto make = [&](InfoCell* templ) -> InfoCell* {
        if (!templ) return nullptr;
        InfoCell* cell = scenes->Instantiate(*templ, _infoCellContent->transform());
        Core::ViewFonts::Share(*sceneObject(), *cell->sceneObject());
        cell->sceneObject()->SetActive(true);
        return cell;
    };
    const std::vector<Economy::CurrencyItem>& price = slot.researchCost();
    if (const Economy::CurrencyItem* other = ResearchViewParts::FirstItem(price, false))
        if (InfoCell* cell = make(_infoCellTemplate)) cell->SetInfo(*other, true);
    if (const Economy::CurrencyItem* token = ResearchViewParts::FirstItem(price, true))
        if (InfoCell* cell = make(_infoCellResearchTokenTemplate)) cell->SetInfo(*token, true);
    if (InfoCell* cell = make(_infoCellTemplate)) cell->SetInfo(slot.totalTime(), true, false);
    Align(_infoCellContent);
}

// Update calls this on each frame of running research, hence the early return while the amount is
// the same. Aligning follows the text because the width can change with it, for instance when 100
// drops to 99.
void ResearchScreen::UpdateFinishPrice() {
    if (!_selectedAssignment) return;
    const int price = _selectedAssignment->costToFinishResearch().count();
    if (price == _shownFinishPrice) return;
    _shownFinishPrice = price;
    SetText(_purchaseFinishPostText, std::to_string(price));
    Align(_purchaseLayouter);
}

// Gives the elapsed share as a whole percentage, cut off rather than rounded: 8 hours in total
// with 2 left is 1 - 2/8 = 0.75, so 75%. With no time left the fraction is 1 and the result -1,
// which disables the label even though the table shows it in Finished. A total of zero counts as
// complete, which avoids dividing by zero.
void ResearchScreen::UpdateProgressLabel() {
    if (!_selectedAssignment || !_topProgress) return;
    const double total = _selectedAssignment->totalTime().totalHours();
    const double left = _selectedAssignment->timeLeft().totalHours();
    const float fraction = total > 0.0 ? static_cast<float>(1.0 - left / total) : 1.0f;
    // -1: hidden.
    const int percent = fraction < 1.0f ? static_cast<int>(std::trunc(fraction * 100.0f)) : -1;
    if (percent == _shownPercent) return;
    _shownPercent = percent;
    _topProgress->setEnabled(percent >= 0);
    if (percent >= 0) _topProgress->setText(std::to_string(percent) + "%");
}

// The room updates its own effects state first. Then, if a slot is chosen while nothing is running
// in an unlocked room, the selected state is applied on top, so the order matters.
void ResearchScreen::UpdateRoomState() {
    if (!room()) return;
    room()->UpdateEffectsStateMachine();
    if (_selectedAssignment && !room()->GetActiveResearch() && room()->isUnlocked() && room()->data().selectedKey())
        ChangeEffectsState(room()->data().selectedKey());
}

// Works only with focus and a started slot. After a spell without focus, GainedFocus brings the
// labels up to date.
void ResearchScreen::Update() {
    if (!hasFocus() || !_selectedAssignment || !_selectedAssignment->isStarted()) return;
    const bool isFinished = finished();
    if (!isFinished) {
        // The labels change once a second at most: nothing is formatted on the other frames.
        const Engine::TimeSpan left = _selectedAssignment->timeLeft();
        // Compares whole seconds: 59.9 and 59.1 both give 59 and leave the cell alone, while 58.9
        // rewrites it.
        const auto wholeSeconds = static_cast<long long>(left.totalSeconds());
        if (wholeSeconds != _shownSecondsLeft) {
            _shownSecondsLeft = wholeSeconds;
            if (_remainingTimeCell) _remainingTimeCell->SetInfo(left, false, false);
        }
        UpdateFinishPrice();
    }
    // Reacts to the change and not to the condition, so the transition does not restart on each
    // frame after the end. The flag also returns to false here once a new slot runs after a
    // finished one.
    if (isFinished != _previousFinished) {
        if (isFinished) StartFinishedTransition();
        _previousFinished = isFinished;
    }
    UpdateProgressLabel();
    UpdateRoomState();
}

// Slides the image sideways until x equals its own width: one that is 600 wide goes from 0 to 600.
// The vertical position stays at its starting value. Nothing here moves it back; PlaceCharacter
// does so when it next builds a model.
void ResearchScreen::MoveCharacterOut(Engine::TweenManager& tweens, float duration) {
    auto* image =
        _researchingCharacter ? dynamic_cast<Engine::RectTransform*>(_researchingCharacter->transform()) : nullptr;
    if (!image) return;
    const float y = image->anchoredPosition().y;
    tweens
        .To<float>([image] { return image->anchoredPosition().x; },
                   [image, y](float x) { image->setAnchoredPosition(Engine::Vector2(x, y)); }, image->rect().width,
                   duration)
        ->SetTarget(this);
}

// Plays the change from running to finished before the full redraw. The state is set at once so
// that the purchase handler refuses taps on its button, which stays visible until UpdateView runs.
void ResearchScreen::StartFinishedTransition() {
    _currentState = State::Finished;
    if (_finishedLabelsGroup) {
        // Scaled to zero before it is activated, so the group does not flash up at full size.
        _finishedLabelsGroup->transform()->setLocalScale(Engine::Vector3(0.0f));
        _finishedLabelsGroup->SetActive(true);
    }
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Without a tween manager the movement is skipped and the finished view is drawn immediately.
    if (!tweens) {
        UpdateView(true);
        return;
    }
    MoveCharacterOut(*tweens, FinishedMoveDuration);
    if (_bottomArea) {
        Engine::RectTransform* area = _bottomArea;
        // Ends one and a half started heights below the current position: from 0 with a height of
        // 400 that is -600.
        const float endY = area->anchoredPosition().y - 1.5f * _bottomAreaHeightStarted;
        tweens
            ->To<float>([area] { return area->anchoredPosition().y; },
                        [area](float y) { area->setAnchoredPosition(Engine::Vector2(area->anchoredPosition().x, y)); },
                        endY, FinishedMoveDuration)
            ->SetTarget(this);
    }
    if (_finishedLabelsGroup) {
        Engine::Transform* group = _finishedLabelsGroup->transform();
        tweens
            ->To<float>([group] { return group->localScale().x; },
                        [group](float s) { group->setLocalScale(Engine::Vector3(s)); }, 1.0f, FinishedMoveDuration)
            ->SetDelay(FinishedLabelsDelay)
            .SetTarget(this);
    }
    // Serves as a timer: the values go nowhere and only the completion counts. The redraw then
    // hides the character and the purchase button and shows the reveal button. As the tween
    // targets this screen, Hid drops it with the others.
    tweens->To<float>([] { return 0.0f; }, [](float) {}, 1.0f, FinishedRedrawDelay)
        ->OnComplete([this] { UpdateView(true); })
        .SetTarget(this);
}

// Has two meanings. With a slot chosen it starts the research; with none it opens the selection
// popup or, when no slot can start, the crew-busy popup. OnCancelButtonClicked also calls it to
// get back to the selection.
void ResearchScreen::OnResearchButtonClicked() {
    if (!TakeAction()) return;
    if (Slot* slot = _selectedAssignment) {
        // A failed start releases the claim so that the button works again, and asks for currency
        // only when the wallet cannot cover the cost. A successful one needs no release here, as
        // the redraw changes the state and clears the claim.
        if (!slot->TryStart()) {
            ReleaseAction();
            if (!_wallet || !_wallet->CanSpend(slot->researchCost()))
                system().HandleNotEnoughCurrency(slot->researchCost(), RectOf(_researchButton));
        } else if (_onboardingStartBuildKey && !_onboardingStartBuildKey->completed()) {
            // From the first successful start on, later selections get the normal colours without
            // the glow.
            _onboardingStartBuildKey->setCompleted(true);
        }
        UpdateView(true);
        return;
    }
    // Without a room this stays false, which leads to the crew-busy popup.
    bool anyCanStart = false;
    if (room())
        for (const auto& s : room()->GetResearchInfo())
            anyCanStart = anyCanStart || s->canStart();
    Core::PopupResources& popups = system().popups();
    if (anyCanStart) {
        // The claim on the Empty state is held while the popup is open; choosing a slot or
        // regaining focus releases it.
        popups.Get<ResearchSelectionPopup>("researchSelectionPopup")
            .Show(ResearchSelectionPopupPayload{[this](Slot* chosen) { OnAssignmentSelected(chosen); }});
    } else {
        popups.Get<Missions::CrewBusyPopup>("crewBusyPopup")
            .Show(Missions::CrewBusyPayload{"ResearchCrewBusyHeader", "ResearchCrewBusyDescription",
                                            Missions::HeaderSet::AllCrew});
    }
}

// Goes back to choosing a slot, not just to the empty screen. The claim covers the delay while the
// character slides out, so neither this button nor the research button can act on the slot
// meanwhile.
void ResearchScreen::OnCancelButtonClicked() {
    if (_currentState != State::Selected || !TakeAction()) return;
    // The order matters: the redraw changes the state to Empty and so releases the claim made in
    // Selected. Called before it, OnResearchButtonClicked would find the claim taken and return.
    auto after = [this] {
        _selectedAssignment = nullptr;
        UpdateView(true);
        OnResearchButtonClicked();
    };
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        after();
        return;
    }
    MoveCharacterOut(*tweens, CancelMoveDuration);
    // An empty tween that only measures the delay; if the screen hides first, Hid stops it and the
    // slot stays selected.
    tweens->To<float>([] { return 0.0f; }, [](float) {}, 1.0f, CancelDelay)->OnComplete(after).SetTarget(this);
}

// Hands the main screen its own current page, so that it opens where it was and not on another
// page.
void ResearchScreen::ShowMainScreen() {
    MainScreen& main = system().screens().Get<MainScreen>("main");
    main.Show(MainScreenPayload{main.GetPage(main.currentPage())});
}

// For a slot that is chosen but not started, back acts as cancel and leads to the selection again.
// With running or finished research, or nothing chosen, it leaves for the main screen.
void ResearchScreen::BackButtonPressed() {
    if (_selectedAssignment && !_selectedAssignment->isStarted()) {
        OnCancelButtonClicked();
        return;
    }
    ShowMainScreen();
}

// The flag is cleared before the main screen is shown, so one request causes one return.
void ResearchScreen::ReturnCheck() {
    if (!returnToMainScreenOnFinish) return;
    returnToMainScreenOnFinish = false;
    ShowMainScreen();
}

// Claims the reward of research whose time has run out; paying to end it early goes through the
// purchase handler below. A refused TryFinish releases the claim so that the player can tap again.
void ResearchScreen::OnFinishResearchButtonClicked() {
    Slot* slot = _selectedAssignment;
    if (!slot || _currentState != State::Finished || !TakeAction()) return;
    std::optional<Hideout::ResearchReward> reward;
    if (!slot->TryFinish(reward, true, [this] { ReturnCheck(); })) {
        ReleaseAction();
        return;
    }
    if (_analytics) {
        Crew::CharacterData* character = CharacterOf(*slot);
        // Logs -1 in the place where the purchase path logs the price paid.
        _analytics->LogResearchCompleted(RewardId(reward), -1, character ? character->id() : std::string());
    }
    if (_researchCanBeClaimedBreadcrumb) _researchCanBeClaimedBreadcrumb->setEnabled(false);
    // There is no redraw here: the finished view and its claim stay until the next UpdateView, for
    // example from GainedFocus, shows the empty state.
    _selectedAssignment = nullptr;
    UpdateRoomState();
}

// The piggy bank hears of the press before any check, so it is also told of taps that are then
// refused or cannot be paid for.
void ResearchScreen::OnPurchaseFinishResearchButtonClicked() {
    if (_piggyBank && _purchaseFinishResearchButton) {
        const Engine::Vector3 p = _purchaseFinishResearchButton->transform()->position();
        _piggyBank->OnSpendCurrencyButtonPressed(p);
    }
    Slot* slot = _selectedAssignment;
    if (!slot || _currentState != State::Started || !TakeAction()) return;
    // Read once before the purchase, so that the amount checked against the wallet is also the
    // amount logged after the research has ended.
    const Economy::CurrencyItem price = slot->costToFinishResearch();
    const Economy::CurrencyItem items[] = {price};
    // A missing wallet is treated like an empty one. The claim is released first, so the button
    // can be used again after the currency prompt.
    if (!_wallet || !_wallet->CanSpend(items)) {
        ReleaseAction();
        system().HandleNotEnoughCurrency(items, RectOf(_purchaseFinishResearchButton));
        return;
    }
    std::optional<Hideout::ResearchReward> reward;
    if (!slot->TryToPurchaseFinish(reward, [this] { ReturnCheck(); })) {
        ReleaseAction();
        return;
    }
    if (_analytics) {
        Crew::CharacterData* character = CharacterOf(*slot);
        _analytics->LogResearchCompleted(RewardId(reward), price.count(), character ? character->id() : std::string());
    }
    // As after a normal claim, the selection is dropped at once and the picture follows with the
    // next redraw.
    _selectedAssignment = nullptr;
    UpdateRoomState();
}

// OnShowing calls this on each visit until the key is completed, so an introduction that is not
// yet done must not be queued twice. The dialogue texts are looked up now, while the steps are
// built, and not when each step plays.
void ResearchScreen::QueueIntroduction() {
    if (_introduction && _introduction->state() != Core::OnboardingHandle::PlaybackState::Done) return;
    const Crew::CharacterParameters* guide = _guideCharacterParameters;
    // A guide the player has not unlocked is replaced by the fallback. Without the character
    // service the first choice stays.
    if (guide && _characters && !_characters->Get(guide->id()).isUnlocked()) guide = _fallbackGuideCharacterParameters;
    auto left = std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Left, guide, nullptr, true);
    left->WithAnimation(Presentation::CharacterAnimation::Still);
    // The first step switches input off and the last switches it on again, so the two belong
    // together. Completion is saved after the second dialogue and before the characters leave; an
    // interruption after that point does not bring the introduction back.
    std::vector<std::shared_ptr<Onboarding::AbstractSequence>> steps{
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::WaitSequence>(0.75f),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(true, 0.5f),
        left,
        std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Right, _partnerCharacterParameters, nullptr),
        Onboarding::ScaleCharacterSequence::ScaleUp(ShowSide::Right, true),
        std::make_shared<Onboarding::ShowDialogSequence>(ShowSide::Right, Text("OnboardingResearchDialog1"), ""),
        std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(0.0f, true),
        Onboarding::ScaleCharacterSequence::Reset(ShowSide::Right, true),
        std::make_shared<Onboarding::HideDialogSequence>(),
        Onboarding::ScaleCharacterSequence::ScaleUp(ShowSide::Left, true),
        std::make_shared<Onboarding::ShowDialogSequence>(ShowSide::Left, Text("OnboardingResearchDialog2"), ""),
        std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(0.0f, true),
        Onboarding::ScaleCharacterSequence::Reset(ShowSide::Left, true),
        std::make_shared<Onboarding::HideDialogSequence>(),
        std::make_shared<Onboarding::SaveOnboardingCompletionSequence>(_onboardingIntroductionKey),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Left, true),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Right),
        std::make_shared<Onboarding::RunActionSequence>([this] {
            // Points the player to the next step. The highlight lasts until the next UpdateView,
            // which stops the glow and chooses the colours anew.
            if (_researchButtonEffect && _onboardingButtonColors) {
                _researchButtonEffect->setColors(_onboardingButtonColors);
                _researchButtonEffect->StartGlow();
            }
        }),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(false, 0.5f),
        std::make_shared<Onboarding::SetInputActiveSequence>(true, true),
    };
    _introduction =
        system().QueueOnboardingSequence(std::make_shared<Onboarding::OnboardingSequence>(std::move(steps)));
}

// Redirects the copied references to the clone's own objects; a missed field would make the clone
// change the source's view. Colours, keys, character parameters and the two info cell templates
// keep their copied values.
void ResearchScreen::OnCloned(const Engine::CloneMap& map) {
    Core::HideoutRoomScreenOf<Hideout::ResearchRoom>::OnCloned(map);
    _topHeaderBackdrop = map.Map(_topHeaderBackdrop);
    _topHeader = map.Map(_topHeader);
    _topDescription = map.Map(_topDescription);
    _topInactiveProgress = map.Map(_topInactiveProgress);
    _topProgress = map.Map(_topProgress);
    _rarityLabel = map.Map(_rarityLabel);
    _rarityStarContainer = map.Map(_rarityStarContainer);
    _rarityStarTemplate = map.Map(_rarityStarTemplate);
    _researchingCharacter = map.Map(_researchingCharacter);
    _infoBarParent = map.Map(_infoBarParent);
    _infoCellContent = map.Map(_infoCellContent);
    _remainingTimeContent = map.Map(_remainingTimeContent);
    _remainingTimeCell = map.Map(_remainingTimeCell);
    _bottomArea = map.Map(_bottomArea);
    _bottomHeader = map.Map(_bottomHeader);
    _bottomDescription = map.Map(_bottomDescription);
    _bottomWideDescription = map.Map(_bottomWideDescription);
    _buttonLayouter = map.Map(_buttonLayouter);
    _cancelButton = map.Map(_cancelButton);
    _researchButton = map.Map(_researchButton);
    _researchButtonEffect = map.Map(_researchButtonEffect);
    _researchButtonText = map.Map(_researchButtonText);
    _purchaseFinishResearchButton = map.Map(_purchaseFinishResearchButton);
    _purchaseFinishButtonEffect = map.Map(_purchaseFinishButtonEffect);
    _purchaseFinishPreText = map.Map(_purchaseFinishPreText);
    _purchaseFinishIcon = map.Map(_purchaseFinishIcon);
    _purchaseFinishPostText = map.Map(_purchaseFinishPostText);
    _purchaseLayouter = map.Map(_purchaseLayouter);
    _finishedLabelsGroup = map.Map(_finishedLabelsGroup);
    _finishedHeader = map.Map(_finishedHeader);
    _finishedTapToReveal = map.Map(_finishedTapToReveal);
    _revealButton = map.Map(_revealButton);
}

// Lists the designer fields by name. The strings are separate from the members, so renaming a
// member does not rename its entry. The base given is HideoutRoomScreen and not the
// HideoutRoomScreenOf template that the class derives from.
void ResearchScreen::Reflect(Engine::TypeBuilder<ResearchScreen>& t) {
    t.Name("ResearchScreen")
        .Base<Core::HideoutRoomScreen>()
        .Field("_topHeaderBackdrop", &ResearchScreen::_topHeaderBackdrop)
        .Field("_topHeader", &ResearchScreen::_topHeader)
        .Field("_topDescription", &ResearchScreen::_topDescription)
        .Field("_topInactiveProgress", &ResearchScreen::_topInactiveProgress)
        .Field("_topProgress", &ResearchScreen::_topProgress)
        .Field("_rarityLabel", &ResearchScreen::_rarityLabel)
        .Field("_rarityStarContainer", &ResearchScreen::_rarityStarContainer)
        .Field("_rarityStarTemplate", &ResearchScreen::_rarityStarTemplate)
        .Field("_researchingCharacter", &ResearchScreen::_researchingCharacter)
        .Field("_researchingCharacterTransformSetup", &ResearchScreen::_researchingCharacterTransformSetup)
        .Field("_infoBarParent", &ResearchScreen::_infoBarParent)
        .Field("_infoCellContent", &ResearchScreen::_infoCellContent)
        .Field("_infoCellTemplate", &ResearchScreen::_infoCellTemplate)
        .Field("_infoCellResearchTokenTemplate", &ResearchScreen::_infoCellResearchTokenTemplate)
        .Field("_remainingTimeContent", &ResearchScreen::_remainingTimeContent)
        .Field("_remainingTimeCell", &ResearchScreen::_remainingTimeCell)
        .Field("_bottomArea", &ResearchScreen::_bottomArea)
        .Field("_bottomAreaHeightUnselected", &ResearchScreen::_bottomAreaHeightUnselected)
        .Field("_bottomAreaHeightSelected", &ResearchScreen::_bottomAreaHeightSelected)
        .Field("_bottomAreaHeightStarted", &ResearchScreen::_bottomAreaHeightStarted)
        .Field("_bottomHeader", &ResearchScreen::_bottomHeader)
        .Field("_bottomDescription", &ResearchScreen::_bottomDescription)
        .Field("_bottomWideDescription", &ResearchScreen::_bottomWideDescription)
        .Field("_buttonLayouter", &ResearchScreen::_buttonLayouter)
        .Field("_cancelButton", &ResearchScreen::_cancelButton)
        .Field("_researchButton", &ResearchScreen::_researchButton)
        .Field("_researchButtonEffect", &ResearchScreen::_researchButtonEffect)
        .Field("_researchButtonText", &ResearchScreen::_researchButtonText)
        .Field("_purchaseFinishResearchButton", &ResearchScreen::_purchaseFinishResearchButton)
        .Field("_purchaseFinishButtonEffect", &ResearchScreen::_purchaseFinishButtonEffect)
        .Field("_purchaseFinishPreText", &ResearchScreen::_purchaseFinishPreText)
        .Field("_purchaseFinishIcon", &ResearchScreen::_purchaseFinishIcon)
        .Field("_purchaseFinishPostText", &ResearchScreen::_purchaseFinishPostText)
        .Field("_purchaseLayouter", &ResearchScreen::_purchaseLayouter)
        .Field("_finishedLabelsGroup", &ResearchScreen::_finishedLabelsGroup)
        .Field("_finishedHeader", &ResearchScreen::_finishedHeader)
        .Field("_finishedTapToReveal", &ResearchScreen::_finishedTapToReveal)
        .Field("_revealButton", &ResearchScreen::_revealButton)
        .Field("_normalButtonColors", &ResearchScreen::_normalButtonColors)
        .Field("_disabledButtonColors", &ResearchScreen::_disabledButtonColors)
        .Field("_onboardingButtonColors", &ResearchScreen::_onboardingButtonColors)
        .Field("_normalCurrencyColor", &ResearchScreen::_normalCurrencyColor)
        .Field("_notEnoughCurrencyColor", &ResearchScreen::_notEnoughCurrencyColor)
        .Field("_onboardingIntroductionKey", &ResearchScreen::_onboardingIntroductionKey)
        .Field("_onboardingStartBuildKey", &ResearchScreen::_onboardingStartBuildKey)
        .Field("_guideCharacterParameters", &ResearchScreen::_guideCharacterParameters)
        .Field("_fallbackGuideCharacterParameters", &ResearchScreen::_fallbackGuideCharacterParameters)
        .Field("_partnerCharacterParameters", &ResearchScreen::_partnerCharacterParameters)
        .Field("_researchCanBeClaimedBreadcrumb", &ResearchScreen::_researchCanBeClaimedBreadcrumb)
        .Method("InitializeType", &ResearchScreen::InitializeType);
}

} // namespace Vellgate::UI::Menu::Research
