/*
 * Generates the `Display` implementation of a parsed struct or enum. A struct becomes a
 * destructuring `let` and a write, an enum a `match` with one arm per variant, and both bodies go
 * through the same wrapper, which adds generics and where clause. A struct without a message
 * yields no tokens, whereas an enum with an undocumented variant is an error.
 */
#include "expand.hpp"

#include "attr.hpp"
#include "expand/where_clause.hpp"
#include "syntax/print.hpp"
#include "tokens/quote.hpp"

namespace morvane {
namespace {

/// `{ a, b }`, `(_0, _1)` or nothing: the bindings that placeholders name.
TokenStream field_pattern(const Fields& fields) {
  if (fields.kind == Fields::Kind::none) return {};
  const bool named = fields.kind == Fields::Kind::named;
  TokenStream bindings;
  for (std::size_t i = 0; i < fields.names.size(); ++i) {
    if (i != 0) quote_into(bindings, ",");
    if (named) {
      to_tokens(*fields.names[i], bindings);
    } else {
      // Tuple fields have no names, so they are bound as `_0`, `_1` and so on, the same names that
      // `expand_shorthand` puts in for `{0}` and `{1}`.
      bindings.push_ident("_" + std::to_string(i), Span::call_site);
    }
  }
  return quote(named ? "{ $ }" : "($)", bindings);
}

TokenStream impl_display(const DeriveInput& input, const TokenStream& body) {
  return quote(R"(
      impl $ ::core::fmt::Display for $ $ $ {
          fn fmt(&self, $: &mut ::core::fmt::Formatter) -> ::core::fmt::Result { $ }
      })",
               ImplGenerics{input.generics}, *input.name, TypeGenerics{input.generics},
               generate_where_clause(input.generics), formatter, body);
}

TokenStream impl_struct(const DeriveInput& input) {
  const std::optional<Display> message = AttrsHelper(input.attrs).display(input.attrs);
  if (!message) return {};

  // The pattern binds all fields, whether the message names them or not, hence the `allow` for
  // unused variables.
  const bool is_unit = input.fields.kind == Fields::Kind::none;
  const TokenStream pattern = is_unit ? quote("_") : quote("Self $", field_pattern(input.fields));
  return impl_display(input, quote("#[allow(unused_variables, unused_assignments)] let $ = self; $",
                                   pattern, *message));
}

Result<TokenStream> impl_enum(const DeriveInput& input) {
  // Without this case an enum that has no variants would end in the "Missing doc comments" error
  // below.
  if (input.variants.empty()) {
    return impl_display(
        input,
        quote(R"(unreachable!("empty enums cannot be instantiated and thus cannot be printed"))"));
  }

  // Every message is read before a missing one is reported, so that an abort comes first.
  const AttrsHelper helper(input.attrs);
  const Variant* first_undocumented = nullptr;
  TokenStream arms;
  for (const Variant& variant : input.variants) {
    if (const auto message = helper.display_with_input(input.attrs, variant.attrs)) {
      quote_into(arms, "Self::$ $ => { $ },", *variant.name, field_pattern(variant.fields),
                 *message);
    } else if (first_undocumented == nullptr) {
      first_undocumented = &variant;
    }
  }
  // No arms means that no variant has a message, which is reported on the whole enum. This test
  // must come first, since `first_undocumented` is set in that case too.
  if (arms.range().empty()) return Error{input.extent, "Missing doc comments"};
  if (first_undocumented != nullptr) {
    return Error{first_undocumented->extent, "missing doc comment"};
  }
  return impl_display(
      input, quote("#[allow(unused_variables, unused_assignments)] match self { $ }", arms));
}

}  // namespace

Result<TokenStream> derive(const DeriveInput& input) {
  // Must precede the choice below, which treats whatever isn't an enum as a struct.
  if (input.kind == DataKind::union_data) return Error{input.extent, "Unions are not supported"};
  Result<TokenStream> item =
      input.kind == DataKind::enum_data ? impl_enum(input) : impl_struct(input);
  if (std::holds_alternative<Error>(item)) return item;
  return quote(R"(
      #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)]
      const _: () = { $ };)",
               std::get<TokenStream>(item));
}

}  // namespace morvane
