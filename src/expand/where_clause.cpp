/*
 * Works out the where clause of the generated implementation. Starting from a copy of the item's
 * own clause, it notes for each type parameter whether a trait bound stands on the parameter
 * itself or in a predicate, and adds `Display` to those without one. Which trait it is makes no
 * difference. Lifetime bounds don't count, so `T: 'a` still gains `Display`.
 */
#include "expand/where_clause.hpp"

#include <map>

#include "tokens/quote.hpp"

namespace morvane {
namespace {

enum class LeadingColons { with, without };

TokenStream join_paths(std::initializer_list<std::string_view> name_segments,
                       LeadingColons leading_colons) {
  if (name_segments.size() == 0) throw Abort{"assertion failed: !name_segments.is_empty()"};
  TokenStream path;
  for (const std::string_view segment : name_segments) {
    // Without leading colons the first segment gets none, because the path is still empty at that
    // point.
    if (leading_colons == LeadingColons::with || !path.range().empty()) {
      // The first colon is joint so that the pair reads as one `::` and not as two separate
      // colons.
      path.push_punct(':', Span::call_site, Spacing::joint);
      path.push_punct(':', Span::mixed_site);
    }
    path.push_ident(segment, Span::call_site);
  }
  return path;
}

WhereClause new_empty_where_clause() { return {Span::call_site, {}}; }

WherePredicate new_empty_where_type_predicate(const Token& ident) {
  return {quote("$", ident), ident.text, Span::call_site, {}};
}

void add_display_constraint_to_type_predicate(WherePredicate& predicate) {
  predicate.bounds.push(
      {join_paths({"core", "fmt", "Display"}, LeadingColons::with), /*is_trait=*/true});
}

void append_where_clause_type_predicate(WhereClause& where_clause, WherePredicate predicate) {
  where_clause.predicates.push(std::move(predicate));
}

// Extends the first predicate on this name, so an existing `T: 'a` gains the bound in place; a new
// predicate is added only if there is none.
void ensure_display_in_where_clause_for_type(WhereClause& where_clause, const Token& ident) {
  for (WherePredicate& predicate : where_clause.predicates.items) {
    if (predicate.bounded_ident == ident.text) {
      add_display_constraint_to_type_predicate(predicate);
      return;
    }
  }
  WherePredicate predicate = new_empty_where_type_predicate(ident);
  add_display_constraint_to_type_predicate(predicate);
  append_where_clause_type_predicate(where_clause, std::move(predicate));
}

bool has_trait_bound(const Separated<Bound>& bounds) {
  for (const Bound& bound : bounds.items) {
    if (bound.is_trait) return true;
  }
  return false;
}

// The defaults let `operator[]` create an entry before it is assigned.
struct Constraint {
  const Token* ident = nullptr;
  bool has_trait_bound = false;
};

/// One entry for each type parameter, in the order of their names.
using ConstraintMap = std::map<std::string_view, Constraint>;

// Keys and `ident` refer to the tokens of `params`, so the map must not outlive them.
ConstraintMap extract_trait_constraints_from_source(const WhereClause& where_clause,
                                                    const std::vector<GenericParam>& params) {
  ConstraintMap constraints;
  for (const GenericParam& param : params) {
    // Lifetime and const parameters leave `type_ident` null and take no `Display` bound.
    if (param.type_ident == nullptr) continue;
    constraints[param.type_ident->text] = {param.type_ident, has_trait_bound(param.bounds)};
  }
  for (const WherePredicate& predicate : where_clause.predicates.items) {
    // A predicate on a type such as `Vec<T>` has an empty `bounded_ident` and finds no entry. The
    // flag is only ever raised, so a predicate without a trait bound can't undo an earlier one.
    const auto entry = constraints.find(predicate.bounded_ident);
    if (entry != constraints.end() && has_trait_bound(predicate.bounds)) {
      entry->second.has_trait_bound = true;
    }
  }
  return constraints;
}

void ensure_where_clause_has_display_for_all_unconstrained_members(
    WhereClause& where_clause, const std::vector<GenericParam>& params) {
  const ConstraintMap constraints = extract_trait_constraints_from_source(where_clause, params);
  // New predicates follow the order of the map: for `<B, A>` with no bounds, the one for `A` is
  // added first.
  for (const auto& [name, constraint] : constraints) {
    if (!constraint.has_trait_bound) {
      ensure_display_in_where_clause_for_type(where_clause, *constraint.ident);
    }
  }
}

}  // namespace

WhereClause generate_where_clause(const Generics& generics) {
  WhereClause where_clause = generics.where_clause.value_or(new_empty_where_clause());
  ensure_where_clause_has_display_for_all_unconstrained_members(where_clause,
                                                                generics.params.items);
  return where_clause;
}

}  // namespace morvane
