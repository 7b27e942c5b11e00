#pragma once
// The list of the powerups whose infinite window is open (the popup
// registry's "infinitePowerupPopup"), each cell with the time left, sorted
// by time left (ascending; equal times keep the service's order), and a
// play button.
//
// Layout: the popup is 258 + 72 x the number of open windows high; the
// cell of the window at index i sits at (0, 166 + 72 i); a cell whose
// powerup has no open window is hidden. A timer shows hours and minutes
// (seconds under a minute); its watch icon sits at minus _watchMaxOffset
// above 3600 s left, else at minus _watchMinOffset.
//
// Every frame while shown the open cells read their time again; a cell
// whose window ended is hidden that frame and the list is laid out anew,
// which closes the popup when no window is left. Play closes the popup,
// and outside a run asks the main screen to start one (energy spent, or
// the energy offer).

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/Popup.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Interactables {
class IInfinitePowerupService;
}
namespace Vellgate::Run {
class IGameController;
}

namespace Vellgate::UI::Menu {
class EnergyPlayButtonController;
}

namespace Vellgate::UI::Menu::Workshop {

class InfinitePowerupCell : public Engine::Behaviour {
public:
    static constexpr float LongWindowSeconds = 3600.0f;

    InfinitePowerupCell() = default;
    InfinitePowerupCell(const InfinitePowerupCell& other)
        : Engine::Behaviour(other), _powerupName(other._powerupName), _timerLabel(other._timerLabel),
          _watchIcon(other._watchIcon), _watchMaxOffset(other._watchMaxOffset), _watchMinOffset(other._watchMinOffset) {
    }

    // Designer data.
    std::string _powerupName;
    Engine::Label* _timerLabel = nullptr;
    Engine::RectTransform* _watchIcon = nullptr;
    float _watchMaxOffset = 0.0f;
    float _watchMinOffset = 0.0f;

    // The name as the service stores it (lower case), made once.
    const std::string& powerUpName() const;
    // The label is written again only when the whole second changes, so a
    // steady frame allocates nothing.
    void SetTimer(float timeLeftSeconds);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InfinitePowerupCell>& t);

private:
    mutable std::string _lowerCaseName;
    long long _shownSecond = -1;
};

class InfinitePowerupPopup : public Core::Popup {
public:
    static constexpr float BaseHeight = 258.0f;
    static constexpr float RowHeight = 72.0f;
    static constexpr float FirstRowY = 166.0f;

    InfinitePowerupPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    InfinitePowerupPopup(const InfinitePowerupPopup& other)
        : Core::Popup(other), _energyButton(other._energyButton), _playButton(other._playButton),
          _powerupCells(other._powerupCells) {}

    // Designer data.
    EnergyPlayButtonController* _energyButton = nullptr;
    Engine::Button* _playButton = nullptr;
    std::vector<InfinitePowerupCell*> _powerupCells;

    void UpdatePowerupList();
    // The per-frame refresh while shown.
    void RefreshTimers();
    // Wired to the play button.
    void PlayButtonClicked();

    static void InitializeType(Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups,
                               Engine::Provider<::Vellgate::Run::IGameController> gameController);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InfinitePowerupPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Update() override;

private:
    Engine::Subscription _playClicked;
};

} // namespace Vellgate::UI::Menu::Workshop
