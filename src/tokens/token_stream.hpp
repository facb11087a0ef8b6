#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// An opaque source location, good for one call. Values past the two named ones stand for the
/// tokens of that call's input.
enum class Span : std::size_t { call_site, mixed_site };

/// Whether a punctuation character forms one operator with the next, as the first of `::` does.
enum class Spacing : std::uint8_t { alone, joint };

enum class TokenKind : std::uint8_t {
  ident,
  punct,
  literal,  ///< Any literal of the input; its text is its source form.
  string,   ///< A string literal made here; its text is its value.
  parens,
  braces,
  brackets,
  invisible,  ///< The group that `macro_rules!` puts around a fragment such as `$ty`.
};

/// One token of a flat sequence, in which a group is directly followed by all that it holds.
struct Token {
  TokenKind kind = TokenKind::ident;
  Span span = Span::call_site;
  std::string text;
  Spacing spacing = Spacing::alone;
  /// Whether this is the input token that `span` stands for, unchanged in text and content.
  bool from_input = false;
  /// How many tokens a group holds, at any depth.
  std::size_t extent = 0;

  bool is_group() const { return kind >= TokenKind::parens; }
  bool is_ident(std::string_view name) const { return kind == TokenKind::ident && text == name; }
  bool is_punct(char character) const { return kind == TokenKind::punct && text[0] == character; }

  /// The token after this one and all that it holds.
  const Token* sibling() const { return this + 1 + extent; }
};

/// A borrowed run of tokens. It may start or end inside an invisible group, but in no other.
struct TokenRange {
  const Token* begin = nullptr;
  const Token* end = nullptr;

  bool empty() const { return begin == end; }

  static TokenRange inside(const Token& group) { return {&group + 1, group.sibling()}; }
};

/// An owned sequence of token trees. It lies flat, so that no depth of nesting makes copying or
/// destroying it recurse.
class TokenStream {
 public:
  TokenStream() = default;
  explicit TokenStream(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}
  explicit TokenStream(TokenRange range) { push_range(range); }

  TokenRange range() const { return {tokens_.data(), tokens_.data() + tokens_.size()}; }

  void push_ident(std::string_view name, Span span);
  void push_punct(char character, Span span, Spacing spacing = Spacing::alone);
  void push_string(std::string_view value, Span span);

  /// Copies the tokens as they stand, less what the range cuts through: an invisible group that
  /// runs past its end, and the joint between its last token and the next.
  void push_range(TokenRange range);

  /// Starts a group, which holds all that is pushed until `close_group` is given the result.
  std::size_t open_group(TokenKind kind, Span span);
  void close_group(std::size_t group);

 private:
  Token& push(TokenKind kind, Span span, std::string_view text);

  std::vector<Token> tokens_;
};

}  // namespace morvane
