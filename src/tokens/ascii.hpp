#pragma once

// Unlike <cctype>, these don't depend on a locale that the host process may have set.

namespace morvane {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool is_ident_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool is_ident_continue(char c) { return is_ident_start(c) || is_digit(c); }

}  // namespace morvane
