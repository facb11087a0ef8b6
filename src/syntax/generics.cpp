/*
 * Parses generic parameters and where clauses into token ranges, and notes for each bound whether
 * it is a trait bound. Types and bounds are not analysed, only passed by the scanning functions.
 * Copies of the cursor mark where a piece starts, and `since` then cuts out the range.
 */
#include "syntax/generics.hpp"

#include "syntax/scan.hpp"

namespace morvane {
namespace {

/// Parses items, with a separator after each but perhaps the last, for as long as one can start.
template <class Item>
Separated<Item> parse_separated(Cursor& cursor, char separator, Item (*parse_item)(Cursor&)) {
  Separated<Item> list;
  // The test for `#` lets in an item that begins with an attribute.
  while (cursor.at('#') || !at_type_end(cursor)) {
    list.items.push_back(parse_item(cursor));
    const Token* token = cursor.eat(separator);
    // A missing separator ends the list without an error, and what follows is left to the caller.
    // One after the last item is recorded too: `T, U,` gives two items and two separators.
    if (token == nullptr) break;
    list.separators.push_back(token->span);
  }
  return list;
}

// Takes a copy of the cursor, so looking ahead moves nothing for the caller. Parentheses and a
// binder are passed first, because the token that decides comes after them.
bool is_trait_bound(Cursor bound) {
  if (const Token* parens = bound.eat(TokenKind::parens)) bound = Cursor::inside(*parens);
  eat_binder(bound);
  const bool is_const = bound.at_keyword("const") || bound.at(TokenKind::brackets) || bound.at('~');
  return !is_const && !bound.at('\'');
}

Bound parse_bound(Cursor& cursor) {
  const TokenRange tokens = take_bound(cursor);
  return {TokenStream(tokens), is_trait_bound(Cursor(tokens))};
}

void skip_default(Cursor& cursor) {
  // Only a block, or an `$expr` that starts with one or with an attribute, doesn't scan as a type.
  if (cursor.at(TokenKind::braces) || (cursor.at_fragment() && at_type_end(cursor))) {
    cursor.next_tree();
  } else {
    take_type(cursor);
  }
}

GenericParam parse_param(Cursor& cursor) {
  GenericParam param;
  const Cursor start = cursor;
  parse_attributes(cursor);
  const bool is_const = cursor.eat_keyword("const");

  const Cursor name_start = cursor;
  if (is_const) {
    cursor.expect(TokenKind::ident, "identifier");
  } else if (!cursor.eat_lifetime()) {
    // Set for type parameters alone; the where clause code tells them from lifetimes and consts by
    // this pointer.
    param.type_ident = &cursor.expect(TokenKind::ident, "generic parameter");
  }
  param.name = cursor.since(name_start);

  const bool has_colon = cursor.eat(':');
  if (is_const && !has_colon) throw cursor.expected("`:`");
  // For `T: Copy = u8` the head is `T:` and the tail `Copy`. The default is passed after the tail
  // is cut, so it lands in neither.
  param.head = cursor.since(start);

  const Cursor tail_start = cursor;
  if (is_const) {
    take_type(cursor);
  } else if (has_colon) {
    param.bounds = parse_separated(cursor, '+', parse_bound);
  }
  param.tail = cursor.since(tail_start);

  if (cursor.eat('=')) skip_default(cursor);
  return param;
}

// A longer type such as `T::Item` leaves tokens behind and gives an empty text, so it isn't taken
// for the parameter `T`.
std::string_view plain_ident(Cursor type) {
  const Token* ident = type.eat(TokenKind::ident);
  return ident != nullptr && type.at_end() ? ident->text : std::string_view();
}

WherePredicate parse_predicate(Cursor& cursor) {
  WherePredicate predicate;
  const Cursor start = cursor;
  parse_attributes(cursor);
  eat_binder(cursor);
  predicate.bounded_ident = plain_ident(Cursor(take_type(cursor)));
  // Runs from the start of the predicate, so attributes and a binder are kept here though
  // `bounded_ident` comes from the type alone.
  predicate.subject.push_range(cursor.since(start));
  predicate.colon = cursor.expect(':').span;
  predicate.bounds = parse_separated(cursor, '+', parse_bound);
  return predicate;
}

}  // namespace

Generics parse_generics(Cursor& cursor) {
  Generics generics;
  if (const Token* open = cursor.eat('<')) {
    generics.params = parse_separated(cursor, ',', parse_param);
    generics.angle_brackets = {open->span, cursor.expect('>').span};
  }
  return generics;
}

// A `where` without predicates still gives a clause, unlike a missing keyword.
std::optional<WhereClause> parse_where_clause(Cursor& cursor) {
  const Token* keyword = cursor.eat_keyword("where");
  if (keyword == nullptr) return std::nullopt;
  return WhereClause{keyword->span, parse_separated(cursor, ',', parse_predicate)};
}

}  // namespace morvane
