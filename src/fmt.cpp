// Placeholder rewriting, for the `Display` record of attr.hpp.

#include "attr.hpp"
#include "tokens/ascii.hpp"

namespace morvane {
namespace {

std::string_view take(std::string_view& cursor, std::size_t length) {
  const std::string_view taken = cursor.substr(0, length);
  cursor.remove_prefix(length);
  return taken;
}

std::string_view take_while(std::string_view& cursor, bool (*accepts)(char)) {
  std::size_t length = 0;
  while (length < cursor.size() && accepts(cursor[length])) ++length;
  return take(cursor, length);
}

/// Advances past a name, and returns the binding of that named field.
std::string take_ident(std::string_view& cursor) {
  return std::string(take_while(cursor, is_ident_continue));
}

/// Advances past digits, and returns the binding of that positional field.
std::string take_int(std::string_view& cursor) {
  return std::string("_").append(take_while(cursor, is_digit));
}

}  // namespace

void Display::expand_shorthand() {
  const Span span = text_literal.span;
  std::string_view cursor = text_literal.value;
  std::string text;
  TokenStream args;

  for (auto brace = cursor.find('{'); brace != std::string_view::npos; brace = cursor.find('{')) {
    text += take(cursor, brace + 1);
    if (cursor.empty()) return;
    const char first = cursor.front();
    if (first == '{') {
      text += take(cursor, 1);
      continue;
    }
    if (!is_ident_continue(first)) return;
    const std::string name = is_digit(first) ? take_int(cursor) : take_ident(cursor);
    if (cursor.empty()) return;
    args.push_punct(',', span);
    args.push_ident(name, span);
  }
  text += cursor;

  text_literal = LitStr{std::move(text), span};
  arg_tokens = std::move(args);
}

}  // namespace morvane
