/*
 * Turns the attributes of a type or a variant into message templates and prints those as `write!`
 * calls. An explicit `morvane` attribute wins over doc comments, which are cleaned and joined into
 * one literal; either text then goes through `expand_shorthand`. A lack of any text comes back as
 * an empty optional for the caller to judge, while attributes that can't make a message throw an
 * `Abort`.
 */
#include "attr.hpp"

#include "syntax/print.hpp"

namespace morvane {
namespace {

constexpr const char* paragraph_break_message =
    "Paragraph breaks in multi-line doc comments are disabled by default by morvane. Please "
    "consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] "
    "attribute to your type next to the derive";

constexpr const char* missing_prefix_message =
    "Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the attribute "
    "or add a doc comment to the enum itself.";

/// Every character with Unicode's White_Space property, in UTF-8.
constexpr std::string_view white_space[] = {
    " ",        "\t",       "\n",       "\v",       "\f",       "\r",       u8"\u0085",
    u8"\u00A0", u8"\u1680", u8"\u2000", u8"\u2001", u8"\u2002", u8"\u2003", u8"\u2004",
    u8"\u2005", u8"\u2006", u8"\u2007", u8"\u2008", u8"\u2009", u8"\u200A", u8"\u2028",
    u8"\u2029", u8"\u202F", u8"\u205F", u8"\u3000",
};

// Repeats the pass over the table until one removes nothing, since a space found late in the table
// can uncover one listed earlier: "\t x" loses the tab in the first pass and the blank in the
// second.
std::string_view trim(std::string_view text) {
  for (std::size_t before = 0; before != text.size();) {
    before = text.size();
    for (const std::string_view space : white_space) {
      const std::size_t size = space.size();
      if (text.substr(0, size) == space) text.remove_prefix(size);
      // The size test comes first because the subtraction would wrap around on a text shorter than
      // this space.
      if (text.size() >= size && text.substr(text.size() - size) == space) text.remove_suffix(size);
    }
  }
  return text;
}

/// Strips the margin, with the `*` that block comments put there, from every line.
std::string clean_doc_text(std::string_view text) {
  std::string lines;
  while (!text.empty()) {
    // Without a newline, `find` gives `npos`, so the rest of the text is taken as the last line.
    const std::string_view whole_line = text.substr(0, text.find('\n'));
    text.remove_prefix(whole_line.size());
    if (!text.empty()) text.remove_prefix(1);

    // Trimmed before the stars go and again after, so " * text" becomes "* text", then " text",
    // then "text".
    std::string_view line = trim(whole_line);
    while (!line.empty() && line.front() == '*') line.remove_prefix(1);
    lines.append(trim(line)).push_back('\n');
  }
  // Blank lines in the middle stay, but those at either end go, so a comment of nothing but stars
  // and spaces comes out empty.
  return std::string(trim(lines));
}

const Attribute* find_attribute(const Attributes& attrs, std::string_view name) {
  for (const Attribute& attr : attrs) {
    if (attr.name == name) return &attr;
  }
  return nullptr;
}

LitStr explicit_message(const Attribute& attr) {
  Result<LitStr> literal = attr.string_argument();
  if (const Error* error = std::get_if<Error>(&literal)) {
    // No message of `string_argument` holds a character that this debug form would escape.
    throw Abort{R"(#[morvane("foo")] must contain string arguments: Error(")" + error->message +
                "\")"};
  }
  return std::get<LitStr>(std::move(literal));
}

}  // namespace

// Only the presence of a flag counts; its arguments are not looked at.
AttrsHelper::AttrsHelper(const Attributes& type_attrs)
    : ignore_extra_docs(find_attribute(type_attrs, "ignore_extra_doc_attributes") != nullptr),
      prefix_enum_docs(find_attribute(type_attrs, "prefix_enum_doc_attributes") != nullptr) {}

std::optional<Display> AttrsHelper::display(const Attributes& attrs) const {
  const Attribute* attr = find_attribute(attrs, "morvane");
  // A `morvane` attribute that is malformed aborts here instead of falling back to the doc
  // comments.
  std::optional<LitStr> text = attr != nullptr ? explicit_message(*attr) : join_doc_comments(attrs);
  if (!text) return std::nullopt;

  Display display{std::move(*text), {}};
  display.expand_shorthand();
  return display;
}

std::optional<VariantDisplay> AttrsHelper::display_with_input(
    const Attributes& enum_attrs, const Attributes& variant_attrs) const {
  // Built before the variant is looked at, so an enum that has the flag but no message aborts even
  // at a variant without one.
  std::optional<Display> enum_prefix = prefix_enum_docs ? display(enum_attrs) : std::nullopt;
  if (prefix_enum_docs && !enum_prefix) throw Abort{missing_prefix_message};

  std::optional<Display> variant_text = display(variant_attrs);
  if (!variant_text) return std::nullopt;
  return VariantDisplay{std::move(*variant_text), std::move(enum_prefix)};
}

std::optional<LitStr> AttrsHelper::join_doc_comments(const Attributes& attrs) const {
  std::optional<LitStr> joined;
  for (const Attribute& attr : attrs) {
    if (attr.name != "doc") continue;
    const std::optional<LitStr> doc = attr.string_value();
    if (!doc) throw Abort{"not implemented"};
    // Takes the span of the first doc comment. It is set before the text is checked, so an empty
    // first comment under `ignore_extra_docs` gives an empty literal rather than none.
    if (!joined) joined = LitStr{"", doc->span};

    const std::string text = clean_doc_text(doc->value);
    // The first empty comment ends the message here, so later paragraphs are not even read.
    if (text.empty() && ignore_extra_docs) break;
    if (text.empty()) throw Abort{paragraph_break_message};
    if (!joined->value.empty()) joined->value += ' ';
    joined->value += text;
  }
  return joined;
}

void to_tokens(const Display& display, TokenStream& out) {
  quote_into(out, "write!($, $ $)", formatter, display.text_literal, display.arg_tokens);
}

void to_tokens(const VariantDisplay& display, TokenStream& out) {
  // Each `?` leaves the generated method at a failed write. The last `write!` has none, so its
  // result becomes the value of the arm.
  if (display.enum_prefix) {
    quote_into(out, R"($?; write!($, ": ")?;)", *display.enum_prefix, formatter);
  }
  to_tokens(display.variant_text, out);
}

}  // namespace morvane
