#pragma once

// The C++ half of the boundary. `entry.rs` declares the same records and functions for Rust.

#include <cstddef>
#include <cstdint>

#include "tokens/token_stream.hpp"

namespace morvane {

/// One token, in the flat order of `TokenStream`.
struct Record {
  Span span;
  /// For a group, how many records it holds. For an identifier or a literal, how many bytes it
  /// takes of the text, in which the tokens' texts follow each other without gaps.
  std::size_t size;
  TokenKind kind;
  char punct;
  bool joint;
  /// In a reply: stands for the whole input tree that `span` belongs to, and `size` is zero.
  bool from_input;
};

/// A borrowed token stream.
struct Records {
  const Record* records;
  std::size_t count;
  const char* text;
  std::size_t text_size;
};

struct ReplyStorage;

struct Reply {
  /// The tokens or, if the expansion failed, only a text that says why.
  Records output;
  /// Owns what `output` points to.
  ReplyStorage* storage;
  bool failed;
};

static_assert(sizeof(Record) == 3 * sizeof(void*) && offsetof(Record, kind) == 2 * sizeof(void*));
static_assert(sizeof(Records) == 4 * sizeof(void*) && sizeof(Reply) == 6 * sizeof(void*));

extern "C" {

/// Runs the derive. Any exception comes back as a failed reply.
Reply morvane_derive(Records input) noexcept;

/// Frees the storage of a reply; call it once for each.
void morvane_release(ReplyStorage* storage) noexcept;
}

}  // namespace morvane
