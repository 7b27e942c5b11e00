#pragma once
// The running game's debug menu (development builds): the registry of its
// entries, filled once by the composition root, and the menu's model.
// Open hands the entries to the model and shows it (loading it the first
// time); Close hides it. The entry point that calls Open (a development
// keyboard shortcut) and the drawing pass live with the GUI layer.

#include "debug/menu/DebugPopup.h"
#include "debug/menu/DebugRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Debug {

class DebugMenu {
public:
    static constexpr const char* Title = "Debug";

    DebugRegistry& registry() { return _registry; }
    DebugPopup& popup() { return _popup; }
    bool isOpen() const { return _open; }

    // enabledPaths: the full paths shown, or none for every entry.
    void Open(std::optional<std::vector<std::string>> enabledPaths = std::nullopt);
    void Close();

    // The entry with the label, or null.
    const DebugInfo* Find(const std::string& infoName) const;

private:
    DebugRegistry _registry;
    DebugPopup _popup;
    bool _loaded = false;
    bool _open = false;
};

// The game's own entries, written beside what they change: currencies
// (earned through the wallet, the save written at once so a payout is
// made exactly once and survives a restart), the save, the run's time.
void RegisterGameDebugEntries(DebugRegistry& registry, std::shared_ptr<Economy::Wallet> wallet,
                              std::shared_ptr<Persistence::Save::ISaveGame> save);

} // namespace Vellgate::Debug
