#pragma once
// The header over one group of the shop: a title, an optional subtitle
// (shown only when not empty, with its spacer) and, when the group ends at
// a time, the clock and a countdown to it; expired is raised when that
// countdown finishes.

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
} // namespace Vellgate::UI::Core

namespace Vellgate::Shop::Views {

class GroupHeader : public Engine::Behaviour {
public:
    GroupHeader() = default;
    // A copy (an instantiated template) takes the designer data only.
    GroupHeader(const GroupHeader& other);

    // Designer data.
    Engine::Label* _title = nullptr;
    Engine::Label* _subTitle = nullptr;
    Engine::SceneObject* _clock = nullptr;
    UI::Core::Countdown* _countdown = nullptr;
    Engine::SceneObject* _spacer = nullptr;
    UI::Core::BaseLayout* _subTitleLayout = nullptr;

    void SetText(const std::string& title, const std::string& subTitle,
                 const std::function<Engine::DateTime()>& getEndTime = {});
    Engine::EventView<> expired() { return _expired.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<GroupHeader>& t);

private:
    Engine::Event<> _expired;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::Shop::Views
