#pragma once
// Builds the debug menu's entry list from the registrations written beside
// the members they show (in place of scanning for markers): each call adds
// one entry, or one per key of a multi-value member, in call order. A
// registration that fails (a drop-down provider that yields nothing) and a
// method whose single marker has no value of its parameter's type are
// logged at error level ("Debug") and kept in errors(); the first is left
// out, the second is shown without a click action. Development builds only.

#include "debug/menu/DebugInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Debug {

class DebugRegistry {
public:
    using Entries = std::vector<std::shared_ptr<DebugInfo>>;

    void Method(DebugStaticMethod method, const std::vector<DebugMethodAttribute>& markers);
    void Bool(const DebugStaticValue<bool>& member, const DebugAttribute& marker);
    void Int(const DebugStaticValue<int>& member, const DebugAttribute& marker);
    void Float(const DebugStaticValue<float>& member, const DebugAttribute& marker);
    template <class T>
    void DropDown(const DebugStaticValue<T>& member, const DebugValueAttribute& marker) {
        Add([&] { return std::make_shared<DebugDropDownInfo>(member, marker); });
    }
    // One entry per key: bool, int and float values; an enumeration when
    // its values and names are given (T is the value type).
    void MultiValue(const DebugMember& member, const DebugAttribute& marker, std::shared_ptr<DebugMultiValue> values);
    template <class T>
    void MultiValueEnumeration(const DebugMember& member, const DebugAttribute& marker,
                               std::shared_ptr<DebugMultiValue> values,
                               const std::vector<std::pair<T, std::string>>& enumeration) {
        for (const std::any& key : values->keys())
            Add([&] {
                return std::make_shared<DebugDropDownInfo>(
                    member, marker, enumeration,
                    std::function<T()>([values, key] { return std::any_cast<T>(values->Get(key)); }),
                    std::function<void(T)>([values, key](T v) { values->Set(key, v); }), values->GetDisplayName(key));
            });
    }

    const Entries& entries() const { return *_entries; }
    std::shared_ptr<const Entries> shared() const { return _entries; }
    const std::vector<std::string>& errors() const { return _errors; }

private:
    template <class Make>
    void Add(Make make) {
        try {
            std::shared_ptr<DebugInfo> entry = make();
            _entries->push_back(std::move(entry));
        } catch (const Engine::Exception& error) {
            Report(error.message());
        }
    }
    void Report(const std::string& error);

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
    std::vector<std::string> _errors;
};

} // namespace Vellgate::Debug
