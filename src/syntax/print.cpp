/*
 * Writes parsed generics, where clauses and string literals back out as tokens, and an error as a
 * macro call. Both printers of generics go through `print_params` and differ only in what they
 * print for a parameter; it and the where clause share `print_separated`. Separators and brackets
 * take the spans stored in the nodes.
 */
#include "syntax/print.hpp"

#include "tokens/quote.hpp"

namespace morvane {
namespace {

template <class Item, class PrintItem>
void print_separated(const Separated<Item>& list, char separator, TokenStream& out,
                     PrintItem print_item) {
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    print_item(list.items[i]);
    // Two items have one separator, or two if the input had a trailing one, which is then printed
    // as well.
    if (i < list.separators.size()) out.push_punct(separator, list.separators[i]);
  }
}

template <class PrintParam>
void print_params(const Generics& generics, TokenStream& out, PrintParam print_param) {
  if (generics.params.items.empty()) return;
  out.push_punct('<', generics.angle_brackets.first);
  print_separated(generics.params, ',', out, print_param);
  out.push_punct('>', generics.angle_brackets.last);
}

}  // namespace

void to_tokens(const ImplGenerics& node, TokenStream& out) {
  // `head` and `tail` go in as two ranges because `push_range` removes a joint mark only at the
  // end of a range.
  print_params(node.generics, out,
               [&](const GenericParam& param) { quote_into(out, "$ $", param.head, param.tail); });
}

void to_tokens(const TypeGenerics& node, TokenStream& out) {
  print_params(node.generics, out, [&](const GenericParam& param) { to_tokens(param.name, out); });
}

void to_tokens(const WhereClause& where_clause, TokenStream& out) {
  if (where_clause.predicates.items.empty()) return;
  out.push_ident("where", where_clause.keyword);
  print_separated(where_clause.predicates, ',', out, [&](const WherePredicate& predicate) {
    to_tokens(predicate.subject, out);
    out.push_punct(':', predicate.colon);
    print_separated(predicate.bounds, '+', out,
                    [&](const Bound& bound) { to_tokens(bound.tokens, out); });
  });
}

void to_tokens(const LitStr& literal, TokenStream& out) {
  if (literal.written != nullptr) {
    to_tokens(*literal.written, out);
  } else {
    out.push_string(literal.value, literal.span);
  }
}

TokenStream to_compile_error(const Error& error) {
  const auto [first, last] = error.extent;
  TokenStream out;
  for (const std::string_view segment : {"core", "compile_error"}) {
    out.push_punct(':', first, Spacing::joint);
    out.push_punct(':', first);
    out.push_ident(segment, first);
  }
  out.push_punct('!', first);
  // Braces let the macro call stand as an item without a semicolon.
  const std::size_t braces = out.open_group(TokenKind::braces, last);
  out.push_string(error.message, last);
  out.close_group(braces);
  return out;
}

}  // namespace morvane
