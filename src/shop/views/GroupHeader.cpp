/*
 * Fills a shop group's header and passes the end of its countdown on as the header's own event.
 * Each designer reference is optional and is skipped when null.
 */
#include "shop/views/GroupHeader.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"

namespace Vellgate::Shop::Views {

// The event and the countdown subscription are left out, so a copy starts without listeners and
// subscribes only at its own SetText.
GroupHeader::GroupHeader(const GroupHeader& other)
    : Engine::Behaviour(other), _title(other._title), _subTitle(other._subTitle), _clock(other._clock),
      _countdown(other._countdown), _spacer(other._spacer), _subTitleLayout(other._subTitleLayout) {}

void GroupHeader::SetText(const std::string& title, const std::string& subTitle,
                          const std::function<Engine::DateTime()>& getEndTime) {
    if (_title) _title->setText(title);
    if (_subTitle) {
        _subTitle->sceneObject()->SetActive(!subTitle.empty());
        _subTitle->setText(subTitle);
    }
    if (_countdown) {
        // The old subscription is dropped first, so a header reused without an end time no longer
        // raises expired.
        _countdownFinished = {};
        if (getEndTime) {
            _countdown->setEnd(getEndTime());
            _countdownFinished = _countdown->finished().Subscribe([this](UI::Core::Countdown&) { _expired.Publish(); });
        }
    }
    if (_clock) _clock->SetActive(static_cast<bool>(getEndTime));
    if (_spacer) _spacer->SetActive(!subTitle.empty());
    // Alignment comes last, once the texts and the visible parts are settled.
    if (_subTitleLayout) _subTitleLayout->Align();
}

// The copied pointers still refer to the template's parts until they are mapped here. A new
// designer field has to be added to the copy constructor, this method and Reflect.
void GroupHeader::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _title = map.Map(_title);
    _subTitle = map.Map(_subTitle);
    _clock = map.Map(_clock);
    _countdown = map.Map(_countdown);
    _spacer = map.Map(_spacer);
    _subTitleLayout = map.Map(_subTitleLayout);
}

void GroupHeader::Reflect(Engine::TypeBuilder<GroupHeader>& t) {
    t.Name("GroupHeader")
        .Base<Engine::Behaviour>()
        .Field("_title", &GroupHeader::_title)
        .Field("_subTitle", &GroupHeader::_subTitle)
        .Field("_clock", &GroupHeader::_clock)
        .Field("_countdown", &GroupHeader::_countdown)
        .Field("_spacer", &GroupHeader::_spacer)
        .Field("_subTitleLayout", &GroupHeader::_subTitleLayout);
}

} // namespace Vellgate::Shop::Views
