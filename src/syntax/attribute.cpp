/*
 * Reads outer attributes into a name, a form and a range of argument tokens, without judging the
 * arguments. Two accessors later read that range as a single string literal: one gives nothing on
 * a mismatch, the other an error with its place. Ranges and names point into the parsed tokens,
 * which must therefore outlive the attributes.
 */
#include "syntax/attribute.hpp"

namespace morvane {
namespace {

/// Advances past a path, and returns its text if it is one plain identifier.
std::string_view parse_path(Cursor& cursor) {
  // A leading `::` or a second segment, as in `rustfmt::skip`, leaves the name empty, so that no
  // lookup by name matches it.
  bool plain = !cursor.eat(':', ':');
  const Token& first = cursor.expect(TokenKind::ident, "identifier");
  while (cursor.eat(':', ':')) {
    cursor.expect(TokenKind::ident, "identifier");
    plain = false;
  }
  return plain ? first.text : std::string_view();
}

Attribute parse_attribute(const Token& brackets) {
  Cursor cursor = Cursor::inside(brackets);
  Attribute attribute{parse_path(cursor), Attribute::Form::bare, {}, brackets.span};
  if (cursor.eat('=')) {
    if (cursor.at_end()) throw cursor.expected("expression");
    attribute.form = Attribute::Form::name_value;
    // Tokens lie flat, so the content of the brackets ends where their next sibling starts.
    attribute.arguments = {cursor.peek(), brackets.sibling()};
  } else if (!cursor.at_end()) {
    if (!cursor.peek()->is_group()) throw cursor.expected("`=` or a delimiter");
    attribute.form = Attribute::Form::list;
    attribute.arguments = TokenRange::inside(cursor.next());
    cursor.expect_end();
  }
  return attribute;
}

std::optional<LitStr> eat_string(Cursor& cursor) {
  // Peeks first, so that a token that is no string stays unread and the caller's error points at
  // it.
  std::optional<LitStr> literal = cursor.at_end() ? std::nullopt : LitStr::read(*cursor.peek());
  if (literal) cursor.next();
  return literal;
}

}  // namespace

Attributes parse_attributes(Cursor& cursor) {
  Attributes attributes;
  while (cursor.eat('#')) {
    attributes.push_back(parse_attribute(cursor.expect(TokenKind::brackets, "`[`")));
  }
  return attributes;
}

std::optional<LitStr> Attribute::string_value() const {
  if (form != Form::name_value) return std::nullopt;
  Cursor cursor(arguments);
  std::optional<LitStr> literal = eat_string(cursor);
  // Tokens after the literal mean that the value is a longer expression and not just a string.
  if (!cursor.at_end()) return std::nullopt;
  return literal;
}

Result<LitStr> Attribute::string_argument() const {
  if (form != Form::list) {
    std::string message = form == Form::bare ? "expected attribute arguments in parentheses: "
                                             : "expected parentheses: ";
    return Error{{span, span}, message.append("#[").append(name).append("(...)]")};
  }
  // The attribute's span is the place to report when the list is empty.
  Cursor cursor(arguments, span);
  std::optional<LitStr> literal = eat_string(cursor);
  if (!literal) return cursor.expected("string literal");
  if (!cursor.at_end()) return cursor.unexpected();
  return std::move(*literal);
}

}  // namespace morvane
