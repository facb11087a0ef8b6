/*
 * Builds a flat token vector by single pushes, copied ranges, and groups whose extent is filled in
 * when they close.
 */
#include "tokens/token_stream.hpp"

namespace morvane {

void TokenStream::push_ident(std::string_view name, Span span) {
  push(TokenKind::ident, span, name);
}

void TokenStream::push_punct(char character, Span span, Spacing spacing) {
  push(TokenKind::punct, span, {&character, 1}).spacing = spacing;
}

void TokenStream::push_string(std::string_view value, Span span) {
  push(TokenKind::string, span, value);
}

void TokenStream::push_range(TokenRange range) {
  const Token* tree = range.begin;
  while (tree != range.end) {
    const Token* sibling = tree->sibling();
    if (sibling > range.end) {
      // The range ends inside this group, so its own token is dropped and its content is looked at
      // next.
      ++tree;
    } else if (sibling == range.end && tree->spacing == Spacing::joint) {
      push_punct(tree->text[0], tree->span);
      ++tree;
    } else {
      while (tree != sibling) tokens_.push_back(*tree++);
    }
  }
}

std::size_t TokenStream::open_group(TokenKind kind, Span span) {
  push(kind, span, {});
  // An index stays good when later pushes move the vector's storage.
  return tokens_.size() - 1;
}

void TokenStream::close_group(std::size_t group) {
  // A group at index 2 in a stream of 6 tokens holds 6 - 2 - 1 = 3.
  tokens_[group].extent = tokens_.size() - group - 1;
}

Token& TokenStream::push(TokenKind kind, Span span, std::string_view text) {
  return tokens_.emplace_back(Token{kind, span, std::string(text)});
}

}  // namespace morvane
