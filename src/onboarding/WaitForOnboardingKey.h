#pragma once
// Waits until its key is completed (re-read once a frame); a timeout above
// 0 ends it too. Finished early, it completes the key.

#include "onboarding/IOnboardingSaveKey.h"
#include "onboarding/WaitSequence.h"

namespace Vellgate::Onboarding {

class WaitForOnboardingKey final : public WaitSequence {
public:
    explicit WaitForOnboardingKey(IOnboardingSaveKey* key, float timeout = 0.0f)
        : WaitSequence(timeout, false), _key(key) {}
    bool ShouldWait() override { return _shouldWait && _key && !_key->completed(); }
    void SetToEnd() override {
        if (_key) _key->setCompleted(true);
    }

private:
    IOnboardingSaveKey* _key;
};

} // namespace Vellgate::Onboarding
