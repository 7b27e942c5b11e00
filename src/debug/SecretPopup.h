#pragma once
// The hidden diagnostics popup (the popup registry's secretPopup), opened
// without payload by three taps on the settings list's footer title: facts
// about the build, the device and the player in three tabs, "Game" (10
// rows), "Device" (21) and "User" (8), one cell per row, and a copy button
// that puts every row of the three tabs on the clipboard, one line per
// title and value ("title: value\n"), game rows first, tabs never opened
// included (48 lines).
//
// Loaded builds the rows and the tab buttons once and shows the game tab;
// later openings keep the rows and the tab last shown and only refresh the
// values. A row's value is evaluated at every display and copy, never
// kept. After a copy the button is not interactable for CopyCooldown
// seconds and reads "SecretPopupCopyButtonAcknowledge"; each opening makes
// it interactable again at once with "SecretPopupCopyButtonLabel".
//
// Read-only: it changes no game state. It shows the analytics user id as
// saved (a hash, never a salt or a token), and "Debug" reads "No".

#include "debug/SecretCells.h"
#include "engine/base/DateTime.h"
#include "engine/base/Rect.h"
#include "engine/base/Subscription.h"
#include "engine/base/TimeSpan.h"
#include "ui/core/Popup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class CoinParameters;
class KeyParameters;
} // namespace Vellgate::Economy

namespace Vellgate::UI::Core {
class VerticalLayout;
}

namespace Vellgate::UI::Presentation {
class TabButton;
}

namespace Vellgate::Core::Timing {
class Timer;
}

namespace Vellgate::Debug {

class SecretPopup : public UI::Core::Popup {
public:
    static constexpr int ClicksToShow = 3;
    static constexpr float CopyCooldown = 5.0f;

    SecretPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SecretPopup(const SecretPopup& other);
    ~SecretPopup() override;

    UI::Presentation::TabButton* _tabButtonTemplate = nullptr;
    SecretSingleCell* _singleCellTemplate = nullptr;
    SecretDoubleCell* _doubleCellTemplate = nullptr;
    UI::Core::VerticalLayout* _scrollListContent = nullptr;
    Engine::Transform* _tabList = nullptr;
    Engine::Button* _copyButton = nullptr;
    Engine::Label* _copyButtonLabel = nullptr;
    Engine::Button* _closeButton = nullptr;
    Economy::CoinParameters* _coinParameters = nullptr;
    Economy::KeyParameters* _keyParameters = nullptr;

    using PayloadList = std::vector<std::shared_ptr<const SecretCellBase::Payload>>;

    void CopyButtonClicked();
    void CloseClicked();

    const std::vector<UI::Presentation::TabButton*>& tabButtons() const { return _tabButtons; }
    const std::vector<SecretCellBase*>& currentCells() const { return _currentCells; }
    const PayloadList& gamePayloads() const { return _gamePayloads; }
    const PayloadList& devicePayloads() const { return _devicePayloads; }
    const PayloadList& userPayloads() const { return _userPayloads; }
    // The clipboard's text of every row, evaluated now.
    std::string CopyText() const;

    // The value texts, shared with the tests.
    static std::string VersionText(const std::string& version, const std::optional<std::string>& buildNumber);
    static std::string OsVersionText(const std::optional<std::string>& settingsVersion,
                                     const std::optional<std::string>& set);
    static std::string InstallerText(const std::string& installMode, const std::string& installerName);
    // none: no preferences ("N/A"); a stored result "True"/"False"; else "".
    static std::string BenchmarkText(const std::optional<std::optional<bool>>& result);
    static std::string UptimeText(Engine::TimeSpan uptime);
    static std::string DateText(Engine::DateTime date);
    static std::string SortableText(Engine::DateTime date);
    static std::string RectText(const Engine::Rect& rect);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SecretPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    struct Services;

    void LoadGameCells();
    void LoadDeviceCells();
    void LoadUserCells();
    void LoadGroupTabs();
    void GenerateGroupTab(const std::string& title, const PayloadList& items);
    void ShowCells(const PayloadList& items);
    SecretCellBase* InstantiateCell(const std::shared_ptr<const SecretCellBase::Payload>& payload);
    void SetCopyButton(bool interactable, const char* key);
    void AlignList();

    std::shared_ptr<Services> _services;
    PayloadList _gamePayloads;
    PayloadList _devicePayloads;
    PayloadList _userPayloads;
    std::vector<UI::Presentation::TabButton*> _tabButtons;
    std::vector<SecretCellBase*> _currentCells;
    std::vector<Engine::Subscription> _tabClicks;
    Engine::Subscription _copyClicked;
    Engine::Subscription _closeClicked;
    std::shared_ptr<Core::Timing::Timer> _copyReset;
};

} // namespace Vellgate::Debug
