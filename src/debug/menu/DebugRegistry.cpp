/*
 * Turns registration calls into menu entries on one shared list. Each method hands Add a lambda
 * that constructs its entry; an Engine::Exception thrown there is caught in Add and ends in
 * Report, so a failed registration leaves no entry and the calls after it still run.
 */
#include "debug/menu/DebugRegistry.h"

#include "core/logging/Log.h"

namespace Vellgate::Debug {

namespace {
const std::shared_ptr<Core::Logging::Log>& log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("Debug");
    return instance;
}
} // namespace

void DebugRegistry::Report(const std::string& error) {
    _errors.push_back(error);
    log()->Error(error);
}

void DebugRegistry::Method(DebugStaticMethod method, const std::vector<DebugMethodAttribute>& markers) {
    const std::size_t before = _entries->size();
    Add([&] { return std::make_shared<DebugMethodInfo>(std::move(method), markers); });
    // The list did not grow, so Add has already reported the failure. Going on would read an older
    // entry through back(), or an empty list. Past this point the last entry is the
    // DebugMethodInfo just made, which is what makes the static_cast valid.
    if (_entries->size() == before) return;
    const auto& added = static_cast<const DebugMethodInfo&>(*_entries->back());
    if (!added.registrationError.empty()) Report(added.registrationError);
}

void DebugRegistry::Bool(const DebugStaticValue<bool>& member, const DebugAttribute& marker) {
    Add([&] { return std::make_shared<DebugFieldBoolInfo>(member, marker); });
}

void DebugRegistry::Int(const DebugStaticValue<int>& member, const DebugAttribute& marker) {
    Add([&] { return std::make_shared<DebugFieldIntInfo>(member, marker); });
}

void DebugRegistry::Float(const DebugStaticValue<float>& member, const DebugAttribute& marker) {
    Add([&] { return std::make_shared<DebugFieldFloatInfo>(member, marker); });
}

// Splits one member into an entry per key: bool values under two keys give two entries, told apart
// by GetDisplayName. An unsupported type such as double reports one error per key and adds
// nothing.
void DebugRegistry::MultiValue(const DebugMember& member, const DebugAttribute& marker,
                               std::shared_ptr<DebugMultiValue> values) {
    const std::type_index type = values->valueType();
    for (const std::any& key : values->keys()) {
        const std::string name = values->GetDisplayName(key);
        if (type == typeid(bool))
            Add([&] {
                // The lambdas hold values and key by copy, so the entry keeps the multi-value
                // object alive and asks it again on each read. any_cast needs the exact type: Get
                // has to yield a bool here.
                return std::make_shared<DebugFieldBoolInfo>(
                    member, marker, [values, key] { return std::any_cast<bool>(values->Get(key)); },
                    [values, key](bool v) { values->Set(key, v); }, name);
            });
        else if (type == typeid(int))
            Add([&] {
                return std::make_shared<DebugFieldIntInfo>(
                    member, marker, [values, key] { return std::any_cast<int>(values->Get(key)); },
                    [values, key](int v) { values->Set(key, v); }, name);
            });
        else if (type == typeid(float))
            Add([&] {
                return std::make_shared<DebugFieldFloatInfo>(
                    member, marker, [values, key] { return std::any_cast<float>(values->Get(key)); },
                    [values, key](float v) { values->Set(key, v); }, name);
            });
        else Report("The debug member " + member.declaringType + "." + member.name + " has values of no shown type");
    }
}

} // namespace Vellgate::Debug
