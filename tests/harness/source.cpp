/*
 * Splits Rust source into a flat token array and prints such an array back. `Lexer` eats its input
 * from the front and, on closing a group, writes the number of tokens inside it into the opener;
 * `render_tokens` finds the ends of groups from these extents. Spans are made from flat indices,
 * so an exact rendering can show which input token a span came from.
 */
#include "harness/source.hpp"

#include <algorithm>
#include <vector>

#include "tokens/ascii.hpp"

namespace morvane::test {
namespace {

struct Delimiters {
  TokenKind kind;
  std::string_view open;
  std::string_view close;
};

constexpr Delimiters all_delimiters[] = {{TokenKind::parens, "(", ")"},
                                         {TokenKind::braces, "{", "}"},
                                         {TokenKind::brackets, "[", "]"},
                                         {TokenKind::invisible, "«", "»"}};

bool starts_with(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool starts_with_punct(std::string_view text) {
  return text.substr(0, 1).find_first_of("=<>!~+-*/%^&|@.,;:#$?'") == 0;
}

// The `r#` of a raw identifier and the `$` of `$crate` are passed over first, as neither `#` nor
// `$` continues a word. Bytes above 127 count as letters, but `«` and `»` end the word so that
// `read_delimiter` sees them.
std::size_t word_length(std::string_view text) {
  std::size_t length = starts_with(text, "r#") ? 2 : 0;
  if (starts_with(text, "$crate")) length = 1;
  for (; length < text.size(); ++length) {
    const std::string_view rest = text.substr(length);
    const bool non_ascii =
        (rest[0] & 0x80) != 0 && !starts_with(rest, "«") && !starts_with(rest, "»");
    if (!non_ascii && !is_ident_continue(rest[0])) break;
  }
  return length;
}

/// The length of the string literal that starts the text, or zero.
std::size_t string_length(std::string_view text) {
  // In `br##"a"##` the prefix ends at 2 and the quote is at 4, so the string closes at a quote
  // with two hashes.
  const std::size_t hashes = std::min(text.find_first_not_of("bcr"), text.size());
  const std::size_t open = text.find_first_not_of('#', hashes);
  const bool raw = hashes != 0 && text[hashes - 1] == 'r';
  if (open == std::string_view::npos || text[open] != '"' || (!raw && open != hashes)) return 0;

  const std::string close = '"' + std::string(open - hashes, '#');
  // Outside raw strings a backslash takes the next byte along, so `\"` does not close. An unclosed
  // string runs to the end of the text.
  for (std::size_t at = open + 1; at < text.size(); at += !raw && text[at] == '\\' ? 2U : 1U) {
    if (starts_with(text.substr(at), close)) return at + close.size();
  }
  return text.size();
}

class Lexer {
 public:
  explicit Lexer(std::string_view source) : rest_(source) {}

  TokenStream run() {
    while (!rest_.empty()) {
      if (!read_delimiter()) read_leaf();
    }
    while (!open_groups_.empty()) close();
    return TokenStream(std::move(tokens_));
  }

 private:
  bool read_delimiter() {
    for (const Delimiters& delimiters : all_delimiters) {
      if (eat(delimiters.open)) return open(delimiters.kind), true;
      // A closer ends the innermost group whatever its kind, so `(]` is one pair of parentheses.
      if (eat(delimiters.close)) return close(), true;
    }
    return false;
  }

  void read_leaf() {
    // Must come before punctuation, which would take the slashes. The comment becomes `#[doc =
    // "..."]`, so its text is token 4 when it comes first; the raw string keeps quotes and
    // backslashes as they are.
    if (eat("///")) {
      push(TokenKind::punct, "#");
      open(TokenKind::brackets);
      push(TokenKind::ident, "doc");
      push(TokenKind::punct, "=");
      push(TokenKind::literal, "r###\"" + take(rest_.find('\n')) + "\"###");
      close();
    } else if (const std::size_t string = string_length(rest_)) {
      // Tested before words, since `r"a"` also starts like one.
      push(TokenKind::literal, take(string));
    } else if (const std::size_t word = word_length(rest_)) {
      const TokenKind kind = is_digit(rest_[0]) ? TokenKind::literal : TokenKind::ident;
      push(kind, take(word));
    } else if (starts_with_punct(rest_)) {
      Token& punct = push(TokenKind::punct, take(1));
      // `take` has already moved on, so `rest_` begins with what follows the mark. A quote is
      // joint with the name of its lifetime.
      if (punct.is_punct('\'') || starts_with_punct(rest_)) punct.spacing = Spacing::joint;
    } else {
      take(1);
    }
  }

  Token& push(TokenKind kind, std::string text) {
    const Span span = span_at(tokens_.size());
    return tokens_.emplace_back(Token{kind, span, std::move(text), Spacing::alone, true});
  }

  void open(TokenKind kind) {
    // An index stays valid while the vector of tokens grows; a pointer would not.
    open_groups_.push_back(tokens_.size());
    push(kind, "");
  }

  void close() {
    if (open_groups_.empty()) return;
    // For `(a b)` the opener is at 0 and 3 tokens exist, so the extent is 2. Nested tokens count
    // too.
    tokens_[open_groups_.back()].extent = tokens_.size() - open_groups_.back() - 1;
    open_groups_.pop_back();
  }

  bool eat(std::string_view text) { return starts_with(rest_, text) && !take(text.size()).empty(); }

  std::string take(std::size_t length) {
    // `substr` cuts the length to what is left, so `npos` takes the rest.
    std::string taken(rest_.substr(0, length));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
  std::vector<Token> tokens_;
  std::vector<std::size_t> open_groups_;
};

const Delimiters& delimiters_of(const Token& group) {
  return *std::find_if(std::begin(all_delimiters), std::end(all_delimiters),
                       [&](const Delimiters& delimiters) { return delimiters.kind == group.kind; });
}

std::string render_tokens(TokenRange tokens, bool exactly) {
  std::string out;
  std::vector<const Token*> open_groups;
  for (const Token* token = tokens.begin; token != tokens.end; ++token) {
    if (token->is_group()) {
      out += delimiters_of(*token).open;
      open_groups.push_back(token);
    }
    out += token->kind == TokenKind::string ? '"' + token->text + '"' : token->text;
    if (exactly && token->span != Span::call_site) {
      out +=
          token->span == Span::mixed_site ? "@mixed" : "@" + std::to_string(index_of(token->span));
    }
    if (!exactly || token->spacing == Spacing::alone) out += ' ';
    // Several groups may end after one token, innermost first; an empty group ends right after its
    // own opener.
    for (; !open_groups.empty() && open_groups.back()->sibling() == token + 1;
         open_groups.pop_back()) {
      out.append(delimiters_of(*open_groups.back()).close) += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

TokenStream lex(std::string_view source) { return Lexer(source).run(); }
std::string render(TokenRange tokens) { return render_tokens(tokens, /*exactly=*/false); }
std::string render_exactly(TokenRange tokens) { return render_tokens(tokens, /*exactly=*/true); }

}  // namespace morvane::test
