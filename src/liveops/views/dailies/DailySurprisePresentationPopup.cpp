/*
 * Presents a claimed daily surprise and carries out the button the player picks. Loaded wires the
 * texts, the series display and the clicks; Showing then fills the view from the payload, and Hid
 * undoes what Showing started. Showing clears the flags that the click handlers set, and
 * GetResultString reads them for analytics. The celebration can be asked for by both Claim and
 * Hid, so one flag per showing keeps it to a single run. Services are looked up through shared
 * static providers at the moment of use.
 */
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"

#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "economy/IEnergyService.h"
#include "economy/Loot.h"
#include "economy/PowerGlovesUnlockLootParameters.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "liveops/views/dailies/DailySurpriseExtraUI.h"
#include "liveops/views/dailies/DailySurprisesDisplay.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "run/IGameController.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/StatusBarManager.h"

#include <regex>

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
struct PresentationProviders {
    Engine::Provider<Run::IGameController> gameController;
    Engine::Provider<Crew::ICharacterDataService> crew;
    Engine::Provider<Progression::IDailySurpriseService> surprise;
    Engine::Provider<Persistence::Save::ISaveGame> save;
    Engine::Provider<Economy::IEnergyService> energy;
};
// One set of providers serves all instances of the popup, built on first use.
PresentationProviders& ThePresentationProviders() {
    static PresentationProviders providers;
    return providers;
}
// An empty provider gives null, so callers test the result instead of the provider. Resolving on
// each call means a replaced provider takes effect at the next use.
template <class T>
std::shared_ptr<T> ResolvedForPresentation(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}
void ShowPresentationPart(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void ShowPresentationPart(Engine::Button* button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
}
} // namespace

// Copies designer data only; the pressed flags, the extra view and the click subscriptions start
// fresh, and the clone subscribes to its own buttons in Loaded. A new designer field has to be
// added here as well as in Reflect, and in OnCloned if it points into the popup's own scene
// objects.
DailySurprisePresentationPopup::DailySurprisePresentationPopup(const DailySurprisePresentationPopup& other)
    : UI::Core::PopupOf<DailySurprisePresentationPopupPayload>(other), _surprisesDisplay(other._surprisesDisplay),
      _titleLabel(other._titleLabel), _flavorLabel(other._flavorLabel), _banner(other._banner),
      _extraUIContainer(other._extraUIContainer), _goButton(other._goButton), _goButtonEffect(other._goButtonEffect),
      _claimButton(other._claimButton), _claimButtonEffect(other._claimButtonEffect),
      _newStickerElement(other._newStickerElement),
      _hasNewPowerUpUpgradeBreadcrumbAsset(other._hasNewPowerUpUpgradeBreadcrumbAsset),
      _goButtonLabelLocalization(other._goButtonLabelLocalization),
      _claimButtonLabelLocalization(other._claimButtonLabelLocalization),
      _energyNoRunCostLabelLocalization(other._energyNoRunCostLabelLocalization),
      _energyNoRunCostContainer(other._energyNoRunCostContainer), _energyNoRunCostLayout(other._energyNoRunCostLayout) {
}

void DailySurprisePresentationPopup::InitializeType(
    Engine::Provider<Run::IGameController> gameController,
    Engine::Provider<Crew::ICharacterDataService> characterDataService,
    Engine::Provider<Progression::IDailySurpriseService> dailySurpriseService,
    Engine::Provider<Persistence::Save::ISaveGame> saveGame, Engine::Provider<Economy::IEnergyService> energyService) {
    // The braces fill the struct by position, so the arguments must follow the order of its
    // members.
    ThePresentationProviders() = {std::move(gameController), std::move(characterDataService),
                                  std::move(dailySurpriseService), std::move(saveGame), std::move(energyService)};
}

void DailySurprisePresentationPopup::ResetTypeForTests() { ThePresentationProviders() = {}; }

void DailySurprisePresentationPopup::Loaded() {
    PopupOf::Loaded();
    auto surprise = ResolvedForPresentation(ThePresentationProviders().surprise);
    // The display gets a plain pointer while the shared one ends with this method, so it takes no
    // share in owning the service.
    if (_surprisesDisplay) _surprisesDisplay->Init(surprise.get(), &strings());
    _goButtonLabelLocalization.SetLabel(&strings());
    _claimButtonLabelLocalization.SetLabel(&strings());
    _energyNoRunCostLabelLocalization.SetLabel(&strings());
    // Aligned after the labels have their localized text, so the layout works with the final
    // strings.
    if (_energyNoRunCostLayout) _energyNoRunCostLayout->Align();
    // The handlers capture this, so their subscriptions are kept in members of the same popup.
    if (_goButton) _goClicked = _goButton->onClick().Subscribe([this] { OnGoClicked(); });
    if (_claimButton) _claimClicked = _claimButton->onClick().Subscribe([this] { OnClaimClicked(); });
}

void DailySurprisePresentationPopup::Showing() {
    PopupOf::Showing();
    // Reset for each showing, so a popup instance that is shown again can celebrate its next
    // reward.
    _celebrated = false;
    const Progression::DailySurpriseReward* surprise = payload().claimedSurprise;
    // Without a surprise the popup falls back to Claim, which then just closes, as
    // CelebrateClaimedReward returns early on null.
    const bool claimable = !surprise || surprise->claimable;
    auto energy = ResolvedForPresentation(ThePresentationProviders().energy);
    ShowPresentationPart(_claimButton, claimable);
    ShowPresentationPart(_goButton, !claimable);
    ShowPresentationPart(_newStickerElement, !claimable);
    // The note belongs to the Go button, so it needs a surprise that is not claimable as well as
    // energy being enabled.
    ShowPresentationPart(_energyNoRunCostContainer, energy && energy->enabled() && !claimable);
    // Remembered so that Hid stops the same glow that was started here, whatever the payload holds
    // by then.
    _currentButtonEffect = claimable ? _claimButtonEffect : _goButtonEffect;
    if (_currentButtonEffect) _currentButtonEffect->StartGlow();
    _goPressed = false;
    _claimPressed = false;
    if (_surprisesDisplay) _surprisesDisplay->Showing();
    if (surprise) {
        if (_banner) _banner->setSprite(surprise->banner);
        if (_titleLabel) _titleLabel->setText(UI::Core::LocalizedText::Of(strings(), surprise->titleIDKey.key()));
        if (_flavorLabel)
            _flavorLabel->setText(UI::Core::LocalizedText::Of(strings(), surprise->flavorTextIDKey.key()));
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        if (surprise->extraUnlockUI && _extraUIContainer && scenes) {
            Engine::SceneObject* extra = scenes->Instantiate(*surprise->extraUnlockUI, _extraUIContainer);
            // Switched on explicitly, so an inactive template still gives a visible view.
            extra->SetActive(true);
            // May be null when the template has no such component on its root; the object is still
            // shown, and Hid removes it through the container.
            _extraUI = extra->GetComponent<DailySurpriseExtraUIBase>();
            if (_extraUI) _extraUI->Init();
        }
        // The cast doubles as the test for the reward's kind, and null parameters simply fail it.
        // The breadcrumb is enabled when the popup shows, without waiting for a button.
        if (dynamic_cast<Economy::PowerGlovesUnlockLootParameters*>(surprise->reward.parameters()) &&
            _hasNewPowerUpUpgradeBreadcrumbAsset)
            _hasNewPowerUpUpgradeBreadcrumbAsset->setEnabled(true);
    }
    statusBarManager().SetStatusBarMode(UI::Menu::StatusBarMode::Popup, false, false);
}

void DailySurprisePresentationPopup::OnGoClicked() {
    // Set before the popups close, so GetResultString already answers Go if it is asked during the
    // closing.
    _goPressed = true;
    const Progression::DailySurpriseReward* surprise = payload().claimedSurprise;
    auto* unlock =
        surprise ? dynamic_cast<Economy::UnlockCharacterLootParameters*>(surprise->reward.parameters()) : nullptr;
    auto crew = ResolvedForPresentation(ThePresentationProviders().crew);
    // Rewards that unlock no character, or one the crew does not know, skip the selection and go
    // straight to the run.
    if (unlock && unlock->character() && crew && crew->Has(unlock->character()->id())) {
        Crew::CharacterData& character = crew->Get(unlock->character()->id());
        character.Seen();
        crew->Select(character);
        // The inventory keeps its own new mark beside the character's seen state, so both are
        // updated.
        if (auto save = ResolvedForPresentation(ThePresentationProviders().save))
            save->inventory().SetIsNew(unlock->character()->id(), false);
    }
    // Without spending energy the run always starts.
    if (auto controller = ResolvedForPresentation(ThePresentationProviders().gameController))
        controller->TryStartNewRun(Run::RunIntro::Normal, false);
    // Closes whatever TryStartNewRun did, since its result is not looked at. The status bar mode
    // is set last, so it is the one this handler leaves behind.
    system().CloseAllPopups();
    statusBarManager().SetStatusBarMode(UI::Menu::StatusBarMode::None, false, false);
}

void DailySurprisePresentationPopup::OnClaimClicked() {
    // Set before closing for the same reason as in OnGoClicked.
    _claimPressed = true;
    system().CloseAllPopups();
    statusBarManager().SetStatusBarMode(UI::Menu::StatusBarMode::Default, false, false);
    // Asked for after CloseAllPopups, so the celebration popup is not among those being closed. If
    // Hid has already run by then and celebrated, this call does nothing.
    CelebrateClaimedReward();
}

void DailySurprisePresentationPopup::CelebrateClaimedReward() {
    const Progression::DailySurpriseReward* surprise = payload().claimedSurprise;
    if (!surprise || !surprise->claimable || _celebrated) return;
    auto* popup = dynamic_cast<Onboarding::CelebrationPopup*>(system().popups().TryGetBound("celebrationPopup"));
    // Returns before _celebrated is set, so if the celebration popup is not bound yet, a later
    // call in the same showing can still try.
    if (!popup) return;
    // Set before Show, so a Hid that follows finds the celebration already done.
    _celebrated = true;
    Onboarding::CelebrationPopup::Payload celebration;
    // The celebration gets its own Loot made from the reward, so it does not depend on this
    // popup's payload staying in place.
    celebration.loot.push_back(
        std::make_shared<Onboarding::PresentationObject>(std::make_shared<const Economy::Loot>(surprise->reward)));
    popup->Show(std::move(celebration));
}

void DailySurprisePresentationPopup::Hid() {
    PopupOf::Hid();
    if (_surprisesDisplay) _surprisesDisplay->Hid();
    // Terminate must run while the extra view still exists; the pointer is cleared before the
    // objects below are destroyed, so extraUI never returns a destroyed view.
    if (_extraUI) _extraUI->Terminate();
    _extraUI = nullptr;
    // Walks from the last child to the first, so the remaining indices hold even if a destroyed
    // child leaves the container at once. Going forwards over three children could then skip the
    // second. All children go, not just the one with the extra view component.
    if (_extraUIContainer)
        for (int i = _extraUIContainer->childCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(_extraUIContainer->GetChild(i)->sceneObject());
    if (_currentButtonEffect) _currentButtonEffect->StopGlow();
    // Covers closing without Claim; after Claim the flag makes this a no-op if the celebration has
    // already been shown.
    CelebrateClaimedReward();
}

std::string DailySurprisePresentationPopup::GetAnalyticsName() const {
    // Cuts from "(Clone)" to the end of the name, so "Popup(Clone) 2" becomes "Popup"; static, so
    // the pattern is compiled once.
    static const std::regex clone(R"(\(Clone\).*)");
    int day = -1;
    if (auto surprise = ResolvedForPresentation(ThePresentationProviders().surprise)) {
        const auto& series = surprise->dailySurpriseRewards();
        // Matches by address: a surprise at index 2 gives day 3 and the suffix "_day3". The loop
        // runs to the end, so the last match would win if the series held the same pointer twice.
        // Without the service the day stays -1.
        for (std::size_t i = 0; i < series.size(); ++i)
            if (series[i] == payload().claimedSurprise) day = static_cast<int>(i) + 1;
    }
    return std::regex_replace(PopupOf::GetAnalyticsName(), clone, "") + AnalyticsDay + std::to_string(day);
}

// Go is tested first and so wins if both flags are set. The flags last until the next Showing, so
// the result can still be read after the popup has hidden.
std::string DailySurprisePresentationPopup::GetResultString() const {
    if (_goPressed) return AnalyticsResultGo;
    if (_claimPressed) return AnalyticsResultClaim;
    return AnalyticsResultClosed;
}

void DailySurprisePresentationPopup::OnCloned(const Engine::CloneMap& map) {
    PopupOf::OnCloned(map);
    _surprisesDisplay = map.Map(_surprisesDisplay);
    _titleLabel = map.Map(_titleLabel);
    _flavorLabel = map.Map(_flavorLabel);
    _banner = map.Map(_banner);
    _extraUIContainer = map.Map(_extraUIContainer);
    _goButton = map.Map(_goButton);
    _goButtonEffect = map.Map(_goButtonEffect);
    _claimButton = map.Map(_claimButton);
    _claimButtonEffect = map.Map(_claimButtonEffect);
    _newStickerElement = map.Map(_newStickerElement);
    // The label localizations are held by value, so each remaps its own references. The breadcrumb
    // asset is not remapped and stays the one copied from the template.
    _goButtonLabelLocalization.OnCloned(map);
    _claimButtonLabelLocalization.OnCloned(map);
    _energyNoRunCostLabelLocalization.OnCloned(map);
    _energyNoRunCostContainer = map.Map(_energyNoRunCostContainer);
    _energyNoRunCostLayout = map.Map(_energyNoRunCostLayout);
}

// The base registered is Popup, although in C++ the class derives from it through PopupOf with
// this popup's payload.
void DailySurprisePresentationPopup::Reflect(Engine::TypeBuilder<DailySurprisePresentationPopup>& t) {
    using P = DailySurprisePresentationPopup;
    t.Name("DailySurprisePresentationPopup")
        .Base<UI::Core::Popup>()
        .Field("_surprisesDisplay", &P::_surprisesDisplay)
        .Field("_titleLabel", &P::_titleLabel)
        .Field("_flavorLabel", &P::_flavorLabel)
        .Field("_banner", &P::_banner)
        .Field("_extraUIContainer", &P::_extraUIContainer)
        .Field("_goButton", &P::_goButton)
        .Field("_goButtonEffect", &P::_goButtonEffect)
        .Field("_claimButton", &P::_claimButton)
        .Field("_claimButtonEffect", &P::_claimButtonEffect)
        .Field("_newStickerElement", &P::_newStickerElement)
        .Field("_hasNewPowerUpUpgradeBreadcrumbAsset", &P::_hasNewPowerUpUpgradeBreadcrumbAsset)
        .Field("_goButtonLabelLocalization", &P::_goButtonLabelLocalization)
        .Field("_claimButtonLabelLocalization", &P::_claimButtonLabelLocalization)
        .Field("_energyNoRunCostLabelLocalization", &P::_energyNoRunCostLabelLocalization)
        .Field("_energyNoRunCostContainer", &P::_energyNoRunCostContainer)
        .Field("_energyNoRunCostLayout", &P::_energyNoRunCostLayout)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
