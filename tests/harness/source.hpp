#pragma once

// Rust source to tokens and back, so that tests can be written in Rust.

#include <string>
#include <string_view>

#include "tokens/token_stream.hpp"

namespace morvane::test {

/// Makes tokens as the compiler would, from any bytes at all: delimiters are balanced by force.
/// `«` and `»` stand around an invisible group, and `///` starts a doc comment.
TokenStream lex(std::string_view source);

/// The span that `lex` gives the token at a flat index, and the reverse.
inline Span span_at(std::size_t index) { return Span{index + 2}; }
inline std::size_t index_of(Span span) { return static_cast<std::size_t>(span) - 2; }

/// The tokens with a space between each two. The value of a made string is printed unescaped.
std::string render(TokenRange tokens);

/// As `render`, but a joint token has no space after it, and each token that lacks the call-site
/// span is followed by `@mixed` or by `@` and the index of the input token whose span it has.
std::string render_exactly(TokenRange tokens);

/// Source as `render` would print it.
inline std::string normalize(std::string_view source) { return render(lex(source).range()); }

}  // namespace morvane::test
