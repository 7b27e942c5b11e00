#pragma once
// The in-run screen of the normal run. Least form without graphics: the
// tutorial text and hint it shows are kept as its own record, the HUD
// issue gives it its widgets.
//
// Fails: ShowTutorialHint with a hint other than Text or Arrow throws
// ArgumentOutOfRangeError("hint").

#include "ui/run/IngameScreenBase.h"

#include <string>
#include <vector>

namespace Vellgate::UI::Run {

enum class TutorialHint { Text = 0, Arrow = 1 };

class IngameScreen : public IngameScreenBase {
public:
    struct ShownText {
        float duration;
        std::string text;
    };

    virtual void ShowTutorialText(float duration, std::string text) {
        _shownTexts.push_back({duration, std::move(text)});
    }
    void ShowTutorialHint(TutorialHint hint, float hintDuration, float arrowRotation, std::string hintText);

    const std::vector<ShownText>& shownTexts() const { return _shownTexts; }

private:
    std::vector<ShownText> _shownTexts;
};

} // namespace Vellgate::UI::Run
