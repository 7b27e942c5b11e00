#include "ui/presentation/CameraSettingsAnimation.h"

#include "engine/tween/TweenManager.h"

namespace Vellgate::UI::Presentation {

CameraSettingsAnimation::~CameraSettingsAnimation() {
    if (_running) _running->Kill();
}

void CameraSettingsAnimation::Animate(CameraSettings& settings, const CameraSettingsAnimationData& data,
                                      bool startFromCurrent) {
    if (_running) {
        _running->Kill();
        _running.reset();
    }
    const CameraSettings from = startFromCurrent ? settings : data.start;
    const CameraSettings to = data.end;
    settings = from;
    Engine::TweenManager* manager = Engine::TweenManager::active();
    if (!manager || data.duration <= 0.0f) {
        settings = to;
        return;
    }
    auto progress = std::make_shared<float>(0.0f);
    CameraSettings* target = &settings;
    _running = manager->To<float>([progress] { return *progress; },
                                  [progress, target, from, to](float t) {
                                      *progress = t;
                                      target->position = from.position + (to.position - from.position) * t;
                                      target->fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
                                  },
                                  1.0f, data.duration);
}

} // namespace Vellgate::UI::Presentation
