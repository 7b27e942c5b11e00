/*
 * Keeps two independent lists of id and value, one for ball states and one for screen points, and
 * serves both through the same templates. Adding insists on a new id, updating takes known and
 * unknown ones alike, and reading returns the values without their ids. Entries are not removed
 * and an update writes in place, so a value keeps its position in the list.
 */
#include "interactables/HackBallRunData.h"

#include "engine/base/Errors.h"

#include <algorithm>

namespace Vellgate::Interactables {

namespace {

// Gives end() for an unknown id. The list is taken non-const so that RecordUpdate can write
// through the iterator, which an emplace_back may invalidate.
template <class V>
auto RecordFind(std::vector<std::pair<std::string, V>>& entries, const std::string& id) {
    return std::find_if(entries.begin(), entries.end(), [&id](const auto& e) { return e.first == id; });
}

template <class V>
bool RecordHas(const std::vector<std::pair<std::string, V>>& entries, const std::string& id) {
    return std::any_of(entries.begin(), entries.end(), [&id](const auto& e) { return e.first == id; });
}

template <class V>
void RecordAdd(std::vector<std::pair<std::string, V>>& entries, const std::string& id, V value) {
    if (RecordHas(entries, id))
        throw Engine::ArgumentError("An item with the same key has already been added. Key: " + id);
    entries.emplace_back(id, value);
}

// With a and b both added as CouldNotPickup, updating a to PickedUp makes the values PickedUp,
// CouldNotPickup; updating an unseen c appends a third entry and does not throw.
template <class V>
void RecordUpdate(std::vector<std::pair<std::string, V>>& entries, const std::string& id, V value) {
    auto found = RecordFind(entries, id);
    if (found == entries.end()) entries.emplace_back(id, value);
    else found->second = value;
}

// The result is a copy, so a caller's list does not follow later updates.
template <class V>
std::vector<V> RecordValues(const std::vector<std::pair<std::string, V>>& entries) {
    std::vector<V> values;
    values.reserve(entries.size());
    for (const auto& entry : entries)
        values.push_back(entry.second);
    return values;
}

} // namespace

std::vector<HackBallBallStates> HackBallRunData::ballStates() const { return RecordValues(_ballStates); }
std::vector<int> HackBallRunData::screenPoints() const { return RecordValues(_screenPointsScored); }

void HackBallRunData::AddHackBallState(const std::string& id, HackBallBallStates state) {
    RecordAdd(_ballStates, id, state);
}
void HackBallRunData::UpdateHackBallState(const std::string& id, HackBallBallStates newState) {
    RecordUpdate(_ballStates, id, newState);
}
bool HackBallRunData::HasHackBallState(const std::string& id) const { return RecordHas(_ballStates, id); }

void HackBallRunData::AddScreenPoints(const std::string& id, int value) { RecordAdd(_screenPointsScored, id, value); }
void HackBallRunData::UpdateScreenPoints(const std::string& id, int newValue) {
    RecordUpdate(_screenPointsScored, id, newValue);
}
bool HackBallRunData::HasScreenPoint(const std::string& id) const { return RecordHas(_screenPointsScored, id); }

} // namespace Vellgate::Interactables
