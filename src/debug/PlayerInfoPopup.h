#pragma once
// The player profile (the popup registry's playerInfoPopup), opened by the
// status bar's profile button on its statistics page: the pages of a tab
// page collection (designer data, statistics at index 0; the settings
// page holds the full settings list). Loaded hands the collection the
// strings, the UI system and this popup. Each showing starts with no page
// seen and makes the payload's page active; hiding reports the seen pages
// to IPlayerInfoAnalytics::LogTabsVisited (by the pages' object names, in
// the collection's order); the hidden popup is left on page 0.

#include "engine/base/Subscription.h"
#include "ui/core/PopupOf.h"
#include "ui/menu/PlayerInfoPopupPayload.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class TabPageCollection;
}

namespace Vellgate::Debug {

class PlayerInfoPopup : public UI::Core::PopupOf<UI::Menu::PlayerInfoPopupPayload> {
public:
    static constexpr int StatsTab = UI::Menu::PlayerInfoPopupPayload::StatsTab;

    PlayerInfoPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayerInfoPopup(const PlayerInfoPopup& other)
        : UI::Core::PopupOf<UI::Menu::PlayerInfoPopupPayload>(other), _tabPageCollection(other._tabPageCollection),
          _closeButton(other._closeButton) {}

    UI::Core::TabPageCollection* _tabPageCollection = nullptr;
    Engine::Button* _closeButton = nullptr;

    void CloseClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayerInfoPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hiding() override;
    void Hid() override;

private:
    void ActivatePage(int index);

    Engine::Subscription _closePressed;
};

} // namespace Vellgate::Debug
