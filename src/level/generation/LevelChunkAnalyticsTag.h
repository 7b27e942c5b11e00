#pragma once
// A data asset that groups chunk templates under one analytics tag; the tag
// travels into the chunk data, and the run analytics report completions per
// tag.

#include <string>

namespace Vellgate::Level::Generation {

class LevelChunkAnalyticsTag {
public:
    LevelChunkAnalyticsTag() = default;
    explicit LevelChunkAnalyticsTag(std::string tag) : _tag(std::move(tag)) {}
    const std::string& tag() const { return _tag; }

    std::string _tag;
};

} // namespace Vellgate::Level::Generation
