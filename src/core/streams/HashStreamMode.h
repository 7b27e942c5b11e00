#pragma once

namespace Vellgate::Core::Streams {

enum class HashStreamMode { Read = 0, Write = 1 };

} // namespace Vellgate::Core::Streams
