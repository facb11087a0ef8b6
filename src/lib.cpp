/*
 * Parses the item, derives its implementation and returns the tokens. An `Error` from either step
 * becomes compile-error tokens, while an `Abort` passes through to the caller.
 */
#include "lib.hpp"

#include "expand.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace morvane {

TokenStream derive_error(const TokenStream& item) {
  const Result<DeriveInput> input = parse_derive_input(item.range());
  if (const Error* error = std::get_if<Error>(&input)) return to_compile_error(*error);

  Result<TokenStream> output = derive(std::get<DeriveInput>(input));
  if (const Error* error = std::get_if<Error>(&output)) return to_compile_error(*error);
  return std::get<TokenStream>(std::move(output));
}

}  // namespace morvane
