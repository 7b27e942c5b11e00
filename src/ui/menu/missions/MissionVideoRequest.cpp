/*
 * Matches each video answer to the Play that asked for it by a request number in a shared state.
 * Play and Cancel both raise the number, so an older callback no longer fits. The callback holds
 * the state weakly and so notices when the request object is gone.
 */
#include "ui/menu/missions/MissionVideoRequest.h"

#include "core/logging/Log.h"
#include "engine/scene/Behaviour.h"
#include "shop/IAdSystem.h"

namespace Vellgate::UI::Menu::Missions {

namespace {

std::function<Shop::IAdSystem*()>& VideoRequestAdSystem() {
    static std::function<Shop::IAdSystem*()> provider;
    return provider;
}

const std::shared_ptr<::Vellgate::Core::Logging::Log>& RequestLog() {
    static const auto log = ::Vellgate::Core::Logging::Log::Create("MissionVideoRequest");
    return log;
}

} // namespace

void MissionVideoRequest::InitializeType(std::function<Shop::IAdSystem*()> adSystem) {
    VideoRequestAdSystem() = std::move(adSystem);
}

void MissionVideoRequest::ResetTypeForTests() { VideoRequestAdSystem() = {}; }

void MissionVideoRequest::Cancel() {
    ++_state->request;
    _state->pending = false;
}

void MissionVideoRequest::Play(const std::string& placement, Engine::Handle<Engine::Behaviour> owner,
                               std::function<void()> onWatched) {
    Shop::IAdSystem* ads = VideoRequestAdSystem() ? VideoRequestAdSystem()() : nullptr;
    if (!ads) {
        RequestLog()->Error("No ad system for " + placement);
        return;
    }
    // If the first Play gets 1 and a second gets 2, an answer carrying 1 is dropped although
    // pending is true.
    const unsigned request = ++_state->request;
    _state->pending = true;
    std::weak_ptr<State> state = _state;
    ads->TryPlayVideo(placement, [state, request, owner, placement, onWatched = std::move(onWatched)](bool watched) {
        const std::shared_ptr<State> s = state.lock();
        if (!s || !owner || s->request != request || !s->pending) {
            RequestLog()->Warning("Dropped a late or repeated video answer for " + placement);
            return;
        }
        // Cleared before onWatched runs, so that a Play started inside it keeps its own pending
        // flag.
        s->pending = false;
        if (watched && onWatched) onWatched();
    });
}

} // namespace Vellgate::UI::Menu::Missions
