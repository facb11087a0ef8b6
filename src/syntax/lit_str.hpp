#pragma once

#include <optional>
#include <string>

#include "tokens/token_stream.hpp"

namespace morvane {

/// A string literal, raw or not.
struct LitStr {
  /// The text, with escapes resolved.
  std::string value;
  Span span = Span::call_site;
  /// The input token, which keeps the user's spelling; null for a literal made here.
  const Token* written = nullptr;

  /// Reads a well-formed string literal. Byte strings and C strings are not string literals.
  static std::optional<LitStr> read(const Token& token);
};

}  // namespace morvane
