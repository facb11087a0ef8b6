#pragma once

#include <initializer_list>
#include <string_view>

#include "tokens/token_stream.hpp"

namespace morvane {

/// An identifier to be made.
struct Ident {
  std::string_view name;
  Span span = Span::call_site;
};

void to_tokens(const Ident& ident, TokenStream& out);
void to_tokens(const Token& tree, TokenStream& out);
void to_tokens(const TokenRange& range, TokenStream& out);
void to_tokens(const TokenStream& stream, TokenStream& out);

/// A reference to anything that has a `to_tokens`, which keeps `quote` one plain function.
class Quotable {
 public:
  template <class Node>
  explicit Quotable(const Node& node)
      : node_(&node), print_([](const void* erased, TokenStream& out) {
          to_tokens(*static_cast<const Node*>(erased), out);
        }) {}

  void print(TokenStream& out) const { print_(node_, out); }

 private:
  const void* node_;
  void (*print_)(const void*, TokenStream&);
};

void append_fragment(TokenStream& out, std::string_view fragment,
                     std::initializer_list<Quotable> nodes);

/// Appends a fixed fragment of Rust source to `out`, with the next of `nodes` in place of each `$`.
///
/// A fragment holds identifiers, punctuation, balanced delimiters and string literals without
/// escapes. They get the call-site span, and only `::`, `->` and `=>` are joint.
template <class... Nodes>
void quote_into(TokenStream& out, std::string_view fragment, const Nodes&... nodes) {
  append_fragment(out, fragment, {Quotable(nodes)...});
}

/// As `quote_into`, to a new stream.
template <class... Nodes>
TokenStream quote(std::string_view fragment, const Nodes&... nodes) {
  TokenStream out;
  quote_into(out, fragment, nodes...);
  return out;
}

}  // namespace morvane
