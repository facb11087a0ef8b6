#pragma once

// The skeleton of a struct, enum or union definition. Nodes borrow from the tokens they were
// parsed from. Bounds and predicates also own the tokens they print, so that new ones can be made.

#include <optional>
#include <string_view>
#include <vector>

#include "syntax/attribute.hpp"
#include "syntax/error.hpp"
#include "tokens/token_stream.hpp"

namespace morvane {

/// A list with a separator between neighbours, and perhaps one more after the last item.
template <class Item>
struct Separated {
  std::vector<Item> items;
  std::vector<Span> separators;

  /// Appends an item, after a new separator where the list needs one.
  void push(Item item) {
    if (separators.size() < items.size()) separators.push_back(Span::call_site);
    items.push_back(std::move(item));
  }
};

struct Bound {
  TokenStream tokens;
  /// False for a lifetime, and for a trait qualified by `const` or `[const]`.
  bool is_trait = false;
};

struct WherePredicate {
  /// All before the colon: attributes, a `for<…>` binder, and the bounded type or lifetime.
  TokenStream subject;
  /// The bounded type if it is one plain identifier, and empty otherwise.
  std::string_view bounded_ident;
  Span colon = Span::call_site;
  Separated<Bound> bounds;
};

struct WhereClause {
  Span keyword = Span::call_site;
  Separated<WherePredicate> predicates;
};

struct GenericParam {
  /// Attributes, name and any colon; then the bounds or the type, without the default. They are
  /// apart so that the colon prints alone, whatever follows it.
  TokenRange head;
  TokenRange tail;
  TokenRange name;
  /// The name of a type parameter; null for a lifetime or const parameter.
  const Token* type_ident = nullptr;
  Separated<Bound> bounds;
};

struct Generics {
  Extent angle_brackets;
  Separated<GenericParam> params;
  std::optional<WhereClause> where_clause;
};

struct Fields {
  enum class Kind { none, named, positional };

  Kind kind = Kind::none;
  /// One entry for each field; a positional field's is null.
  std::vector<const Token*> names;
};

struct Variant {
  Attributes attrs;
  const Token* name = nullptr;
  Fields fields;
  Extent extent;
};

enum class DataKind { struct_data, enum_data, union_data };

struct DeriveInput {
  Attributes attrs;
  DataKind kind = DataKind::struct_data;
  const Token* name = nullptr;
  Generics generics;
  Fields fields;                  ///< Of a struct or a union.
  std::vector<Variant> variants;  ///< Of an enum.
  Extent extent;
};

}  // namespace morvane
