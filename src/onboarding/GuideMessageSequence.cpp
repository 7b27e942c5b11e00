/*
 * Stores the message data shared by guide steps and leaves the choice of guide to the base.
 */
#include "onboarding/GuideMessageSequence.h"

namespace Vellgate::Onboarding {

// The object list holds plain pointers, so the step does not own the objects.
GuideMessageSequence::GuideMessageSequence(Which which, UI::Presentation::CharacterGuide* customGuide,
                                           bool runInParallel, std::string message, std::string title,
                                           float sequenceDelay, std::vector<Engine::SceneObject*> objects)
    : GuideSequenceBase(which, customGuide, runInParallel), _message(std::move(message)), _title(std::move(title)),
      _sequenceDelay(sequenceDelay), _objects(std::move(objects)) {}

} // namespace Vellgate::Onboarding
