/*
 * Walks one level of a flat token array. The tests look ahead without moving, and steps forward go
 * through `pass`, which jumps to the tree's next sibling and remembers its span for extents.
 * Invisible groups are entered unnoticed, except by `next_tree`, which takes one whole.
 */
#include "syntax/cursor.hpp"

namespace morvane {

const Token* Cursor::peek() const {
  // Tokens lie flat, so stepping over an invisible group's own token enters it.
  const Token* token = position_;
  while (token != end_ && token->kind == TokenKind::invisible) ++token;
  return token == end_ ? nullptr : token;
}

// Finds the outermost invisible group that holds the next visible token, or that token itself. For
// a fragment holding `a + b` this is the group, while `peek` gives `a`.
const Token* Cursor::peek_tree() const {
  const Token* visible = peek();
  if (visible == nullptr) return nullptr;
  // Passes over invisible groups that end before the visible token, and over those that reach
  // beyond this cursor's range.
  const Token* tree = position_;
  while (tree->sibling() <= visible || tree->sibling() > end_) ++tree;
  return tree;
}

const Token& Cursor::next() { return pass(peek()); }
const Token& Cursor::next_tree() { return pass(peek_tree()); }

const Token& Cursor::pass(const Token* tree) {
  // Null stands for the end of the tokens.
  if (tree == nullptr) throw expected("a token");
  position_ = tree->sibling();
  last_span_ = tree->span;
  return *tree;
}

bool Cursor::at(TokenKind kind) const {
  const Token* token = peek();
  return token != nullptr && token->kind == kind;
}

bool Cursor::at(char punct) const {
  const Token* token = peek();
  return token != nullptr && token->is_punct(punct);
}

// The first character must be joint, so two colons with a space between them don't match `::`.
bool Cursor::at(char first, char second) const {
  const Token* token = peek();
  return token != nullptr && token->is_punct(first) && token->spacing == Spacing::joint &&
         token + 1 != end_ && token[1].is_punct(second);
}

bool Cursor::at_keyword(std::string_view keyword) const {
  const Token* token = peek();
  return token != nullptr && token->is_ident(keyword);
}

// At the end both are null, so this is false there.
bool Cursor::at_fragment() const { return peek_tree() != peek(); }

const Token* Cursor::eat(TokenKind kind) { return at(kind) ? &next() : nullptr; }
const Token* Cursor::eat(char punct) { return at(punct) ? &next() : nullptr; }
// Nothing is passed unless both characters match, so a single `:` stays for the caller.
bool Cursor::eat(char first, char second) { return at(first, second) && eat(first) && eat(second); }

const Token* Cursor::eat_keyword(std::string_view keyword) {
  return at_keyword(keyword) ? &next() : nullptr;
}

bool Cursor::eat_lifetime() {
  // The apostrophe and the name are separate tokens. Once the apostrophe is passed, a missing name
  // throws instead of returning false.
  if (eat('\'') == nullptr) return false;
  expect(TokenKind::ident, "lifetime name");
  return true;
}

const Token& Cursor::expect(TokenKind kind, std::string_view description) {
  if (!at(kind)) throw expected(description);
  return next();
}

const Token& Cursor::expect(char punct) {
  if (!at(punct)) throw expected(std::string{'`', punct, '`'});
  return next();
}

void Cursor::expect_end() const {
  if (!at_end()) throw unexpected();
}

Error Cursor::expected(std::string_view description) const {
  std::string message = at_end() ? "unexpected end of input, expected " : "expected ";
  return {here(), message.append(description)};
}

Error Cursor::unexpected() const { return {here(), "unexpected token"}; }

Extent Cursor::here() const {
  const Token* token = peek();
  const Span span = token != nullptr ? token->span : end_span_;
  return {span, span};
}

}  // namespace morvane
