/*
 * Runs the whole derive on Rust source and compares the Rust that comes out. Where spans matter,
 * `exact_output` marks them with the flat index of an input token, and `frame`, `implementation`
 * and `compile_error` build the expected text around the part under test.
 */
#include "lib.hpp"
#include "unit/table.hpp"

namespace morvane::test {
namespace {

// An abort gives its message, so that one table can hold expansions and aborts.
std::string exact_output(const std::string& item) {
  try {
    return render_exactly(derive_error(lex(item)).range());
  } catch (const Abort& abort) {
    return abort.message;
  }
}

std::string frame(const std::string& content) {
  return "# [ allow ( non_upper_case_globals , unused_attributes , unused_qualifications ) ] "
         "const _ : ( ) = { " +
         content + "} ;";
}

// Of the tokens written out here only `formatter` has the mixed-site span, which keeps it apart
// from a field called `formatter` in the user's type.
std::string implementation(const std::string& header, const std::string& body) {
  return frame(header +
               " { fn fmt ( & self , formatter@mixed : & mut :: core :: fmt :: Formatter ) "
               "-> :: core :: fmt :: Result { " +
               body + " } } ");
}

TEST(Expand, TokensSpansAndSpacingAreExact) {
  const std::string allow = "# [ allow ( unused_variables , unused_assignments ) ] ";
  // In each `::` only the second colon has the mixed-site span; the first has the call-site span
  // and so no mark.
  const std::string bound = "::@mixed core ::@mixed fmt ::@mixed Display";
  // In the second case `U: A<u8>= B` loses its default, so the numbers jump from 20 to 23. `U` is
  // declared with a bound and gets no `Display`; `T` is declared without and gets one, merged into
  // its `where` entry. The third case shows that this needs no field of that type. A message
  // joined from two comments takes the span of the first, 4.
  check(
      exact_output,
      {
          {"struct S<T>(T);", frame("")},
          {"/// {a}\n/// b\nstruct S<T, U: A<u8>= B> where T:, { a: T, r#b: U, }",
           implementation(
               "impl <@12 T@13 ,@14 U@15 :@16 A@17 <@18 u8@19 >@20 >@23 :: core :: fmt :: Display "
               "for S@11 <@12 T@13 ,@14 U@15 >@23 where@24 T@25 :@26 " +
                   bound + " ,@27",
               allow + "let Self { a@29 , r#b@33 } = self ; "
                       "write ! ( formatter@mixed , \"{} b\"@4 ,@4 a@4 )")},
          {"#[morvane(\"\")] struct S<T, U> where T: 'a;",
           implementation("impl <@7 T@8 ,@9 U@10 >@11 :: core :: fmt :: Display "
                          "for S@6 <@7 T@8 ,@9 U@10 >@11 where@12 T@13 :@14 '@15a@16 + " +
                              bound + " , U@10 : " + bound,
                          allow + "let _ = self ; write ! ( formatter@mixed , \"\"@4 )")},
          {"/// e\n#[prefix_enum_doc_attributes] enum E { #[morvane(r\"{}\")] A(u8) = 1 }",
           implementation("impl :: core :: fmt :: Display for E@9",
                          allow + "match self { Self :: A@16 ( _0 ) => { "
                                  "write ! ( formatter@mixed , \"e\"@4 ) ? ; "
                                  "write ! ( formatter@mixed , \": \" ) ? ; "
                                  "write ! ( formatter@mixed , r\"{}\"@15 ) } , }")},
          {"#[doc(hidden)] #[prefix_enum_doc_attributes] enum E<T> {}",
           implementation("impl <@10 T@11 >@12 :: core :: fmt :: Display for E@9 <@10 T@11 >@12 "
                          "where T@11 : " +
                              bound,
                          "unreachable ! ( \"empty enums cannot be instantiated and thus cannot be "
                          "printed\" )")},
      });
}

// Eleven fields reach `_10`, so names of two digits are covered, and the comma at the end adds no
// field.
TEST(Expand, PatternsBindEveryField) {
  for (const auto& [item, pattern] : std::initializer_list<Case>{
           {"/// a\nstruct S;", "let _ = self;"},
           {"/// a\nstruct S {}", "let Self {} = self;"},
           {"/// a\nstruct S();", "let Self() = self;"},
           {"/// a\nstruct S(A, A, A, A, A, A, A, A, A, A, A,);",
            "let Self(_0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10) = self;"},
           {"enum E { /// a\nA, /// b\nB {}, /// c\nC() }",
            R"(Self::A => { write!(formatter, "a") }, Self::B {} => { write!(formatter, "b") },
               Self::C() =>)"},
       }) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, normalize(pattern),
                        render(derive_error(lex(item)).range()));
  }
}

// The path and the `!` carry the span of `first`, the braces and the message that of `last`, so
// that the compiler underlines all between them.
std::string compile_error(const std::string& message, int first, int last) {
  const std::string a = "@" + std::to_string(first);
  const std::string z = "@" + std::to_string(last);
  const std::string colons = ":" + a + ":" + a;
  return colons + " core" + a + " " + colons + " compile_error" + a + " !" + a + " {" + z + " \"" +
         message + "\"" + z + " }";
}

TEST(Expand, ErrorsRunFromTheFirstTokenToTheLastTree) {
  // A group at the end is named by its own index: the braces of the union are token 5 though their
  // contents run to 8. The empty invisible group at 0 is skipped. Of the variants `A` and `B`,
  // both without a comment, only `A` is reported.
  check(exact_output,
        {
            {"#[morvane] union U { a: A }", compile_error("Unions are not supported", 0, 5)},
            {"«» enum E { A }", compile_error("Missing doc comments", 1, 3)},
            {"/// e\n#[prefix_enum_doc_attributes] enum E { A }",
             compile_error("Missing doc comments", 0, 10)},
            {"enum E { A = 1 + «2», B, /// c\nC }", compile_error("missing doc comment", 3, 7)},
            {"enum E { pub A, /// b\nB }", compile_error("missing doc comment", 4, 4)},
            {"#[morvane] struct S; x", compile_error("unexpected token", 6, 6)},
        });
}

TEST(Expand, AbortsComeBeforeMissingMessages) {
  const std::string missing_prefix =
      "Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the "
      "attribute or add a doc comment to the enum itself.";
  // The faulty attribute on `C` wins over the missing comment on `A` before it. In the third case
  // the enum's missing comment wins over the malformed `#[morvane]` of its variant.
  check(exact_output, {
                          {"enum E { A, /// b\nB, #[doc(hidden)] C }", "not implemented"},
                          {"#[prefix_enum_doc_attributes] #[doc(hidden)] enum E { #[morvane] A }",
                           "not implemented"},
                          {"#[prefix_enum_doc_attributes] enum E { #[morvane] A }", missing_prefix},
                          {"#[prefix_enum_doc_attributes] enum E { A }", missing_prefix},
                      });
}

TEST(Expand, OnlyTheEnumsOwnFlagsCount) {
  // On a variant the flag does nothing, so the empty comment still aborts.
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "Paragraph breaks",
                      exact_output("enum E { #[ignore_extra_doc_attributes] ///\nA }"));
  // The enum's flag lets its bare `#[doc]` and the variant's empty comment pass, while the prefix
  // flag on a variant writes no prefix.
  EXPECT_PRED_FORMAT2(testing::IsSubstring, R"(=> { write ! ( formatter@mixed , ""@16 ) })",
                      exact_output("#[ignore_extra_doc_attributes] #[doc] enum E {"
                                   "#[prefix_enum_doc_attributes] ///\nA }"));
}

}  // namespace
}  // namespace morvane::test
