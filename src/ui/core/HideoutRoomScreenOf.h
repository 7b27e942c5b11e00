#pragma once
// The screen of one hideout room, TRoom (a HideoutRoom found through the
// view services when the screen loads). Its room members read the room:
// names are the texts of the room's name keys, levels, whether it can be
// upgraded, and whether that is news (upgradeable and not yet seen as
// such). Each showing runs the room screen's own step (background model
// and camera), tells the room it was seen and slides the back bar in; the
// hide slides it out. Concrete rooms add OnLoaded, OnShowing and OnHiding
// and say when their onboarding is complete.
//
// The upgrade button toggles the popup registry's room-upgrade popup with
// this room. The effect states are set on, or fired once by, the room's
// effects state machine.

#include "hideout/HideoutRoom.h"
#include "localization/IStrings.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/RoomUpgradePopup.h"

#include <memory>
#include <string>

namespace Vellgate::UI::Core {

template <class TRoom>
class HideoutRoomScreenOf : public HideoutRoomScreen {
public:
    TRoom* room() const { return _room.get(); }
    void setRoom(std::shared_ptr<TRoom> value) { _room = std::move(value); }

    std::string hideOutRoomName() const override { return Text(_room ? _room->displayNameKey() : std::string()); }
    std::string hideOutRoomNameShort() const override {
        return Text(_room ? _room->displayNameKeyShort() : std::string());
    }
    int roomCurrentLevel() const override { return _room ? _room->currentLevel() : 0; }
    int roomMaxLevel() const override { return _room ? _room->maxLevel() : 0; }
    bool roomUpgradeable() const override { return _room && _room->canRoomBeUpgraded(); }
    bool roomNewlyUpgradeable() const override { return roomUpgradeable() && !_room->seenAsUpgradable(); }
    bool roomUpgradeTutorialSeen() const override { return _room && _room->hasSeenRoomUpgradeTutorial(); }
    void OnHideoutRoomUpgradeClicked() override {
        system().popups().template Get<Menu::RoomUpgradePopup>("roomUpgradePopup").ToggleShow({_room.get()});
    }
    App::Audio::IAudioInstance* roomAmbience() const override { return _room ? _room->roomAmbience() : nullptr; }

    void ChangeEffectsState(const Hideout::RoomEffectsStateKey* key) {
        if (_room) _room->effectsStateMachine().SetState(key);
    }
    void PlayEffectsState(const Hideout::RoomEffectsStateKey* key) {
        if (_room) _room->effectsStateMachine().TriggerOnce(key);
    }

protected:
    virtual void OnLoaded() {}
    virtual void OnShowing() {}
    virtual void OnHiding() {}

    void Loaded() override {
        HideoutRoomScreen::Loaded();
        if (!_room) _room = ViewServices::Get<TRoom>();
        OnLoaded();
    }
    void Showing() override {
        HideoutRoomScreen::Showing();
        if (_room) _room->RoomWasSeen();
        system().ShowBackBar(true, false);
        OnShowing();
    }
    void Hiding() override {
        HideoutRoomScreen::Hiding();
        system().ShowBackBar(false, false);
        OnHiding();
    }

private:
    static std::string Text(const std::string& key) {
        return key.empty() ? std::string() : strings().Get(key).value_or(std::string());
    }

    std::shared_ptr<TRoom> _room;
};

} // namespace Vellgate::UI::Core
