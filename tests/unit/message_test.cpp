/*
 * Checks the step from attributes to format string, apart from the rest of the expansion.
 * `message` puts the attributes on a unit struct and returns the text with the argument tokens
 * straight behind it, so an expected `{}, a` is the string `{}` followed by the tokens `, a`.
 */
#include "attr.hpp"
#include "unit/table.hpp"

namespace morvane::test {
namespace {

/// The format string and the arguments that the attributes of a struct make, or the abort's text.
std::string message(const std::string& attributes) {
  const Parsed item(attributes + "\nstruct S;");
  try {
    const auto display = AttrsHelper(item.input.attrs).display(item.input.attrs);
    return display ? display->text_literal.value + render(display->arg_tokens.range()) : "none";
  } catch (const Abort& abort) {
    return abort.message;
  }
}

TEST(Message, DocCommentsAreCleanedAndJoined) {
  // Paths such as `a::doc` or `doc::a` are not doc attributes. One run of stars is cut from the
  // start of a line: `**Note**` becomes `Note**`, while `* * c` keeps its second star. Lines
  // inside one attribute stay lines, separate attributes are joined by a space, and U+200B is
  // kept, as it is not white space.
  check(message, {
                     {"#[allow(a)] #[a::doc = \"a\"] #[::doc = \"a\"] #[doc::a]", "none"},
                     {"/// a \n#[allow(a)]\n///b", "a b"},
                     {"/// **Note** a * b\n///  * * c", "Note** a * b * c"},
                     {R"(#[doc = "\n * a\r\n *\n * b\n "] /// c)", "a\n\nb c"},
                     {R"(#[doc = "\u{a0}\u{85}*\u{2003}à\u{200b} \u{3000}"])", "à\u200b"},
                     {R"(#[«doc = ««"a"»»»] #[«doc» = "b"])", "a b"},
                     {"/// a\n///\n#[doc(hidden)] #[ignore_extra_doc_attributes(any tokens)]", "a"},
                     {"#[ignore_extra_doc_attributes] /// *\n/// a", ""},
                 });
}

TEST(Message, EveryWhiteSpaceCharacterIsTrimmed) {
  // Raw strings pass the escapes on unread, so that they are decoded as part of the Rust literal.
  const std::string spaces =
      R"(\t\n\x0b\x0c\r \u{85}\u{a0}\u{1680}\u{2000}\u{2001}\u{2002}\u{2003}\u{2004}\u{2005})"
      R"(\u{2006}\u{2007}\u{2008}\u{2009}\u{200a}\u{2028}\u{2029}\u{202f}\u{205f}\u{3000})";
  EXPECT_EQ(message("#[doc = \"" + spaces + "a" + spaces + "\"]"), "a");
}

TEST(Message, FirstMorvaneAttributeReplacesDocComments) {
  check(message, {
                     {R"(#[doc(hidden)] #[doc = ""] #[morvane(" *a ")] #[morvane])", " *a "},
                     {R"(#[morvane[r"{a}"]])", "{}, a"},
                     {R"(#[morvane{«"\u{7b}0}"»}])", "{}, _0"},
                 });
}

TEST(Message, FirstFaultyDocAttributeAborts) {
  const std::string paragraph_break =
      "Paragraph breaks in multi-line doc comments are disabled by default by morvane. Please "
      "consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] "
      "attribute to your type next to the derive";
  // The first two cases hold the same two faults, and the earlier one decides the abort.
  check(message, {
                     {"/// a\n///\n#[doc(hidden)]", paragraph_break},
                     {"/// a\n#[doc(hidden)] ///", "not implemented"},
                     {"#[doc]", "not implemented"},
                     {R"(#[doc("a")])", "not implemented"},
                     {R"(#[doc = b"a"])", "not implemented"},
                     {R"(#[doc = "a".b()])", "not implemented"},
                     {R"(#[doc = «concat!("a")»])", "not implemented"},
                 });
}

TEST(Message, MalformedMorvaneAttributeAborts) {
  const auto abort = [](const std::string& error) {
    return "#[morvane(\"foo\")] must contain string arguments: Error(\"" + error + "\")";
  };
  check(message,
        {
            {"#[morvane]", abort("expected attribute arguments in parentheses: #[morvane(...)]")},
            {R"(#[morvane = "a"])", abort("expected parentheses: #[morvane(...)]")},
            {"#[morvane()]", abort("unexpected end of input, expected string literal")},
            {R"(#[morvane(b"a")])", abort("expected string literal")},
            {R"(#[morvane(("a"))])", abort("expected string literal")},
            {R"(#[morvane("a",)])", abort("unexpected token")},
        });
}

TEST(Message, PlaceholderNamesBecomeArguments) {
  // The name moves out and the format stays: `{1:>8}` gives `{:>8}` and `_1`, and `x` used twice
  // is passed twice. A number ends at the first letter, so `{0abc}` gives `{abc}` and `_0`.
  check(message, {
                     {"/// é {x} {1:>8}{x:?}", "é {} {:>8}{:?}, x , _1 , x"},
                     {"/// {{x}} {{{y} }", "{{x}} {{{} }, y"},
                     {"/// {_a1.y} {007} {0abc} {xé}", "{.y} {} {abc} {é}, _a1 , _007 , _0 , x"},
                     {"/// {azAZ09} {Z} {90}", "{} {} {}, azAZ09 , Z , _90"},
                 });
}

TEST(Message, OnePlaceholderWithoutANameLeavesAllUnchanged) {
  // Moving only `x` out of `{x} {}` would leave two placeholders for one argument.
  for (const std::string text : {"{x} {}", "{x} {:?}", "{ x}", "{é}", "{x} {y", "{0", "{x} {"}) {
    EXPECT_EQ(message("/// " + text), text);
  }
}

}  // namespace
}  // namespace morvane::test
