#pragma once
// How an event is called and how it looks, as designers set it in its data
// asset: its id, the text keys of its title, description and started
// reminder, its icon, header and card pictures (sprites by asset path), the
// two colours of its header gradient, how that gradient is laid, and its
// highlight colour. A data asset never holds a schedule: when an event runs
// comes only from its remote settings.
//
// The colours and the gradient's layout are the UI toolkit's own types,
// only declared here (see EventLookTypes).

#include "liveops/events/EventLookTypes.h"

#include <string>

namespace Vellgate::LiveOps::Events {

class IEventData {
public:
    virtual ~IEventData() = default;

    virtual const std::string& id() const = 0;
    virtual const std::string& titleKey() const = 0;
    virtual const std::string& descriptionKey() const = 0;
    virtual const std::string& startedReminderKey() const = 0;
    virtual const std::string& eventIcon() const = 0;
    virtual const std::string& headerImage() const = 0;
    virtual const std::string& cardImage() const = 0;
    virtual UI::Core::ColorAsset* topGradientColor() const = 0;
    virtual UI::Core::ColorAsset* bottomGradientColor() const = 0;
    virtual UI::Core::Gradient3Type headerGradientType() const = 0;
    virtual UI::Core::ColorAsset* highlightColor() const = 0;

protected:
    IEventData() = default;
    IEventData(const IEventData&) = default;
    IEventData& operator=(const IEventData&) = default;
};

} // namespace Vellgate::LiveOps::Events
