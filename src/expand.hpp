#pragma once

#include "syntax/error.hpp"
#include "syntax/item.hpp"

namespace morvane {

/// The item's `Display` implementation inside an anonymous constant block, which is empty for a
/// struct without a message. Throws an `Abort` at attributes that make no message.
Result<TokenStream> derive(const DeriveInput& input);

}  // namespace morvane
