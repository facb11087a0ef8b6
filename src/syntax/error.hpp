#pragma once

#include <string>
#include <variant>

#include "tokens/token_stream.hpp"

namespace morvane {

/// The stretch of source from one token tree to another.
struct Extent {
  Span first = Span::call_site;
  Span last = Span::call_site;
};

/// A fault that the user can correct at a known place.
struct Error {
  Extent extent;
  std::string message;
};

template <class Value>
using Result = std::variant<Value, Error>;

/// Thrown to end the whole expansion without tokens. Only the host layer catches it.
struct Abort {
  std::string message;
};

}  // namespace morvane
