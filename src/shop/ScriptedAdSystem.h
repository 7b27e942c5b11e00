#pragma once
// The ad system until an ad network is wired in: each TryPlayVideo takes
// the next answer queued under "AdSystem.TryPlayVideo" in its script and
// answers at once. A value "true" is a video watched to the end; any other
// value, a failure or a cancellation is a video not shown. With nothing
// queued the video counts as watched (what a healthy device with a filled
// ad slot gives), and a video is always available. Init keeps the start's answers, in order, for tests.

#include "engine/platform/PlatformScript.h"
#include "shop/IAdSystem.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Shop {

class ScriptedAdSystem final : public IAdSystem {
public:
    static constexpr const char* CallName = "AdSystem.TryPlayVideo";

    struct Start {
        std::string userId;
        bool targetedAdsAllowed = false;
        bool isUserAdult = false;
        int userAge = 0;
        bool operator==(const Start&) const = default;
    };

    void Init(const std::string& userId, bool targetedAdsAllowed, bool isUserAdult, int userAge) override {
        _starts.push_back(Start{userId, targetedAdsAllowed, isUserAdult, userAge});
    }
    const std::vector<Start>& starts() const { return _starts; }

    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    bool IsVideoAvailable() const override { return true; }

    Engine::PlatformScript& script() { return _script; }
    // The sources of every request, in order.
    const std::vector<std::string>& requests() const { return _requests; }

    static void Reflect(Engine::TypeBuilder<ScriptedAdSystem>& t);

private:
    Engine::PlatformScript _script;
    std::vector<std::string> _requests;
    std::vector<Start> _starts;
};

} // namespace Vellgate::Shop
