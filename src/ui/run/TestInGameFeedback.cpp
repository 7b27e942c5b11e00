/*
 * Fills an icon and a text from the current payload each time the feedback is shown. Showing lets
 * the base class go first and then reads payload(). Both widgets are optional, and OnCloned points
 * them at the clone's own objects.
 */
#include "ui/run/TestInGameFeedback.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Run {

TestInGameFeedback::TestInGameFeedback(const TestInGameFeedback& other)
    : Core::InGameFeedbackOf<TestIngameFeedbackPayload>(other), _feedbackIcon(other._feedbackIcon),
      _feedbackText(other._feedbackText) {}

void TestInGameFeedback::Showing() {
    Core::InGameFeedbackOf<TestIngameFeedbackPayload>::Showing();
    const TestIngameFeedbackPayload& shown = payload();
    if (_feedbackIcon) {
        // Sets the state in both directions, so an icon hidden by a payload without a sprite
        // returns with the next one that has a sprite.
        _feedbackIcon->sceneObject()->SetActive(!shown.feedbackSprite.empty());
        if (!shown.feedbackSprite.empty()) _feedbackIcon->setSprite(shown.feedbackSprite);
    }
    if (_feedbackText) _feedbackText->setText(shown.feedbackText);
}

void TestInGameFeedback::OnCloned(const Engine::CloneMap& map) {
    Core::InGameFeedbackOf<TestIngameFeedbackPayload>::OnCloned(map);
    _feedbackIcon = map.Map(_feedbackIcon);
    _feedbackText = map.Map(_feedbackText);
}

void TestInGameFeedback::Reflect(Engine::TypeBuilder<TestInGameFeedback>& t) {
    // Names InGameFeedbackBase as the reflected base, not the template instance the class directly
    // derives from.
    t.Name("TestInGameFeedback")
        .Base<Core::InGameFeedbackBase>()
        .Field("_feedbackIcon", &TestInGameFeedback::_feedbackIcon)
        .Field("_feedbackText", &TestInGameFeedback::_feedbackText);
}

} // namespace Vellgate::UI::Run
