/*
 * Turns the source spelling of a string literal token into the text it stands for. `LitStr::read`
 * strips prefix and quotation marks, then keeps raw content as it is or has `unescape` resolve it.
 * The readers of escapes take from the front of `rest` and append to `out`; after a failure both
 * are left part-way, and `LitStr::read` drops the text.
 */
#include "syntax/lit_str.hpp"

#include "tokens/ascii.hpp"

namespace morvane {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool eat(std::string_view& rest, char expected) {
  if (rest.empty() || rest.front() != expected) return false;
  rest.remove_prefix(1);
  return true;
}

/// Passes one hexadecimal digit and shifts it into `value`.
bool eat_hex_digit(std::string_view& rest, char32_t& value) {
  if (rest.empty()) return false;
  const char digit = rest.front();
  // Setting this bit turns an ASCII capital into its small letter: `F`, 0x46, becomes 0x66.
  const char lower = static_cast<char>(digit | 0x20);
  if (!is_digit(digit) && (lower < 'a' || lower > 'f')) return false;
  value = value * 16 + static_cast<char32_t>(is_digit(digit) ? digit - '0' : lower - 'a' + 10);
  rest.remove_prefix(1);
  return true;
}

void push_utf8(char32_t code, std::string& out) {
  constexpr char32_t lead_bits[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Each bound reached adds a trailing byte of six bits: 0x20AC reaches two and becomes E2 82 AC.
  int trailing = int{code >= 0x80} + int{code >= 0x800} + int{code >= 0x10000};
  out += static_cast<char>(lead_bits[trailing] | code >> (6 * trailing));
  while (trailing-- > 0) out += static_cast<char>(0x80 | (code >> (6 * trailing) & 0x3F));
}

/// Reads the `7f` of `\x7f`.
bool read_ascii_escape(std::string_view& rest, std::string& out) {
  char32_t code = 0;
  for (int digit = 0; digit < 2; ++digit) {
    if (!eat_hex_digit(rest, code)) return false;
  }
  push_utf8(code, out);
  return code < 0x80;
}

/// Reads the `{1_F600}` of `\u{1_F600}`.
bool read_unicode_escape(std::string_view& rest, std::string& out) {
  char32_t code = 0;
  if (!eat(rest, '{') || !eat_hex_digit(rest, code)) return false;
  while (!eat(rest, '}')) {
    // Tested after each digit, so `code` is at most 0x10FFFF before the next one multiplies it by
    // 16 and cannot overflow.
    if ((!eat(rest, '_') && !eat_hex_digit(rest, code)) || code > 0x10FFFF) return false;
  }
  push_utf8(code, out);
  // Rust admits no surrogate as a character.
  return code < 0xD800 || code > 0xDFFF;
}

/// Reads what follows a backslash.
bool read_escape(std::string_view& rest, std::string& out) {
  if (rest.empty()) return false;
  const char letter = rest.front();
  rest.remove_prefix(1);
  switch (letter) {
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case '0': out += '\0'; return true;
    case '\\':
    case '\'':
    case '"': out += letter; return true;
    case 'x': return read_ascii_escape(rest, out);
    case 'u': return read_unicode_escape(rest, out);
    case '\r':
    case '\n':
      while (eat(rest, ' ') || eat(rest, '\t') || eat(rest, '\n') || eat(rest, '\r')) continue;
      return true;
    default: return false;
  }
}

bool unescape(std::string_view rest, std::string& out) {
  // The search restarts behind each escape, so the second backslash of `\\n` starts no new one.
  for (std::size_t at = rest.find('\\'); at != npos; at = rest.find('\\')) {
    out += rest.substr(0, at);
    rest.remove_prefix(at + 1);
    if (!read_escape(rest, out)) return false;
  }
  out += rest;
  return true;
}

}  // namespace

std::optional<LitStr> LitStr::read(const Token& token) {
  if (token.kind != TokenKind::literal) return std::nullopt;
  std::string_view rest = token.text;
  // A `b` or `c` prefix is not passed, so the test for the quotation mark turns such literals
  // away.
  const bool raw = eat(rest, 'r');
  while (raw && eat(rest, '#')) continue;
  if (!eat(rest, '"')) return std::nullopt;

  // Only hashes and a suffix can follow the closing quotation mark.
  const std::size_t close = rest.rfind('"');
  if (close == npos) return std::nullopt;
  const std::string_view content = rest.substr(0, close);

  LitStr literal{std::string(raw ? content : ""), token.span, &token};
  if (!raw && !unescape(content, literal.value)) return std::nullopt;
  return literal;
}

}  // namespace morvane
