#pragma once
// The crew's data assets' texts (Crew::ICrewTexts) over the text service:
// the current language's text of a key, the key itself when the table
// lacks it, "" for the empty key. The crew sits below the text service, so
// the composition root joins them.

#include "crew/ICrewTexts.h"

#include <memory>

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::App::Root {

class CrewTexts final : public Crew::ICrewTexts {
public:
    explicit CrewTexts(std::shared_ptr<const Localization::IStrings> strings) : _strings(std::move(strings)) {}

    std::string Get(std::string_view key) const override;

private:
    std::shared_ptr<const Localization::IStrings> _strings;
};

} // namespace Vellgate::App::Root
