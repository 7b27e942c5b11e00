#pragma once
// Sequences played through the real UI system's onboarding queue, in the
// onboarding view of the widget fixture, with a key kept in memory.

#include "../ui/presentation/OnboardingWidgetsFixture.h"
#include "core/app/RoutineUtil.h"
#include "onboarding/AbstractSequence.h"
#include "onboarding/IOnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "ui/core/OnboardingHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Onboarding::Testing {

class MemoryKey : public IOnboardingSaveKey {
public:
    bool completed() const override { return _completed; }
    void setCompleted(bool value) override {
        if (value && !_completed) ++completions;
        _completed = value;
    }
    int completions = 0;

private:
    bool _completed = false;
};

class OnboardingFixture : public UI::Presentation::Testing::OnboardingWidgetsFixture {
protected:
    ~OnboardingFixture() override { Core::App::RoutineUtil::ResetForTests(); }

    using Steps = std::vector<std::shared_ptr<AbstractSequence>>;
    using State = UI::Core::OnboardingHandle::PlaybackState;

    std::shared_ptr<UI::Core::OnboardingHandle> Queue(Steps steps) {
        auto sequence = std::make_shared<OnboardingSequence>(std::move(steps));
        return ui->QueueOnboardingSequence(sequence);
    }
    // Runs frames until the handle is done (at most limit); the frames run.
    int RunUntilDone(const std::shared_ptr<UI::Core::OnboardingHandle>& handle, int limit = 2000) {
        int frames = 0;
        while (handle->state() != State::Done && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    float TapAlpha() const { return references->tapToContinueLabel()->color().a; }

    std::vector<std::string> trace;
};

} // namespace Vellgate::Onboarding::Testing
