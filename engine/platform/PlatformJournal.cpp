#include "engine/platform/PlatformJournal.h"

namespace Engine {

void PlatformJournal::Record(std::string name, std::vector<std::string> arguments) {
    std::lock_guard lock(_mutex);
    _calls.push_back(PlatformCall{std::move(name), std::move(arguments)});
}

std::vector<PlatformCall> PlatformJournal::calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<std::vector<std::string>> PlatformJournal::CallsTo(std::string_view name) const {
    std::lock_guard lock(_mutex);
    std::vector<std::vector<std::string>> result;
    for (const PlatformCall& call : _calls)
        if (call.name == name) result.push_back(call.arguments);
    return result;
}

std::size_t PlatformJournal::Count(std::string_view name) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const PlatformCall& call : _calls)
        if (call.name == name) ++n;
    return n;
}

std::string PlatformJournal::Describe() const {
    std::lock_guard lock(_mutex);
    std::string text;
    for (const PlatformCall& call : _calls) {
        text += call.name + "(";
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            if (i > 0) text += ", ";
            text += call.arguments[i];
        }
        text += ")\n";
    }
    return text;
}

void PlatformJournal::Clear() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

} // namespace Engine
