#pragma once
// The tracking-consent prompt of a platform that has one, over the
// engine's prompt: the answer arrives when the prompt completes.

#include "online/IAppTrackingTransparency.h"

#include <memory>

namespace Engine {
class TrackingConsentPrompt;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {

class PromptAppTrackingTransparency final : public IAppTrackingTransparency {
public:
    explicit PromptAppTrackingTransparency(std::shared_ptr<Engine::TrackingConsentPrompt> prompt);

    bool hasPrompt() const override { return true; }
    void RequestAuthorization(std::function<void()> onCompleted) override;
    std::string status() const override;

    static void Reflect(Engine::TypeBuilder<PromptAppTrackingTransparency>& t);

private:
    std::shared_ptr<Engine::TrackingConsentPrompt> _prompt;
};

} // namespace Vellgate::Online
