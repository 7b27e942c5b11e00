#pragma once
// An event's designer data asset: its id, its look and its texts (see
// IEventData), plus the icon its highscore is shown with. Bonus and
// challenge events use assets derived from it. The text keys are
// StringIDKeys in content ({"_key": "..."}); the key properties return
// their text. The colours reference ColorAsset files; the gradient layout
// is stored by name ("Horizontal" ... "GeneratedVertical").
//
// Content form (fields in this order): "_id", "_eventIcon",
// "_highscoreIcon", "_title", "_description", "_startedReminder",
// "_headerImage", "_cardImage", "_topGradientColor",
// "_bottomGradientColor", "_headerGradientType", "_highlightColor".

#include "liveops/events/IEventData.h"
#include "localization/StringIDKey.h"
#include "ui/core/Gradient3Type.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class EventData : public virtual IEventData {
public:
    const std::string& id() const override { return _id; }
    const std::string& titleKey() const override { return _title.key(); }
    const std::string& descriptionKey() const override { return _description.key(); }
    const std::string& startedReminderKey() const override { return _startedReminder.key(); }
    const std::string& eventIcon() const override { return _eventIcon; }
    const std::string& highscoreIcon() const { return _highscoreIcon; }
    const std::string& headerImage() const override { return _headerImage; }
    const std::string& cardImage() const override { return _cardImage; }
    UI::Core::ColorAsset* topGradientColor() const override { return _topGradientColor; }
    UI::Core::ColorAsset* bottomGradientColor() const override { return _bottomGradientColor; }
    UI::Core::Gradient3Type headerGradientType() const override { return _headerGradientType; }
    UI::Core::ColorAsset* highlightColor() const override { return _highlightColor; }

    static void Reflect(Engine::TypeBuilder<EventData>& t);

    std::string _id;
    std::string _eventIcon;
    std::string _highscoreIcon;
    Localization::StringIDKey _title;
    Localization::StringIDKey _description;
    Localization::StringIDKey _startedReminder;
    std::string _headerImage;
    std::string _cardImage;
    UI::Core::ColorAsset* _topGradientColor = nullptr;
    UI::Core::ColorAsset* _bottomGradientColor = nullptr;
    UI::Core::Gradient3Type _headerGradientType = UI::Core::Gradient3Type::Horizontal;
    UI::Core::ColorAsset* _highlightColor = nullptr;
};

} // namespace Vellgate::LiveOps::Events
