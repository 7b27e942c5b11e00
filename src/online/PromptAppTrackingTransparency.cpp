/*
 * Adapts the engine's tracking-consent prompt to IAppTrackingTransparency: the request and the
 * status both go to the one shared prompt.
 */
#include "online/PromptAppTrackingTransparency.h"

#include "engine/base/Errors.h"
#include "engine/platform/TrackingConsentPrompt.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

PromptAppTrackingTransparency::PromptAppTrackingTransparency(std::shared_ptr<Engine::TrackingConsentPrompt> prompt)
    : _prompt(std::move(prompt)) {
    // Checked once here, because the other methods dereference the prompt without a test.
    if (!_prompt) throw Engine::ArgumentNullError("prompt");
}

void PromptAppTrackingTransparency::RequestAuthorization(std::function<void()> onCompleted) {
    // The text the prompt passes is dropped; an empty onCompleted is allowed and skipped.
    _prompt->RequestAuthorization([onCompleted = std::move(onCompleted)](const std::string&) {
        if (onCompleted) onCompleted();
    });
}

std::string PromptAppTrackingTransparency::status() const { return _prompt->status(); }

void PromptAppTrackingTransparency::Reflect(Engine::TypeBuilder<PromptAppTrackingTransparency>& t) {
    t.Name("PromptAppTrackingTransparency").Implements<IAppTrackingTransparency>();
}

} // namespace Vellgate::Online
