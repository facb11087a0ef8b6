#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// Advances past ASCII letters, digits and `_`, and returns them: the binding of a named field.
std::string take_ident(std::string_view& cursor);

/// Advances past ASCII digits, and returns them after a `_`: the binding of a positional field.
std::string take_int(std::string_view& cursor);

}  // namespace morvane
