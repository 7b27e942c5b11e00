#pragma once
// Identifies one set of online settings (test builds pick one in a popup
// and the device record remembers it). Immutable: built through its
// constructor, also when read from the save.

#include "engine/base/DateTime.h"

#include <string>
#include <utility>

namespace Vellgate::Online {

class OnlineSettingsSetInfo {
public:
    OnlineSettingsSetInfo() = default;
    OnlineSettingsSetInfo(std::string id, std::string name, std::string description, Engine::DateTime date)
        : _id(std::move(id)), _name(std::move(name)), _description(std::move(description)), _date(date) {}

    const std::string& id() const { return _id; }
    const std::string& name() const { return _name; }
    const std::string& description() const { return _description; }
    Engine::DateTime date() const { return _date; }

    friend bool operator==(const OnlineSettingsSetInfo&, const OnlineSettingsSetInfo&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("OnlineSettingsSetInfo")
            .template Constructor<std::string, std::string, std::string, Engine::DateTime>(
                {"id", "name", "description", "date"})
            .Property("id", &OnlineSettingsSetInfo::id)
            .Property("name", &OnlineSettingsSetInfo::name)
            .Property("description", &OnlineSettingsSetInfo::description)
            .Property("date", &OnlineSettingsSetInfo::date);
    }

private:
    std::string _id;
    std::string _name;
    std::string _description;
    Engine::DateTime _date = Engine::DateTime::MinValue;
};

} // namespace Vellgate::Online
