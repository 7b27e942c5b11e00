#pragma once
// The UI analytics. Until an event analytics SDK exists the events are
// recorded in the order they would be sent: timed events as a start and an
// end, parameters in their order, empty optional parameters left out.

#include "analytics/IUIAnalytics.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class UIAnalytics final : public IUIAnalytics {
public:
    enum class Kind { Event, TimedStart, TimedEnd };
    struct Recorded {
        Kind kind;
        std::string eventId;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    void ScreenShown(const std::string& name, const std::optional<std::string>& startPage) override;
    void ScreenClosed(const std::string& name) override;
    void PopupClosed(const std::string& name, const std::string& causeOfPopUp, const std::string& result) override;

    const std::vector<Recorded>& recorded() const { return _recorded; }
    // "Name(Clone)" → "Name".
    static std::string StripInstanceSuffix(const std::string& name);

    static void Reflect(Engine::TypeBuilder<UIAnalytics>& t);

private:
    std::optional<std::string> _page;
    std::vector<Recorded> _recorded;
};

} // namespace Vellgate::Analytics
