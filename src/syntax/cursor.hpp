#pragma once

#include <string_view>

#include "syntax/error.hpp"
#include "tokens/token_stream.hpp"

namespace morvane {

/// A position among the token trees of one level. It reads through invisible groups, so that a
/// `macro_rules!` fragment means what it would written out. Copy it to look ahead.
///
/// `at…` tests the next token, `eat…` passes it if the test holds, and `expect…` throws an `Error`
/// if it does not.
class Cursor {
 public:
  /// `end_span` is the place to report when the tokens run out.
  explicit Cursor(TokenRange tokens, Span end_span = Span::call_site)
      : position_(tokens.begin), end_(tokens.end), end_span_(end_span) {}

  static Cursor inside(const Token& group) { return Cursor(TokenRange::inside(group), group.span); }

  /// The next visible token, or null at the end.
  const Token* peek() const;
  /// Passes the next visible token, with all that it holds.
  const Token& next();
  /// As `next`, but where a fragment such as `$expr` starts, passes the whole fragment.
  const Token& next_tree();

  bool at_end() const { return peek() == nullptr; }
  bool at(TokenKind kind) const;
  bool at(char punct) const;
  /// For two characters joined into one operator, such as `::`.
  bool at(char first, char second) const;
  bool at_keyword(std::string_view keyword) const;
  bool at_fragment() const;

  const Token* eat(TokenKind kind);
  const Token* eat(char punct);
  bool eat(char first, char second);
  const Token* eat_keyword(std::string_view keyword);
  bool eat_lifetime();

  const Token& expect(TokenKind kind, std::string_view description);
  const Token& expect(char punct);
  void expect_end() const;

  /// The error that something else should have come here.
  Error expected(std::string_view description) const;
  /// The error that the next token should not be there.
  Error unexpected() const;

  /// The tokens passed since this cursor was at `start`, invisible groups included.
  TokenRange since(const Cursor& start) const { return {start.position_, position_}; }
  /// From the first token to the last tree passed since `start`; there must be one.
  Extent extent_since(const Cursor& start) const { return {start.peek()->span, last_span_}; }

 private:
  const Token* peek_tree() const;
  const Token& pass(const Token* tree);
  Extent here() const;

  const Token* position_;
  const Token* end_;
  Span end_span_;
  Span last_span_ = Span::call_site;
};

}  // namespace morvane
