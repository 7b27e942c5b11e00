#pragma once
// A rewarded video asked for by one mission view (the refresh footer, the
// ad cooldown card). Each Play is a new request; the ad system's answer is
// taken once, for the latest request only, and only while the view that
// asked still exists (its generation-checked handle): a late answer (the
// card was rebuilt, another request followed) or a repeated one is dropped
// with a log (tag "MissionVideoRequest"). onWatched runs only for a watched
// video; a failed or cancelled one changes nothing. The ad system answers
// on the main thread (IAdSystem).
//
// The ad system comes from the provider that the composition root hands
// to InitializeType; without one, Play logs and does nothing.

#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Behaviour;
}
namespace Vellgate::Shop {
class IAdSystem;
}

namespace Vellgate::UI::Menu::Missions {

class MissionVideoRequest {
public:
    void Play(const std::string& placement, Engine::Handle<Engine::Behaviour> owner, std::function<void()> onWatched);
    // Forgets the request in flight: its answer is dropped.
    void Cancel();
    bool pending() const { return _state && _state->pending; }

    static void InitializeType(std::function<Shop::IAdSystem*()> adSystem);
    static void ResetTypeForTests();

private:
    struct State {
        unsigned request = 0;
        bool pending = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Vellgate::UI::Menu::Missions
