#pragma once

#include "syntax/error.hpp"
#include "syntax/item.hpp"

namespace morvane {

/// Parses exactly one struct, enum or union definition, or reports where parsing stopped. The
/// result borrows from `tokens`.
Result<DeriveInput> parse_derive_input(TokenRange tokens);

}  // namespace morvane
