#pragma once
// The running game's debug menu (development builds): the registry of its
// entries, filled once by the composition root, and the menu's model.
// Open hands the entries to the model and shows it (loading it the first
// time); Close hides it; Toggle is the development shortcut's (the
// composition root registers it). DrawOn draws it on the debug GUI.

#include "debug/menu/DebugInputVisualizerPopup.h"
#include "debug/menu/DebugLoadingStatsPopup.h"
#include "debug/menu/DebugLogSettingsPopup.h"
#include "debug/menu/DebugMenuWindow.h"
#include "debug/menu/DebugOnlineSettingsPopup.h"
#include "debug/menu/DebugPopup.h"
#include "debug/menu/DebugRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Gui;
}
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Run::Level {
class GameData;
}

namespace Vellgate::Debug {

// What the sub-popups read, each fetched when first used.
struct DebugSubPopupServices {
    std::function<DebugOnlineSettingsPopup::Settings*()> onlineSettings;
    std::function<Persistence::Save::ISaveGame*()> save;
    std::function<Run::Input::InputLogger*()> inputLogger;
    std::function<const Run::Level::GameData*()> gameData;
    std::function<Engine::Vector2()> screenSize;
    std::function<std::string()> formattedLoadingLog;
    std::function<Core::App::IDeviceUtility*()> deviceUtility;
};

enum class DebugSubPopup {
    None,
    OnlineSettings,
    LogSettings,
    InputVisualizer,
    LoadingStats,
    LevelGenerationData,
    BonusEffects,
    SaveGame
};

class DebugMenu {
public:
    static constexpr const char* Title = "Debug";

    DebugRegistry& registry() { return _registry; }
    DebugPopup& popup() { return _popup; }
    bool isOpen() const { return _open; }

    // enabledPaths: the full paths shown, or none for every entry.
    void Open(std::optional<std::vector<std::string>> enabledPaths = std::nullopt);
    void Close();
    // The development shortcut: opens a closed menu, closes an open one
    // with its sub-popup.
    void Toggle();

    // The entry with the label, or null.
    const DebugInfo* Find(const std::string& infoName) const;

    // The sub-popups, made on first opening from the services; opening one
    // hides the one open and runs the new one's showing steps. The menu's
    // "Debug popups" entries open them.
    void InstallSubPopups(DebugSubPopupServices services);
    void OpenSubPopup(DebugSubPopup popup);
    void CloseSubPopup();
    DebugSubPopup openSubPopup() const { return _openSubPopup; }
    // Draws the menu on the GUI from now on (replacing an earlier GUI).
    void DrawOn(Engine::Gui& gui) { _window = std::make_unique<DebugMenuWindow>(*this, gui); }
    DebugMenuWindow* window() const { return _window.get(); }
    // The label of the entry that opens the sub-popup ("" for None).
    static const char* SubPopupTitle(DebugSubPopup popup);
    DebugOnlineSettingsPopup* onlineSettingsPopup() const { return _onlineSettings.get(); }
    DebugLogSettingsPopup* logSettingsPopup() const { return _logSettings.get(); }
    DebugInputVisualizerPopup* inputVisualizerPopup() const { return _inputVisualizer.get(); }
    DebugLoadingStatsPopup* loadingStatsPopup() const { return _loadingStats.get(); }

private:
    DebugSubPopupServices _services;
    DebugSubPopup _openSubPopup = DebugSubPopup::None;
    std::unique_ptr<DebugOnlineSettingsPopup> _onlineSettings;
    std::unique_ptr<DebugLogSettingsPopup> _logSettings;
    std::unique_ptr<DebugInputVisualizerPopup> _inputVisualizer;
    std::unique_ptr<DebugLoadingStatsPopup> _loadingStats;

    DebugRegistry _registry;
    DebugPopup _popup;
    bool _loaded = false;
    bool _open = false;
    // Last: it draws the members above.
    std::unique_ptr<DebugMenuWindow> _window;
};

// The game's own entries, written beside what they change: currencies
// (earned through the wallet, the save written at once so a payout is
// made exactly once and survives a restart), the save, the run's time.
void RegisterGameDebugEntries(DebugRegistry& registry, std::shared_ptr<Economy::Wallet> wallet,
                              std::shared_ptr<Persistence::Save::ISaveGame> save);
// The entries that open the sub-popups of a menu.
void RegisterSubPopupEntries(DebugMenu& menu);

} // namespace Vellgate::Debug
