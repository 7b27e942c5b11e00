/*
 * Keeps one process-wide, mutex-guarded set of type and field name pairs and uses it to test an
 * object's strings against a list of tags. Mark fills the set, and Check walks the fields and asks
 * IsMarked about the string ones, so a mark must be made before the check that should see it.
 */
#include "engine/reflect/TagAttribute.h"

#include "engine/base/Errors.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <typeindex>
#include <utility>

namespace Engine::EditorInspector {

namespace {

struct Marks {
    std::mutex lock;
    std::set<std::pair<std::type_index, std::string>> fields;
};

Marks& AllMarks() {
    // Built on first use, which the language makes thread-safe, so Mark can already be called
    // during static initialization.
    static Marks marks;
    return marks;
}

} // namespace

void TagAttribute::Mark(std::type_index type, std::string_view fieldName) {
    if (fieldName.empty()) throw ArgumentError("A marked field needs its name.", "fieldName");
    Marks& marks = AllMarks();
    const std::lock_guard guard(marks.lock);
    marks.fields.emplace(type, std::string(fieldName));
}

bool TagAttribute::IsMarked(const FieldInfo& field) {
    Marks& marks = AllMarks();
    const std::lock_guard guard(marks.lock);
    // The key holds the declaring type, so an inherited field matches a mark made for the base,
    // not one made for the derived type.
    return marks.fields.count(std::make_pair(field.declaringType().typeIndex(), field.name())) > 0;
}

std::vector<std::string> TagAttribute::Check(const TypeInfo& type, void* object, const std::vector<std::string>& tags) {
    std::vector<std::string> problems;
    type.ForEachField(object, [&](const FieldInfo& field, void* address) {
        // The type test comes first: the cast below relies on it, and other fields then never take
        // the lock.
        if (field.type().typeIndex() != std::type_index(typeid(std::string)) || !IsMarked(field)) return;
        const auto& value = *static_cast<const std::string*>(address);
        // The match is exact: with the single tag "Player", the value "player" is reported.
        if (value.empty() || std::find(tags.begin(), tags.end(), value) != tags.end()) return;
        problems.push_back(field.declaringType().name() + "." + field.name() + ": \"" + value +
                           "\" is not a tag of the project");
    });
    return problems;
}

} // namespace Engine::EditorInspector
