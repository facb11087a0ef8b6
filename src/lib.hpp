#pragma once

#include "tokens/token_stream.hpp"

namespace morvane {

/// The whole derive: from the tokens of one item to those that follow it, which are either its
/// implementation or one compile error. Throws an `Abort` at attributes that make no message.
TokenStream derive_error(const TokenStream& item);

}  // namespace morvane
