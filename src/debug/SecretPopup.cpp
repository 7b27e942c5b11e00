/*
 * Builds a diagnostics popup whose rows pair a title with a function that reads the value on
 * demand. Loaded gathers the services, fills one payload list each for game, device and user,
 * makes a tab per list and shows the game rows. A tab click destroys the visible cells and builds
 * new ones from its list, while the payload lists stay as they were. Showing only refreshes the
 * cells already there, and copying reads the payloads of all three lists, whichever tab is open.
 */
#include "debug/SecretPopup.h"

#include "core/app/IDeviceLocaleProvider.h"
#include "core/app/IDeviceUtility.h"
#include "core/timing/Timer.h"
#include "debug/DestroyChildren.h"
#include "debug/IDiagnosticsFacts.h"
#include "economy/CoinParameters.h"
#include "economy/KeyParameters.h"
#include "economy/records/IWallet.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/StringID.h"
#include "online/IAgeGate.h"
#include "online/IDateTimeProvider.h"
#include "online/IInAppUpdates.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/TabButton.h"

namespace Vellgate::Debug {

struct SecretPopup::Services {
    std::shared_ptr<Economy::IWallet> wallet;
    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings;
    std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
    std::shared_ptr<IDiagnosticsFacts> facts;
    std::shared_ptr<Core::App::IDeviceUtility> deviceUtility;
    std::shared_ptr<Core::App::IDeviceLocaleProvider> locale;
    std::shared_ptr<Online::IAgeGate> ageGate;
    std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider;
    std::shared_ptr<Online::IInAppUpdates> inAppUpdates;
};

namespace {

using Single = SecretSinglePayload;
using Double = SecretDoublePayload;

// There is no default label, so compilers that warn about unhandled enumerators can point out a
// new one. Unknown leaves the switch and shares the last return with any value outside the
// enumeration.
const char* UpdateStatusName(Online::InAppUpdateAvailability status) {
    switch (status) {
    case Online::InAppUpdateAvailability::UpdateNotAvailable:
        return "UpdateNotAvailable";
    case Online::InAppUpdateAvailability::UpdateAvailable:
        return "UpdateAvailable";
    case Online::InAppUpdateAvailability::Unsupported:
        return "Unsupported";
    case Online::InAppUpdateAvailability::Unknown:
        break;
    }
    return "Unknown";
}

std::string Flag(bool value) { return value ? "True" : "False"; }

} // namespace

SecretPopup::SecretPopup(const SecretPopup& other)
    : UI::Core::Popup(other), _tabButtonTemplate(other._tabButtonTemplate),
      _singleCellTemplate(other._singleCellTemplate), _doubleCellTemplate(other._doubleCellTemplate),
      _scrollListContent(other._scrollListContent), _tabList(other._tabList), _copyButton(other._copyButton),
      _copyButtonLabel(other._copyButtonLabel), _closeButton(other._closeButton),
      _coinParameters(other._coinParameters), _keyParameters(other._keyParameters) {}

SecretPopup::~SecretPopup() {
    if (_copyReset) _copyReset->Stop();
}

// Version 2.1 with build 45 gives "2.1 (45)"; with no build number it gives "2.1 (N/A)".
std::string SecretPopup::VersionText(const std::string& version, const std::optional<std::string>& buildNumber) {
    return version + " (" + buildNumber.value_or("N/A") + ")";
}

// Version 2.1 with set B gives "2.1 (B)", and without a set just "2.1". A set that is present but
// empty still gets its parentheses.
std::string SecretPopup::OsVersionText(const std::optional<std::string>& settingsVersion,
                                       const std::optional<std::string>& set) {
    std::string text = settingsVersion.value_or(std::string());
    if (set) text += " (" + *set + ")";
    return text;
}

std::string SecretPopup::InstallerText(const std::string& installMode, const std::string& installerName) {
    return installerName.empty() ? installMode : installMode + " (" + installerName + ")";
}

// Three outcomes: an empty outer optional is "N/A", an outer one holding an empty inner one is
// blank, and a stored bool is "True" or "False". *result alone tests whether the inner optional
// holds something, so the second dereference is needed to read the bool.
std::string SecretPopup::BenchmarkText(const std::optional<std::optional<bool>>& result) {
    if (!result) return "N/A";
    return *result ? Flag(**result) : std::string();
}

// All four parts come from the one argument, so 93784 seconds reads "1d 2h 3m 4s".
std::string SecretPopup::UptimeText(Engine::TimeSpan uptime) {
    return Engine::Format("{0:%d}d {0:%h}h {0:%m}m {0:%s}s", uptime);
}

std::string SecretPopup::DateText(Engine::DateTime date) { return date.ToString("d"); }

std::string SecretPopup::SortableText(Engine::DateTime date) { return date.ToString("s"); }

std::string SecretPopup::RectText(const Engine::Rect& rect) {
    return Engine::Format("x:{0}, y:{1}, w:{2}, h:{3}", rect.x, rect.y, rect.width, rect.height);
}

void SecretPopup::Loaded() {
    UI::Core::Popup::Loaded();
    using UI::Core::ViewServices;
    // The bundle comes first because the row builders copy _services, and the lists must be filled
    // before ShowCells reads them.
    _services = std::make_shared<Services>();
    _services->wallet = ViewServices::Get<Economy::IWallet>();
    _services->onlineSettings = ViewServices::Get<Online::IOnlineSettings<Online::SettingsData>>();
    _services->saveGame = ViewServices::Get<Persistence::Save::ISaveGame>();
    _services->facts = ViewServices::Get<IDiagnosticsFacts>();
    _services->deviceUtility = ViewServices::Get<Core::App::IDeviceUtility>();
    _services->locale = ViewServices::Get<Core::App::IDeviceLocaleProvider>();
    _services->ageGate = ViewServices::Get<Online::IAgeGate>();
    _services->dateTimeProvider = ViewServices::Get<Online::IDateTimeProvider>();
    _services->inAppUpdates = ViewServices::Get<Online::IInAppUpdates>();

    LoadGameCells();
    LoadDeviceCells();
    LoadUserCells();
    LoadGroupTabs();
    // LoadGroupTabs creates the Game tab first, so the list shown here and the tab selected below
    // belong together; a change of that order has to be followed here.
    ShowCells(_gamePayloads);
    for (UI::Presentation::TabButton* tab : _tabButtons)
        tab->SetSelected(false);
    // The list is empty when GenerateGroupTab had no template, tab list or active scene manager to
    // work with.
    if (!_tabButtons.empty()) _tabButtons.front()->SetSelected(true);

    if (_copyButton) _copyClicked = _copyButton->onClick().Subscribe([this] { CopyButtonClicked(); });
    if (_closeButton) _closeClicked = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

void SecretPopup::LoadGameCells() {
    // The services live as long as the rows: each value function holds them.
    std::shared_ptr<Services> s = _services;
    // Read once while loading and captured by value, so facts must be available at this point. The
    // application version beside it is asked for again at each evaluation.
    const std::optional<std::string> buildNumber = s->facts->buildNumber();
    auto& rows = _gamePayloads;
    rows.push_back(std::make_shared<Double>(
        "Version", [s, buildNumber] { return VersionText(s->facts->applicationVersion(), buildNumber); }, "OS Version",
        [s] {
            const auto& parameters = s->onlineSettings->parameters();
            const auto set = parameters.find("set");
            return OsVersionText(s->onlineSettings->data().version,
                                 set == parameters.end() ? std::nullopt : std::optional<std::string>(set->second));
        }));
    rows.push_back(std::make_shared<Double>(
        "Initial Version", [s] { return s->saveGame->device().initialVersionInstalled; }, "IV Install Date",
        [s] { return DateText(s->saveGame->device().initialInstallDate); }));
    rows.push_back(std::make_shared<Single>("Previous Version", [s] { return s->saveGame->device().previousVersion; }));
    rows.push_back(std::make_shared<Single>("Newest Update Date",
                                            [s] { return DateText(s->saveGame->device().newestUpdateDate); }));
    rows.push_back(std::make_shared<Single>(
        "IAU Status", [s] { return std::string(UpdateStatusName(s->inAppUpdates->updateStatus().value())); }));
    rows.push_back(std::make_shared<Single>("Debug", [] { return std::string("No"); }));
    rows.push_back(std::make_shared<Double>(
        "Installer", [s] { return InstallerText(s->facts->installMode(), s->facts->installerName()); }, "B.F.",
        [s] { return s->facts->buildFlavor(); }));
    rows.push_back(
        std::make_shared<Single>("Flavour", [s] { return s->onlineSettings->data().flavour.value_or(std::string()); }));
    rows.push_back(std::make_shared<Single>("AppID", [s] { return s->facts->applicationIdentifier(); }));
    rows.push_back(std::make_shared<Single>("U.Version", [s] { return s->facts->runtimeVersion(); }));
}

void SecretPopup::LoadDeviceCells() {
    std::shared_ptr<Services> s = _services;
    auto& rows = _devicePayloads;
    // The helpers refer to rows only while this method runs; what stays behind in a payload is the
    // value function, with its own shared_ptr to the services.
    auto single = [&rows](const char* title, std::function<std::string()> value) {
        rows.push_back(std::make_shared<Single>(title, std::move(value)));
    };
    auto pair = [&rows](const char* title1, std::function<std::string()> value1, const char* title2,
                        std::function<std::string()> value2) {
        rows.push_back(std::make_shared<Double>(title1, std::move(value1), title2, std::move(value2)));
    };
    single("Operating System", [s] { return s->facts->operatingSystem(); });
    single("Device Type", [s] { return s->deviceUtility->GetDeviceType(); });
    single("Device Model", [s] { return s->facts->deviceModel(); });
    single("Device Name", [s] { return s->facts->deviceName(); });
    single("Quality", [s] { return std::string(s->facts->highQualityGraphics() ? "High" : "Low"); });
    single("Benchmark result", [s] {
        // Without a save game the row reads "N/A" instead of dereferencing a null pointer.
        if (!s->saveGame) return BenchmarkText(std::nullopt);
        return BenchmarkText(s->saveGame->preferences().benchmarkResult());
    });
    pair(
        "Resolution", [s] { return s->facts->screenResolution(); }, "Screen DPI",
        [s] { return Engine::Format("{0}", s->facts->screenDpi()); });
    single("Render Scale", [s] { return Engine::Format("{0:0.000}", s->facts->renderScale()); });
    pair(
        "Safe Area (Active)", [s] { return RectText(s->facts->lastSafeArea()); }, "Safe Area (Device)",
        [s] { return RectText(s->facts->deviceSafeArea()); });
    single("SA Details", [s] {
        return Engine::Format("Custom: {0}, {1}", Flag(s->facts->usesCustomSafeArea()), s->facts->safeAreaInsets());
    });
    single("Screen Orientation", [s] { return s->facts->screenOrientation(); });
    pair(
        "Total Device Memory", [s] { return Engine::Format("{0}", s->facts->systemMemorySize()); },
        "Free Device Memory", [s] { return s->deviceUtility->GetFreeDeviceMemory(); });
    single("Used Application Memory", [s] { return s->deviceUtility->GetUsedApplicationMemory(); });
    pair(
        "Total Disk Space", [s] { return s->deviceUtility->GetTotalDiskSpace(); }, "Free Disk Space",
        [s] { return s->deviceUtility->GetFreeDiskSpace(); });
    single("CPU", [s] { return s->facts->processor(); });
    single("GPU", [s] { return s->facts->graphicsDevice(); });
    single("Graphics API", [s] { return s->facts->graphicsApi(); });
    single("Boot Id", [s] { return s->deviceUtility->GetBootId(); });
    single("Uptime", [s] { return UptimeText(s->deviceUtility->GetUptime()); });
    // This row takes the time from dateTimeProvider and the next one from facts, so the two
    // sources can be compared on screen. The four times are read one after another, not at a
    // single instant.
    pair(
        "DTP", [s] { return SortableText(s->dateTimeProvider->now()); }, "DTP (UTC)",
        [s] { return SortableText(s->dateTimeProvider->utcNow()); });
    pair(
        "DT", [s] { return SortableText(s->facts->localNow()); }, "DT (UTC)",
        [s] { return SortableText(s->facts->utcNow()); });
}

void SecretPopup::LoadUserCells() {
    std::shared_ptr<Services> s = _services;
    // The parameter pointers are copied here, so a row keeps the currency that was set when the
    // popup loaded.
    Economy::CoinParameters* coins = _coinParameters;
    Economy::KeyParameters* keys = _keyParameters;
    auto& rows = _userPayloads;
    auto single = [&rows](const char* title, std::function<std::string()> value) {
        rows.push_back(std::make_shared<Single>(title, std::move(value)));
    };
    // A currency that is not set gives an empty text and the wallet is not asked. Each amount row
    // stores its own copy of this lambda, which is why it holds the services by value.
    auto amount = [s](Economy::CurrencyParameters* currency) {
        return currency ? Engine::Format("{0}", s->wallet->GetCurrencyAmount(*currency)) : std::string();
    };
    single("Locale", [s] { return s->locale->GetLocale(); });
    // Consumable and non-consumable purchases are added up: 3 and 1 show as 4.
    single("IAP Count", [s] {
        auto& inApp = s->saveGame->inApp();
        return Engine::Format("{0}", inApp.consumablePurchaseCount() + inApp.nonConsumablePurchaseCount());
    });
    single("IAP List", [s] { return s->saveGame->inApp().GetPurchaseHistoryAggregated(); });
    single("Current Coins", [amount, coins] { return amount(coins); });
    single("Current Chips", [amount, keys] { return amount(keys); });
    single("Total Runs", [s] { return Engine::Format("{0}", s->saveGame->stats().totalRuns()); });
    // Packs six values into one row in a fixed order: a user age of 20 and a restriction age of 13
    // start it as "20(13),", then come three flags and the tracking status, joined by hyphens.
    single("AG", [s] {
        const Online::IAgeGate& a = *s->ageGate;
        return Engine::Format("{0}({1}),{2}-{3}-{4}-{5}", a.userAge(), a.restrictionAge(), Flag(a.targetedAdsAllowed()),
                              Flag(a.gamePersonalizationAllowed()), Flag(a.appTrackingTransparencyAllowTargetedAds()),
                              a.appTrackingTransparencyStatus());
    });
    single("AID", [s] { return s->saveGame->user().analyticsUserId(); });
}

void SecretPopup::LoadGroupTabs() {
    GenerateGroupTab("Game", _gamePayloads);
    GenerateGroupTab("Device", _devicePayloads);
    GenerateGroupTab("User", _userPayloads);
}

// The click handler keeps a reference to items, not a copy, so the argument must live as long as
// the subscription. The three member lists passed by LoadGroupTabs do; a temporary list would
// leave a dangling reference.
void SecretPopup::GenerateGroupTab(const std::string& title, const PayloadList& items) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_tabButtonTemplate || !_tabList || !scenes) return;
    UI::Presentation::TabButton* tab = scenes->Instantiate(*_tabButtonTemplate, _tabList);
    tab->sceneObject()->SetActive(true);
    _tabButtons.push_back(tab);
    tab->Init(title, false);
    // A tab without a Button component is still listed and shown, but does not react to clicks.
    if (auto* button = tab->GetComponent<Engine::Button>()) {
        // All tabs are deselected before the clicked one is selected, so the popup needs no record
        // of the previous selection.
        _tabClicks.push_back(button->onClick().Subscribe([this, tab, &items] {
            for (UI::Presentation::TabButton* each : _tabButtons)
                each->SetSelected(false);
            ShowCells(items);
            tab->SetSelected(true);
        }));
    }
}

void SecretPopup::ShowCells(const PayloadList& items) {
    // Emptied before the children are destroyed, so that no pointer to a destroyed cell is left
    // for Showing to refresh.
    _currentCells.clear();
    // Detached at once, so the layout and the reads below see only the new cells.
    if (_scrollListContent) DestroyChildren(*_scrollListContent->transform());
    // InstantiateCell returns null for a row it cannot build; such rows are skipped, so
    // _currentCells never receives a null.
    for (const auto& payload : items)
        if (SecretCellBase* cell = InstantiateCell(payload)) _currentCells.push_back(cell);
    AlignList();
}

// The payload's dynamic type selects the template. Both payload types are final and unrelated, so
// a row whose own template is missing never ends up in the other kind of cell; it yields null
// instead.
SecretCellBase* SecretPopup::InstantiateCell(const std::shared_ptr<const SecretCellBase::Payload>& payload) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!payload || !scenes || !_scrollListContent) return nullptr;
    SecretCellBase* cell = nullptr;
    if (dynamic_cast<const SecretSinglePayload*>(payload.get()) && _singleCellTemplate)
        cell = scenes->Instantiate(*_singleCellTemplate, _scrollListContent->transform());
    else if (dynamic_cast<const SecretDoublePayload*>(payload.get()) && _doubleCellTemplate)
        cell = scenes->Instantiate(*_doubleCellTemplate, _scrollListContent->transform());
    if (!cell) return nullptr;
    cell->sceneObject()->SetActive(true);
    cell->Init(payload);
    return cell;
}

void SecretPopup::AlignList() {
    if (_scrollListContent) _scrollListContent->Align();
}

// The popup reopens on the tab last shown, with its cells kept and only their values read again.
// The list is aligned afterwards because a new text may need a different height. The copy button
// is reset at once, even if its cooldown is still running.
void SecretPopup::Showing() {
    UI::Core::Popup::Showing();
    for (SecretCellBase* cell : _currentCells)
        cell->Refresh();
    AlignList();
    SetCopyButton(true, Localization::StringID::SecretPopupCopyButtonLabel);
}

void SecretPopup::SetCopyButton(bool interactable, const char* key) {
    if (_copyButtonLabel) _copyButtonLabel->setText(UI::Core::LocalizedText::Of(strings(), key));
    if (_copyButton) _copyButton->setInteractable(interactable);
}

// Each value function is called again here, so the copy can differ from what the cells show. A
// double row adds two lines, and each payload ends with a line break, the last one included.
std::string SecretPopup::CopyText() const {
    std::string text;
    for (const PayloadList* rows : {&_gamePayloads, &_devicePayloads, &_userPayloads})
        for (const auto& payload : *rows)
            text += payload->ToString() + "\n";
    return text;
}

void SecretPopup::CopyButtonClicked() {
    _services->deviceUtility->SetDeviceClipBoard(CopyText());
    SetCopyButton(false, Localization::StringID::SecretPopupCopyButtonAcknowledge);
    // Showing can re-enable the button while an earlier timer is still pending. Without this stop,
    // that timer would end the new cooldown too soon.
    if (_copyReset) _copyReset->Stop();
    // Also when the popup was closed in the meantime; not after it is gone.
    Engine::Handle<SecretPopup> self = this;
    _copyReset = Core::Timing::Timer::ExecuteWithDelay(CopyCooldown, [self]() mutable {
        if (SecretPopup* popup = self.get())
            popup->SetCopyButton(true, Localization::StringID::SecretPopupCopyButtonLabel);
    });
}

void SecretPopup::CloseClicked() {
    // Keeps the button from closing a popup that was opened above this one, since
    // CloseCurrentPopup takes no target.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// Scene pointers are exchanged for the clone's counterparts. _coinParameters and _keyParameters
// are not mapped and keep the values taken by the copy constructor.
void SecretPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _tabButtonTemplate = map.Map(_tabButtonTemplate);
    _singleCellTemplate = map.Map(_singleCellTemplate);
    _doubleCellTemplate = map.Map(_doubleCellTemplate);
    _scrollListContent = map.Map(_scrollListContent);
    _tabList = map.Map(_tabList);
    _copyButton = map.Map(_copyButton);
    _copyButtonLabel = map.Map(_copyButtonLabel);
    _closeButton = map.Map(_closeButton);
}

// A designer field added to this list also has to be added to the copy constructor, or clones of
// the popup would lose it.
void SecretPopup::Reflect(Engine::TypeBuilder<SecretPopup>& t) {
    t.Name("SecretPopup")
        .Base<UI::Core::Popup>()
        .Field("_tabButtonTemplate", &SecretPopup::_tabButtonTemplate)
        .Field("_singleCellTemplate", &SecretPopup::_singleCellTemplate)
        .Field("_doubleCellTemplate", &SecretPopup::_doubleCellTemplate)
        .Field("_scrollListContent", &SecretPopup::_scrollListContent)
        .Field("_tabList", &SecretPopup::_tabList)
        .Field("_copyButton", &SecretPopup::_copyButton)
        .Field("_copyButtonLabel", &SecretPopup::_copyButtonLabel)
        .Field("_closeButton", &SecretPopup::_closeButton)
        .Field("_coinParameters", &SecretPopup::_coinParameters)
        .Field("_keyParameters", &SecretPopup::_keyParameters);
}

} // namespace Vellgate::Debug
