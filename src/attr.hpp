#pragma once

#include <optional>

#include "syntax/attribute.hpp"
#include "syntax/lit_str.hpp"
#include "tokens/quote.hpp"

namespace morvane {

/// The parameter of the generated method. Its mixed-site span keeps a field of the same name from
/// shadowing it.
constexpr Ident formatter{"formatter", Span::mixed_site};

/// A message template. Prints as `write!(formatter, <text_literal> <arg_tokens>)`.
struct Display {
  LitStr text_literal;
  /// A comma and a binding's name for each placeholder.
  TokenStream arg_tokens;

  /// Turns `"{name:?} {0}"` into `"{:?} {}", name, _0`. If any placeholder lacks a name, or ends
  /// with the text, the template stays exactly as it is.
  void expand_shorthand();
};

/// The message of one variant. Prints as its own `write!`, after those of the prefix and of ": "
/// if it has a prefix.
struct VariantDisplay {
  Display variant_text;
  std::optional<Display> enum_prefix;
};

void to_tokens(const Display& display, TokenStream& out);
void to_tokens(const VariantDisplay& display, TokenStream& out);

/// Builds message templates from attributes, under the flags of one type. Throws an `Abort` at
/// attributes that make no message.
class AttrsHelper {
 public:
  explicit AttrsHelper(const Attributes& type_attrs);

  /// The template of the first `morvane` attribute, or else of the doc comments, or else none.
  std::optional<Display> display(const Attributes& attrs) const;

  /// The variant's template, if it has one, with the enum's where that is to be its prefix.
  std::optional<VariantDisplay> display_with_input(const Attributes& enum_attrs,
                                                   const Attributes& variant_attrs) const;

 private:
  std::optional<LitStr> join_doc_comments(const Attributes& attrs) const;

  bool ignore_extra_docs;
  bool prefix_enum_docs;
};

}  // namespace morvane
