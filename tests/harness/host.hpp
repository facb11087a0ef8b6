#pragma once

// Calls the C++ entry the way the Rust layer does.

#include <string>
#include <string_view>
#include <vector>

#include "host/entry.hpp"

namespace morvane::test {

/// The records of some source, as `lex` reads it.
struct Request {
  explicit Request(std::string_view source);

  std::vector<Record> records;
  std::string text;
};

/// One call of the entry, whose reply it releases.
class Call {
 public:
  explicit Call(const Request& request)
      : reply_(morvane_derive({request.records.data(), request.records.size(), request.text.data(),
                               request.text.size()})) {}
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call() { morvane_release(reply_.storage); }

  bool failed() const { return reply_.failed; }
  const Records& output() const { return reply_.output; }
  std::string_view text() const { return {reply_.output.text, reply_.output.text_size}; }

 private:
  Reply reply_;
};

}  // namespace morvane::test
