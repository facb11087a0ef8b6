#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "syntax/cursor.hpp"
#include "syntax/error.hpp"
#include "syntax/lit_str.hpp"

namespace morvane {

/// An outer attribute; a doc comment arrives as `#[doc = "…"]`.
struct Attribute {
  enum class Form { bare, list, name_value };

  /// The path if it is one plain identifier, and empty otherwise.
  std::string_view name;
  Form form = Form::bare;
  /// The content of a list's delimiters, or all that follows the `=`.
  TokenRange arguments;
  Span span = Span::call_site;

  /// The literal of `#[name = "…"]`, and nothing for any other shape.
  std::optional<LitStr> string_value() const;

  /// The literal of `#[name("…")]`, whatever the delimiters, or what is wrong with the attribute.
  Result<LitStr> string_argument() const;
};

using Attributes = std::vector<Attribute>;

/// Advances past any outer attributes. Throws an `Error` at one that is malformed.
Attributes parse_attributes(Cursor& cursor);

}  // namespace morvane
