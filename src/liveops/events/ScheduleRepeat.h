#pragma once
// The unit in which a schedule repeats. The numbers are the stored form
// (remote configuration may give either the name or the number), so they
// never change.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::LiveOps::Events {

enum class ScheduleRepeat : int { None = 0, Days = 1, Months = 2, Hours = 3 };

// Registers the enumeration's names with the registry.
void ReflectScheduleRepeat(Engine::TypeRegistry& registry);

} // namespace Vellgate::LiveOps::Events
