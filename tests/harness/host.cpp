/*
 * Turns lexed source into records and one joined text, in which only the sizes of the leaves
 * separate them; punctuation goes into its record instead.
 */
#include "harness/host.hpp"

#include "harness/source.hpp"

namespace morvane::test {

Request::Request(std::string_view source) {
  const TokenStream tokens = lex(source);
  for (const Token* token = tokens.range().begin; token != tokens.range().end; ++token) {
    Record record{token->span, token->extent, token->kind, 0, token->spacing == Spacing::joint,
                  true};
    if (token->kind == TokenKind::punct) {
      record.punct = token->text[0];
    } else if (!token->is_group()) {
      // Replaces the extent, which stays as the size of a group.
      record.size = token->text.size();
      text += token->text;
    }
    records.push_back(record);
  }
}

}  // namespace morvane::test
