/*
 * Runs the menu's open and closed states, creates sub-popups on demand and registers the game's
 * own entries. Open passes the registry's entries to the popup model before loading and showing
 * it. The entries made by RegisterSubPopupEntries call back into OpenSubPopup, which closes the
 * current sub-popup, builds the wanted one from the installed services if needed and runs its
 * showing steps. Currency entries change the wallet and then save.
 */
#include "debug/menu/DebugMenu.h"

#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "persistence/save/ISaveGame.h"
#include "run/input/DebugTimeControls.h"
#include "run/level/GameData.h"

namespace Vellgate::Debug {

namespace {
constexpr const char* Source = "Debug";
}

void DebugMenu::Open(std::optional<std::vector<std::string>> enabledPaths) {
    // Reopening an open menu hides it first, so each OnShowing is paired with an OnHid.
    if (_open) Close();
    _popup.InjectDebugInfo(_registry.shared(), std::move(enabledPaths));
    // Loading happens once per menu and after the entries are injected; Close leaves _loaded set,
    // so later openings go straight to showing.
    if (!_loaded) {
        _popup.OnLoaded(0.0f, Title);
        _loaded = true;
    }
    _popup.OnShowing();
    _open = true;
}

void DebugMenu::Close() {
    if (!_open) return;
    _popup.OnHid();
    _open = false;
}

const DebugInfo* DebugMenu::Find(const std::string& infoName) const {
    // Labels need not be unique: the first match in registry order wins, and null entries are
    // skipped.
    for (const auto& entry : _registry.entries())
        if (entry && entry->infoName == infoName) return entry.get();
    return nullptr;
}

void DebugMenu::InstallSubPopups(DebugSubPopupServices services) {
    // Must come before the resets, because closing may still call OnHiding on the online settings
    // popup. Dropping all four makes the next opening build them from the new services.
    CloseSubPopup();
    _services = std::move(services);
    _onlineSettings.reset();
    _logSettings.reset();
    _inputVisualizer.reset();
    _loadingStats.reset();
}

void DebugMenu::OpenSubPopup(DebugSubPopup popup) {
    // Also runs when the same sub-popup is asked for again, so its showing steps start over.
    CloseSubPopup();
    switch (popup) {
    case DebugSubPopup::OnlineSettings:
        if (!_onlineSettings)
            _onlineSettings = std::make_unique<DebugOnlineSettingsPopup>(_services.onlineSettings, _services.save);
        _onlineSettings->OnShowing();
        break;
    case DebugSubPopup::LogSettings:
        if (!_logSettings) {
            _logSettings = std::make_unique<DebugLogSettingsPopup>();
            // Loaded only on creation; later openings reuse the rows and OnShowed refreshes them.
            _logSettings->OnLoaded();
        }
        _logSettings->OnShowed();
        break;
    case DebugSubPopup::InputVisualizer: {
        // The same size serves as screen and canvas reference on first opening, so the scale is 1
        // and an inch at 320 dpi is 320 units. Without a size function it is zero, which the
        // popup's divisions guard against.
        const Engine::Vector2 screen = _services.screenSize ? _services.screenSize() : Engine::Vector2(0.0f);
        if (!_inputVisualizer)
            _inputVisualizer = std::make_unique<DebugInputVisualizerPopup>(_services.inputLogger, screen);
        const Run::Level::GameData* gameData = _services.gameData ? _services.gameData() : nullptr;
        // Without game data the showing step is skipped, yet the sub-popup still counts as open.
        if (gameData) _inputVisualizer->OnShowed(*gameData, screen);
        break;
    }
    case DebugSubPopup::LoadingStats:
        if (!_loadingStats) {
            _loadingStats =
                std::make_unique<DebugLoadingStatsPopup>(_services.formattedLoadingLog, _services.deviceUtility);
            _loadingStats->OnLoaded();
        }
        _loadingStats->OnShowed();
        break;
    // These have no model to build or show; only the open state is recorded.
    case DebugSubPopup::LevelGenerationData:
    case DebugSubPopup::BonusEffects:
    case DebugSubPopup::SaveGame:
    case DebugSubPopup::None:
        break;
    }
    _openSubPopup = popup;
}

void DebugMenu::CloseSubPopup() {
    // Only the online settings have a hiding step. The objects are kept, so reopening one reuses
    // it.
    if (_openSubPopup == DebugSubPopup::OnlineSettings && _onlineSettings) _onlineSettings->OnHiding();
    _openSubPopup = DebugSubPopup::None;
}

namespace {
struct SubPopupRow {
    const char* name;
    const char* label;
    DebugSubPopup popup;
};
// One table feeds both the menu entries and SubPopupTitle, so a label can't differ between them. A
// new sub-popup needs a row here and a case in OpenSubPopup.
constexpr SubPopupRow SubPopupRows[] = {
    {"OpenOnlineSettings", "Online settings sets", DebugSubPopup::OnlineSettings},
    {"OpenLogSettings", "Log levels", DebugSubPopup::LogSettings},
    {"OpenInputVisualizer", "Input visualiser", DebugSubPopup::InputVisualizer},
    {"OpenLoadingStats", "Loading stats", DebugSubPopup::LoadingStats},
    {"OpenLevelGenerationData", "Level generation data", DebugSubPopup::LevelGenerationData},
    {"OpenBonusEffects", "Bonus effects", DebugSubPopup::BonusEffects},
    {"OpenSaveGame", "Save game", DebugSubPopup::SaveGame}};
} // namespace

const char* DebugMenu::SubPopupTitle(DebugSubPopup popup) {
    for (const SubPopupRow& row : SubPopupRows)
        if (row.popup == popup) return row.label;
    return "";
}

void DebugMenu::Toggle() {
    if (_open) {
        // Close doesn't touch the sub-popup, so it has to be closed here as well.
        CloseSubPopup();
        Close();
    } else {
        Open();
    }
}

void RegisterSubPopupEntries(DebugMenu& menu) {
    const DebugName::Debugging group;
    // The lambda holds the menu by reference, so the menu must stay at its address while the
    // entries can be invoked. The popup value is copied, as row ends with each pass.
    for (const SubPopupRow& row : SubPopupRows)
        menu.registry().Method(DebugStaticMethod::Of("Debug.DebugMenu", row.name,
                                                     [&menu, popup = row.popup] { menu.OpenSubPopup(popup); }),
                               {DebugMethodAttribute(group).CustomName(row.label)});
}

void RegisterGameDebugEntries(DebugRegistry& registry, std::shared_ptr<Economy::Wallet> wallet,
                              std::shared_ptr<Persistence::Save::ISaveGame> save) {
    using Group = DebugName;
    // Currencies: earned (or emptied) and saved at once.
    auto earn = [wallet, save](const char* storedId, int amount) {
        // Both are required before anything is earned, so no amount is paid out without a save
        // following it. The lambdas share ownership of wallet and save, which live as long as the
        // entries do.
        if (!wallet || !save) return;
        for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies()) {
            if (id != storedId) continue;
            wallet->Earn(Source, {Economy::CurrencyItem(currency.get(), amount)});
            save->Save();
            // Stops after the first matching currency, so one invocation earns and saves once; an
            // unknown id does neither.
            return;
        }
    };
    registry.Method(DebugStaticMethod::WithParameter<int>("Economy.Wallet", "Debug_AddCoins",
                                                          [earn](int amount) { earn("coins", amount); }),
                    {DebugMethodAttribute(Group::MetaGame::Currencies{}, 100).CustomName("Add 100 coins")});
    // One method with three attributes offers the amounts 1, 10 and 100; only the first sets a
    // custom label. The amount reaches earn only when the argument holds an int.
    registry.Method(DebugStaticMethod::WithParameter<int>("Economy.Wallet", "Debug_AddKeys",
                                                          [earn](int amount) { earn("keys", amount); }),
                    {DebugMethodAttribute(Group::MetaGame::Currencies{}, 1).CustomName("Add keys"),
                     DebugMethodAttribute(Group::MetaGame::Currencies{}, 10),
                     DebugMethodAttribute(Group::MetaGame::Currencies{}, 100)});
    registry.Method(DebugStaticMethod::Of("Economy.Wallet", "Debug_SpendAllCurrency",
                                          [wallet, save] {
                                              if (!wallet || !save) return;
                                              // Emptied first and saved after, so the save is
                                              // written from the changed wallet.
                                              wallet->Debug_SpendAllCurrency();
                                              save->Save();
                                          }),
                    {DebugMethodAttribute(Group::MetaGame::Currencies{}).CustomName("Spend all currency")});
    registry.Method(DebugStaticMethod::Of("Persistence.Save.ISaveGame", "Save",
                                          [save] {
                                              if (save) save->Save();
                                          }),
                    {DebugMethodAttribute(Group::Save{}).CustomName("Save now")});
    // The run's time scales.
    const Group::Time time;
    // The time scale entries take neither wallet nor save, so they work when both are null.
    registry.Method(DebugStaticMethod::Of("Run.Input.DebugTimeControls", "IncreaseGameTimescale",
                                          &Run::Input::DebugTimeControls::IncreaseGameTimescale),
                    {DebugMethodAttribute(time)});
    registry.Method(DebugStaticMethod::Of("Run.Input.DebugTimeControls", "DecreaseGameTimescale",
                                          &Run::Input::DebugTimeControls::DecreaseGameTimescale),
                    {DebugMethodAttribute(time)});
    registry.Method(DebugStaticMethod::Of("Run.Input.DebugTimeControls", "DefaultGameTimescale",
                                          &Run::Input::DebugTimeControls::DefaultGameTimescale),
                    {DebugMethodAttribute(time)});
}

} // namespace Vellgate::Debug
