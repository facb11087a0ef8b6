/*
 * Tests the parser through field names, variant names, split generics, error messages and decoded
 * strings. Angle brackets come as plain punctuation, so many cases put a comma or a `>` where a
 * wrong count of brackets would lose or invent a name. Invisible groups stand around pieces of the
 * source, since macros may pass their arguments that way.
 */
#include "syntax/print.hpp"
#include "tokens/quote.hpp"
#include "unit/table.hpp"

namespace morvane::test {
namespace {

/// The name of each field, or `_` for a positional one.
std::string fields(const std::string& source) {
  const Parsed item(source);
  std::string names;
  for (const Token* name : item.input.fields.names) {
    names += (names.empty() ? "" : " ") + (name != nullptr ? name->text : "_");
  }
  return names;
}

TEST(Parse, FindsEveryField) {
  // The `>` of `->` closes no list. After `pub`, `(crate)` and `(in a::b)` belong to the
  // visibility, but `(A, B)` and `(crate::A)` are the type. In a `where` clause the braces after
  // `-> !` are the body, while those after `m!` belong to the macro, so the fields are in the next
  // braces.
  check(
      fields,
      {
          {"struct S;", ""},
          {"struct S { a: Map<A, Vec<B>>, b: fn(A, B) -> Map<A, B>, c: &'a mut dyn A + B, }",
           "a b c"},
          {"struct S { a: Box<dyn Fn() -> A, B>, b:&u8, c: ::d::E, f: <A as B<C, D>>::E }",
           "a b c f"},
          {"struct union { r#type: $crate::A, größe: m!{a, b}, union: [u8; 2] }",
           "r#type größe union"},
          {"pub(in a) struct S { #[a] pub(crate) a: for<'a, 'b> unsafe extern \"C\" fn() }", "a"},
          {"pub(super) struct S { pub(super) a: &'a mut T, pub(self) b: *mut T }", "a b"},
          {"struct S { unsafe a: u8 = f::<A, B>(), b: u8 }", "a b"},
          {"struct S(pub (A, B), pub (crate::A), pub(crate) A, pub(in a::b) (A,), pub ());",
           "_ _ _ _ _"},
          {"«» struct S(«» «A», «pub» «(A, B)», «pub(crate)» &«'a» A, A<«a > b», B>);", "_ _ _ _"},
          {"#[a] «pub struct S { «» a: A, «pub» b: B }»", "a b"},
          {"struct S<T> where &'a mut T: Fn() -> &'a mut T { a: T }", "a"},
          {"struct S<T> where T: Fn() -> ! { a: T }", "a"},
          {"struct S<T> where T: Fn() -> &'a ! { a: T }", "a"},
          {"struct S<T> where T: Fn() -> *const ! { a: T }", "a"},
          {"struct S<T> where m!{ x: u8 }: A, T: Fn() -> m!{ y: u8 } { a: T }", "a"},
          {"struct S<T> where T: Fn() -> «m»!{ y: u8 } { a: T }", "a"},
          {"union U where { a: A, b: B }", "a b"},
      });
}

TEST(Parse, FindsTheEndOfEveryDiscriminant) {
  // What `<` means depends on what stands before it. After a finished operand, as in `a < b`, it
  // compares; where an operand is due, as in `-<T<A, B>>::N`, it opens a path; after a type name
  // behind `as` it opens arguments, though `x as u8 <= y` compares. `|` is split likewise: `a | b`
  // against `|a, b| a`. An invisible group counts as finished, so `x as «u8» < y` compares.
  for (const std::string discriminant : {
           "1 + 2",
           "-1",
           "a < b",
           "a <= b",
           "1 << 2",
           "1 <<<T as U<A, B>>::N",
           "a < <T<A, B>>::N",
           "f::<A, B>()",
           "x.f::<fn() -> A, B>() < 1",
           "<T as U<A, B>>::N",
           "-<T<A, B>>::N",
           "x as T<A, B>",
           "x as *const a::T<A, B>",
           "x as fn(A) -> T<A, B>",
           "x as &'a dyn for<'b, 'c> T<A, B>",
           "x as u8 <= y",
           "x as u8 + y << 1",
           "x as _ < y",
           "x as [A; 1] < y",
           "x as T<A> < y",
           "x as fn() -> ! < y",
           "x as m!() < y",
           "x? < y",
           "if a < b { 1 } else { 2 }",
           "if <T<A, B>>::N { 1 } else { 2 } << 3",
           "if x as bool { 1 } else if a < b { 2 } else { 3 }",
           "if a == b as u8 «{ 1 }» else if a < 3 { 1 } else { 2 }",
           "if let | ref a = b { 1 } else { 2 }",
           "match <T<A, B>>::N { _ => 1, }",
           "unsafe { 1 } << 2",
           "'a: loop {}",
           "a | b",
           "a || b",
           "|a, b| a",
           "|| -> T<A, B> { 1 }",
           "#[a] <T<A, B>>::N",
           "«a < b»",
           "«{ 1 }» << 2",
           "x as «u8» < y",
           "«x as u8» << 1",
           "«'a: { 1 } as u8» << 1",
           "x as &«'a» T<A, B>",
           "if let 1..=2 | 5.. | T::<A, B>::N = a { 1 } else { 2 }",
       }) {
    // A `<` or `|` that is taken to open a list would swallow `B` on its way to the next one.
    const Parsed item("enum E { A = " + discriminant + ", B = a > b | c, C(u8) = 1, D { a: A } }");
    std::string names;
    for (const Variant& variant : item.input.variants) names += variant.name->text;
    EXPECT_EQ(names, "ABCD") << discriminant;
  }
}

TokenStream split_generics(const std::string& generics) {
  const Parsed item("struct S" + generics + ";");
  return quote("$ for $", ImplGenerics{item.input.generics}, TypeGenerics{item.input.generics});
}

TEST(Parse, ImplGenericsDropDefaultsAndTypeGenericsAreBareNames) {
  // The first form keeps attributes, bounds and `const` but drops defaults; the second has names
  // and commas only. In `A<B<C>>= D<E, F>` the default starts after the second `>`, and the comma
  // inside it splits nothing. A `>` within braces or an invisible group does not end the list.
  check_tokens(split_generics,
               {
                   {"", "for"},
                   {"<>", "for"},
                   {"<'a, 'b: 'a + 'c, T:>", "<'a, 'b: 'a + 'c, T:> for <'a, 'b, T>"},
                   {"<#[a] T: A<B<C>>= D<E, F>, U:= u8,>", "<#[a] T: A<B<C>>, U:,> for <T, U,>"},
                   {"<F: for<'a> Fn(&'a A) -> B<C> + ?Sized, G>",
                    "<F: for<'a> Fn(&'a A) -> B<C> + ?Sized, G> for <F, G>"},
                   {"<const A: u8 = 1, const B: i8 = -1, const C: bool = { 1 > 2 }>",
                    "<const A: u8, const B: i8, const C: bool> for <A, B, C>"},
                   {"<«'a», T: «'a» + «A<B>» = «C», const N: «bool» = «1 > 2»>",
                    "<«'a», T: «'a» + «A<B>», const N: «bool»> for <«'a», T, N>"},
                   {"<T = «m»!{}, const N: u8 = «{ 1 } + 1»>", "<T, const N: u8> for <T, N>"},
                   {"<«T: A = B, U»>", "<T: A, U> for <T, U>"},
               });
}

/// The message, and the token that it points at.
std::string refusal(const std::string& source) {
  const TokenStream tokens = lex(source);
  const Result<DeriveInput> result = parse_derive_input(tokens.range());
  const Error* error = std::get_if<Error>(&result);
  if (error == nullptr) return "accepted";
  // At the end of the whole input there is no token to point at, so the message stands alone.
  if (error->extent.first == Span::call_site) return error->message;
  // `lex` made the spans from flat indices, which leads back to the token. Printing up to its
  // sibling shows a whole group, as in `[ a = ]`.
  const Token& place = tokens.range().begin[index_of(error->extent.first)];
  return error->message + " at " + render({&place, place.sibling()});
}

TEST(Parse, ReportsWhereItStopped) {
  // An end inside a group is reported at that group: `struct S { a }` names `{ a }`, whereas
  // `struct S` has no place. In `A<B;` the search for `>` runs past the `;` to the end, so it has
  // no place either.
  check(refusal,
        {
            {"", "unexpected end of input, expected `struct`, `enum` or `union`"},
            {"fn f() {}", "expected `struct`, `enum` or `union` at fn"},
            {"#[a b] struct S;", "expected `=` or a delimiter at b"},
            {"#[a =] struct S;", "unexpected end of input, expected expression at [ a = ]"},
            {"struct 1;", "expected identifier at 1"},
            {"struct S", "unexpected end of input, expected `{` or `;`"},
            {"struct S; x", "unexpected token at x"},
            {"struct S(A) {}", "expected `;` at { }"},
            {"struct S<T: A<B;", "unexpected end of input, expected `>`"},
            {"struct S<T U>;", "expected `>` at U"},
            {"struct S where T;", "expected `:` at ;"},
            {"struct S { a }", "unexpected end of input, expected `:` at { a }"},
            {"struct S { a: , }", "expected type at ,"},
            {"struct S { a: A b: B }", "expected `,` at b"},
            {"enum E;", "expected `{` at ;"},
            {"enum E { A = , }", "expected expression at ,"},
            {"enum E { A = 1 B }", "expected `,` at B"},
            {"union U(A);", "expected `{` at ( A )"},
        });
}

std::string string_value(const std::string& literal) {
  const std::optional<LitStr> string = LitStr::read({TokenKind::literal, {}, literal});
  return string ? string->value : "refused";
}

TEST(Parse, ReadsStringLiterals) {
  check(string_value, {
                          {R"("")", ""},
                          {R"("\n\r\t\\\'\"\x41\0")", std::string("\n\r\t\\'\"A\0", 8)},
                          {R"("\u{7b}\u{e9}\u{20AC}\u{1_F6_00}é")", "{é€😀é"},
                          {"\"a\\\n \t\r\n b\nc\"", "ab\nc"},
                          {R"(r"\n")", "\\n"},
                          {R"(r##"a"#b"##)", "a\"#b"},
                          {R"("a"suffix)", "a"},
                      });
  for (const char* other : {R"(b"a")", R"(br"a")", R"(c"a")", R"('"')", "1", R"(")", R"("\")",
                            R"("\q")", R"("\x8f")", R"("\x4")", R"("\u{}")", R"("\u{41")",
                            R"("\u{d800}")", R"("\u{110000}")", R"("\u{100000041}")"}) {
    EXPECT_EQ(string_value(other), "refused") << other;
  }
}

}  // namespace
}  // namespace morvane::test
