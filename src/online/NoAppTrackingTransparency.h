#pragma once
// Platforms without a tracking-consent prompt (this build): a request
// completes at once and the status stays "NOT_DETERMINED".

#include "online/IAppTrackingTransparency.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class NoAppTrackingTransparency final : public IAppTrackingTransparency {
public:
    bool hasPrompt() const override { return false; }
    void RequestAuthorization(std::function<void()> onCompleted) override {
        if (onCompleted) onCompleted();
    }
    std::string status() const override { return "NOT_DETERMINED"; }

    static void Reflect(Engine::TypeBuilder<NoAppTrackingTransparency>& t);
};

} // namespace Vellgate::Online
