/*
 * Runs the where clause generator on the generics of a small struct and compares the resulting
 * tokens with expected Rust source. Each case goes through `where_clause`, which parses, generates
 * and quotes, and `check_tokens` then compares the rendered text. Together the tables fix which
 * type parameters gain a `::core::fmt::Display` bound, and where it is placed.
 */
#include "expand/where_clause.hpp"

#include "syntax/print.hpp"
#include "tokens/quote.hpp"
#include "unit/table.hpp"

namespace morvane::test {
namespace {

TokenStream where_clause(const std::string& generics) {
  // Needs a name: the generics borrow from its tokens, which must live until the quote is built.
  // Failed parses are reported but leave `input` default-constructed.
  const Parsed item("struct S" + generics + ";");
  return quote("$", generate_where_clause(item.input.generics));
}

// `?Sized` and parenthesised bounds count as trait bounds. For a repeated name the last
// declaration decides, so `<T, T: Copy>` gains nothing.
TEST(WhereClause, ParametersWithATraitBoundAreLeftAlone) {
  check_tokens(where_clause,
               {
                   {"<'a, const N: usize> where", ""},
                   {"<A: ?Sized, B: 'a + (Copy), C: for<'a> Fn(&'a u8), D: «a::B»>", ""},
                   {"<T: Debug + 'static>", ""},
                   {"<T> where T: Debug + 'static", "where T: Debug + 'static"},
                   {"<T: Debug> where T: 'static", "where T: 'static"},
                   {"<T>(T) where T: 'a, T: Debug,", "where T: 'a, T: Debug,"},
                   {"<T> where for<'a> «T»: Fn(&'a u8), Self: Sized",
                    "where for<'a> «T»: Fn(&'a u8), Self: Sized"},
                   {"<T> where T:::a::B", "where T: ::a::B"},
                   {"<T, T: Copy>", ""},
               });
}

// Order is by character code, so `A`, `_c`, `b`, after existing predicates. Lifetime and
// const-qualified bounds don't count.
TEST(WhereClause, OthersGetTheBoundInTheOrderOfTheirNames) {
  check_tokens(
      where_clause,
      {
          {"<b, A: 'a, _c = u8>",
           "where A: ::core::fmt::Display, _c: ::core::fmt::Display, b: ::core::fmt::Display"},
          {"<T: «'a» + const A + [const] B + (for<'a> ~const C)>", "where T: ::core::fmt::Display"},
          {"<T: Copy, T>", "where T: ::core::fmt::Display"},
          {"<T> where 'T: 'a,", "where 'T: 'a, T: ::core::fmt::Display"},
      });
}

// A trailing `+` is reused, not doubled.
TEST(WhereClause, BoundJoinsTheFirstPredicateOnItsParameter) {
  check_tokens(where_clause,
               {
                   {"<T> where T:", "where T: ::core::fmt::Display"},
                   {"<T> where T: 'a +", "where T: 'a + ::core::fmt::Display"},
                   {"<T> where T: 'a, T: 'b", "where T: 'a + ::core::fmt::Display, T: 'b"},
                   {"<T> where #[a] for<'a> «T»: «'a»",
                    "where #[a] for<'a> «T»: «'a» + ::core::fmt::Display"},
               });
}

TEST(WhereClause, TypeThatOnlyContainsTheParameterDoesNotCount) {
  // `std::string` elements let `+` join them to the literals.
  for (const std::string type :
       {"Vec<T>", "T::Item", "::T", "T<>", "<T as A>::T", "&T", "(T)", "r#T"}) {
    check_tokens(where_clause, {{"<T> where " + type + ": Copy",
                                 "where " + type + ": Copy, T: ::core::fmt::Display"}});
  }
}

}  // namespace
}  // namespace morvane::test
