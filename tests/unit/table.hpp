#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "harness/source.hpp"
#include "syntax/parse.hpp"

namespace morvane::test {

struct Case {
  std::string input;
  std::string expected;
};

/// Checks that `observe` turns the input of each case into what the case expects.
inline void check(std::string (*observe)(const std::string&), std::initializer_list<Case> cases) {
  for (const auto& [input, expected] : cases) EXPECT_EQ(observe(input), expected) << input;
}

/// As `check`, where what is expected is Rust source, whose white space does not matter.
inline void check_tokens(TokenStream (*observe)(const std::string&),
                         std::initializer_list<Case> cases) {
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(render(observe(input).range()), normalize(expected)) << input;
  }
}

/// An item that must parse, with the tokens that it borrows from.
struct Parsed {
  explicit Parsed(const std::string& source) : tokens(lex(source)) {
    Result<DeriveInput> result = parse_derive_input(tokens.range());
    if (const Error* error = std::get_if<Error>(&result)) {
      ADD_FAILURE() << error->message << " in " << source;
    } else {
      input = std::get<DeriveInput>(std::move(result));
    }
  }

  TokenStream tokens;
  DeriveInput input;
};

}  // namespace morvane::test
