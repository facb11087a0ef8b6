#pragma once

#include "syntax/error.hpp"
#include "syntax/item.hpp"
#include "syntax/lit_str.hpp"

namespace morvane {

/// The `<T: Bound>` of `impl<T: Bound>`: the parameters as declared, without defaults.
struct ImplGenerics {
  const Generics& generics;
};

/// The `<T>` of `for Type<T>`: the bare names.
struct TypeGenerics {
  const Generics& generics;
};

/// Generics without parameters and a where clause without predicates print nothing.
void to_tokens(const ImplGenerics& node, TokenStream& out);
void to_tokens(const TypeGenerics& node, TokenStream& out);
void to_tokens(const WhereClause& where_clause, TokenStream& out);

void to_tokens(const LitStr& literal, TokenStream& out);

/// `::core::compile_error! { "message" }`, spanned so that the compiler reports the error's extent.
TokenStream to_compile_error(const Error& error);

}  // namespace morvane
