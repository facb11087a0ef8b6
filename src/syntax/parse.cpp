/*
 * Reads one struct, enum or union definition from left to right and records its skeleton.
 * `parse_item` takes attributes, visibility, keyword, name and generics, then `parse_data` reads
 * the where clause and the body in the order that the kind of item asks for. Helpers share one
 * cursor by reference and leave it just behind what they read, while the content of a group gets a
 * cursor of its own. Errors travel as exceptions until `parse_derive_input` turns them into a
 * result.
 */
#include "syntax/parse.hpp"

#include "syntax/cursor.hpp"
#include "syntax/generics.hpp"
#include "syntax/scan.hpp"

namespace morvane {
namespace {

/// Tells the parentheses of `pub(crate) A` from those of the tuple field `pub (crate::A)`.
bool is_restriction(Cursor content) {
  if (content.at_keyword("in")) return true;
  const bool names_scope =
      content.eat_keyword("crate") || content.eat_keyword("self") || content.eat_keyword("super");
  // In `(crate::A)` a path goes on after the word, so the parentheses are a field's type and must
  // stay for `take_type`.
  return names_scope && content.at_end();
}

void skip_visibility(Cursor& cursor) {
  if (!cursor.eat_keyword("pub") || !cursor.at(TokenKind::parens)) return;
  if (is_restriction(Cursor::inside(*cursor.peek()))) cursor.next();
}

/// Advances past one field, and returns its name if it has one.
const Token* parse_field(Cursor& cursor, Fields::Kind kind) {
  parse_attributes(cursor);
  skip_visibility(cursor);
  const Token* name = nullptr;
  if (kind == Fields::Kind::named) {
    cursor.eat_keyword("unsafe");
    name = &cursor.expect(TokenKind::ident, "identifier");
    cursor.expect(':');
  }
  take_type(cursor);
  if (cursor.eat('=')) skip_expression(cursor);
  return name;
}

Fields parse_fields(const Token& group) {
  Fields fields;
  fields.kind = group.kind == TokenKind::braces ? Fields::Kind::named : Fields::Kind::positional;
  for (Cursor cursor = Cursor::inside(group); !cursor.at_end();) {
    fields.names.push_back(parse_field(cursor, fields.kind));
    // Only the end of the group excuses a missing comma, so a trailing one is optional.
    if (!cursor.at_end()) cursor.expect(',');
  }
  return fields;
}

Variant parse_variant(Cursor& cursor) {
  Variant variant;
  const Cursor start = cursor;
  variant.attrs = parse_attributes(cursor);
  skip_visibility(cursor);  // The compiler refuses one here, but only after macros have run.
  variant.name = &cursor.expect(TokenKind::ident, "identifier");
  if (cursor.at(TokenKind::braces) || cursor.at(TokenKind::parens)) {
    variant.fields = parse_fields(cursor.next());
  }
  if (cursor.eat('=')) skip_expression(cursor);
  variant.extent = cursor.extent_since(start);
  // Leaves out a visibility that was skipped before the name.
  if (variant.attrs.empty()) variant.extent.first = variant.name->span;
  return variant;
}

std::vector<Variant> parse_variants(const Token& braces) {
  std::vector<Variant> variants;
  for (Cursor cursor = Cursor::inside(braces); !cursor.at_end();) {
    variants.push_back(parse_variant(cursor));
    if (!cursor.at_end()) cursor.expect(',');
  }
  return variants;
}

DataKind parse_data_kind(Cursor& cursor) {
  if (cursor.eat_keyword("struct")) return DataKind::struct_data;
  if (cursor.eat_keyword("enum")) return DataKind::enum_data;
  if (cursor.eat_keyword("union")) return DataKind::union_data;
  throw cursor.expected("`struct`, `enum` or `union`");
}

/// Parses all that follows the generic parameters.
void parse_data(Cursor& cursor, DeriveInput& input) {
  const bool is_struct = input.kind == DataKind::struct_data;
  // Only a tuple struct has its fields before the where clause, as in `struct A<T>(T) where T:
  // B;`.
  const bool is_tuple = is_struct && cursor.at(TokenKind::parens);
  if (is_tuple) input.fields = parse_fields(cursor.next());
  input.generics.where_clause = parse_where_clause(cursor);

  // A unit struct, `struct A;`, ends here too and keeps `Kind::none`.
  if (is_tuple || (is_struct && cursor.at(';'))) {
    cursor.expect(';');
  } else if (input.kind == DataKind::enum_data) {
    input.variants = parse_variants(cursor.expect(TokenKind::braces, "`{`"));
  } else {
    input.fields = parse_fields(cursor.expect(TokenKind::braces, is_struct ? "`{` or `;`" : "`{`"));
  }
}

DeriveInput parse_item(Cursor cursor) {
  DeriveInput input;
  const Cursor start = cursor;
  input.attrs = parse_attributes(cursor);
  skip_visibility(cursor);
  input.kind = parse_data_kind(cursor);
  input.name = &cursor.expect(TokenKind::ident, "identifier");
  input.generics = parse_generics(cursor);
  // Must follow the assignment of `generics`, which would overwrite the where clause that this
  // stores in it.
  parse_data(cursor, input);
  cursor.expect_end();
  input.extent = cursor.extent_since(start);
  return input;
}

}  // namespace

Result<DeriveInput> parse_derive_input(TokenRange tokens) {
  try {
    return parse_item(Cursor(tokens));
  } catch (Error& error) {
    // Exceptions of other types pass through to the caller.
    return std::move(error);
  }
}

}  // namespace morvane
