// Any tokens must give one of the four aborts, or records that the Rust layer can rebuild.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "harness/host.hpp"
#include "harness/source.hpp"
#include "tokens/ascii.hpp"

namespace morvane::test {
namespace {

// Aborts so that the fuzzer keeps the input as a crash.
void require(bool holds, std::string_view what) {
  if (holds) return;
  std::cerr << "broken: " << what << '\n';
  std::abort();
}

// Compares beginnings only, because the first of these aborts goes on with `: Error(...)` and its
// details. `rfind(start, 0)` looks at position 0 alone.
bool is_known_abort(std::string_view message) {
  const auto starts = {"#[morvane(\"foo\")] must contain", "not implemented", "Paragraph breaks",
                       "Missing doc comment on enum"};
  return std::any_of(starts.begin(), starts.end(),
                     [&](const char* start) { return message.rfind(start, 0) == 0; });
}

bool is_identifier(std::string_view text) {
  return !text.empty() && is_ident_start(text[0]) &&
         std::all_of(text.begin(), text.end(), is_ident_continue);
}

// Walks the flat records depth first and cuts made identifiers and strings off `text`. The
// recursion shares `text` by reference, so sizes must match it in record order.
void check_trees(const Record* record, const Record* end, std::string_view& text,
                 std::size_t input_size) {
  for (; record != end; ++record) {
    const bool input_span = record->span > Span::mixed_site;
    // Spans above `mixed_site` name an input token, so their index must be in range; a record with
    // another span must not claim to come from the input.
    require(input_span ? index_of(record->span) < input_size : !record->from_input, "span");
    if (record->from_input || record->kind == TokenKind::punct) continue;

    require(record->kind != TokenKind::literal && record->kind != TokenKind::invisible, "kind");
    if (record->kind == TokenKind::ident || record->kind == TokenKind::string) {
      require(record->size <= text.size(), "text size");
      require(record->kind == TokenKind::string || is_identifier(text.substr(0, record->size)),
              "identifier");
      text.remove_prefix(record->size);
    } else {
      // The group's own record counts in `end - record`: with 4 records left, a size of 3 still
      // fits and 4 does not.
      require(record->size < static_cast<std::size_t>(end - record), "group size");
      check_trees(record + 1, record + 1 + record->size, text, input_size);
      record += record->size;
    }
  }
}

void check(std::string_view source) {
  const Request request(source);
  const Call call(request);
  std::string_view text = call.text();
  if (call.failed()) return require(is_known_abort(text), text);

  const Records& output = call.output();
  require(output.count != 0, "some output");
  check_trees(output.records, output.records + output.count, text, request.records.size());
  // Text left over would mean that the sizes and the text disagree.
  require(text.empty(), "all text used");
}

}  // namespace
}  // namespace morvane::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  morvane::test::check({data, size});
  return 0;
}
