#pragma once

namespace bd {

// How drawn pixels combine with what is under them.
enum class BlendMode { Alpha, Additive };

} // namespace bd
