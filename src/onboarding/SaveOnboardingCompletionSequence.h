#pragma once
// A single-frame step that marks its key completed; as single-frame steps
// act also after a forced finish, a tutorial cut short is recorded too.

#include "onboarding/IOnboardingSaveKey.h"
#include "onboarding/SingleFrameSequence.h"

namespace Vellgate::Onboarding {

class SaveOnboardingCompletionSequence final : public SingleFrameSequence {
public:
    explicit SaveOnboardingCompletionSequence(IOnboardingSaveKey* key) : _key(key) {}
    IOnboardingSaveKey* key() const { return _key; }
    void RunAction() override {
        if (_key) _key->setCompleted(true);
    }

private:
    IOnboardingSaveKey* _key;
};

} // namespace Vellgate::Onboarding
