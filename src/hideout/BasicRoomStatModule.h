/*
 * Keeps the fixed texts of a stat line beside a callback for its value: the texts are moved in
 * once and handed out by reference, while the value is computed afresh at each call.
 */
#pragma once
// The stat line every room builds: the conversion turns a level into the
// value shown.

#include "hideout/IRoomStatModule.h"

#include <functional>

namespace Vellgate::Hideout {

class BasicRoomStatModule final : public IRoomStatModule {
public:
    using LevelToFormattedValueConversion = std::function<std::string(int level)>;

    BasicRoomStatModule(std::string sprite, std::string title, LevelToFormattedValueConversion conversion,
                        std::optional<std::string> maxLevelValue = std::nullopt, std::string maxLevelTitle = {})
        : _sprite(std::move(sprite)), _title(std::move(title)), _conversion(std::move(conversion)),
          _maxLevelValue(std::move(maxLevelValue)), _maxLevelTitle(std::move(maxLevelTitle)) {}

    const std::string& sprite() const override { return _sprite; }
    const std::string& title() const override { return _title; }
    const std::string& maxLevelTitle() const override { return _maxLevelTitle; }
    // No value (nullopt) is distinct from an empty string, so a caller can tell a line without a
    // maximum text from one whose text is blank.
    const std::optional<std::string>& maxLevelValue() const override { return _maxLevelValue; }
    // The conversion must hold a callable, since an empty std::function throws
    // std::bad_function_call here and not at construction; the level reaches it unchecked.
    std::string GetFormattedValue(int level) const override { return _conversion(level); }

private:
    std::string _sprite;
    std::string _title;
    LevelToFormattedValueConversion _conversion;
    std::optional<std::string> _maxLevelValue;
    std::string _maxLevelTitle;
};

} // namespace Vellgate::Hideout
