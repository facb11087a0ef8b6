/*
 * Carries the derive across the language boundary. Flat input records become tokens, the derive
 * runs on them, and its output is written as records and text into storage that travels with the
 * reply. An `Abort` comes back as a failed reply with its message, other exceptions as one with a
 * fixed text.
 */
#include "host/entry.hpp"

#include <memory>

#include "lib.hpp"
#include "syntax/error.hpp"

namespace morvane {

struct ReplyStorage {
  std::vector<Record> records;
  std::string text;
};

namespace {

// Only identifiers and literals use up text, since a punctuation mark sits in its own record:
// `a+b` arrives as three records and the text "ab".
TokenStream decode(const Records& input) {
  std::vector<Token> tokens(input.count);
  const char* text = input.text;
  for (std::size_t i = 0; i < input.count; ++i) {
    const Record& record = input.records[i];
    Token& token = tokens[i];
    token.kind = record.kind;
    token.span = record.span;
    token.from_input = true;
    if (token.is_group()) {
      token.extent = record.size;
    } else if (token.kind == TokenKind::punct) {
      token.text += record.punct;
      token.spacing = record.joint ? Spacing::joint : Spacing::alone;
    } else {
      token.text.append(text, record.size);
      text += record.size;
    }
  }
  return TokenStream(std::move(tokens));
}

/// Recurses only into groups that the generators made, so the input has no say in its depth.
void encode(TokenRange trees, ReplyStorage& out) {  // NOLINT(misc-no-recursion)
  for (const Token* token = trees.begin; token != trees.end; token = token->sibling()) {
    // An index rather than a reference, because the nested call may grow the vector and move its
    // records.
    const std::size_t index = out.records.size();
    out.records.push_back(
        {token->span, 0, token->kind, 0, token->spacing == Spacing::joint, token->from_input});
    if (token->from_input) continue;
    if (token->is_group()) {
      encode(TokenRange::inside(*token), out);
      // Counts the records of all nested levels. A group at index 4 that brings the total to 10
      // has size 10 - 4 - 1 = 5.
      out.records[index].size = out.records.size() - index - 1;
    } else if (token->kind == TokenKind::punct) {
      out.records[index].punct = token->text[0];
    } else {
      out.records[index].size = token->text.size();
      out.text += token->text;
    }
  }
}

Reply run(const Records& input) {
  auto storage = std::make_unique<ReplyStorage>();
  bool failed = false;
  try {
    encode(derive_error(decode(input)).range(), *storage);
  } catch (Abort& abort) {
    storage->text = std::move(abort.message);
    failed = true;
  }
  // These refer to the heap object, which `release` leaves alive, so the pointers in the reply
  // hold until the storage is freed.
  const auto& [records, text] = *storage;
  return {{records.data(), records.size(), text.data(), text.size()}, storage.release(), failed};
}

/// Allocates nothing, since memory may be what ran out.
Reply failure(std::string_view fixed_text) {
  return {{nullptr, 0, fixed_text.data(), fixed_text.size()}, nullptr, true};
}

}  // namespace

Reply morvane_derive(Records input) noexcept {
  try {
    return run(input);
  } catch (const std::bad_alloc&) {
    return failure("morvane ran out of memory");
  } catch (...) {
    return failure("internal error in morvane");
  }
}

// A reply with a fixed text has null storage, for which this does nothing.
void morvane_release(ReplyStorage* storage) noexcept {
  const std::unique_ptr<ReplyStorage> owner(storage);
}

}  // namespace morvane
