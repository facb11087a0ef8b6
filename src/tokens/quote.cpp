/*
 * Turns a fragment of Rust source into tokens and appends them to a stream, with the caller's
 * nodes in place of each `$`. `FragmentReader` walks the text once; the next character picks the
 * method that reads on, and a group reads its content through `read_trees` again. The fragment
 * must balance its delimiters and have one `$` for each node.
 */
#include "tokens/quote.hpp"

#include "tokens/ascii.hpp"

namespace morvane {
namespace {

// NOLINTBEGIN(misc-no-recursion): only as deep as our own fragments nest.
class FragmentReader {
 public:
  FragmentReader(TokenStream& out, std::string_view fragment, const Quotable* nodes)
      : out_(out), rest_(fragment), next_node_(nodes) {}

  /// Reads up to the delimiter that closes the current group, or else to the end.
  void read_trees() {
    while (!rest_.empty()) {
      switch (rest_.front()) {
        case ' ':
        case '\n': take(1); break;
        case '(': read_group(TokenKind::parens); break;
        case '{': read_group(TokenKind::braces); break;
        case '[': read_group(TokenKind::brackets); break;
        // Stays unread, for `read_group` to take once it has closed the group.
        case ')':
        case '}':
        case ']': return;
        case '$': read_node(); break;
        case '"': read_string(); break;
        default: is_ident_start(rest_.front()) ? read_ident() : read_punct();
      }
    }
  }

 private:
  void read_group(TokenKind kind) {
    take(1);
    const std::size_t group = out_.open_group(kind, Span::call_site);
    read_trees();
    out_.close_group(group);
    take(1);
  }

  void read_node() {
    take(1);
    (next_node_++)->print(out_);
  }

  void read_string() {
    take(1);
    out_.push_string(take(rest_.find('"')), Span::call_site);
    take(1);
  }

  void read_ident() {
    std::size_t length = 1;
    while (length < rest_.size() && is_ident_continue(rest_[length])) ++length;
    out_.push_ident(take(length), Span::call_site);
  }

  void read_punct() {
    const std::string_view pair = rest_.substr(0, 2);
    // `->` gives a joint `-` here and a lone `>` below.
    if (pair == "::" || pair == "->" || pair == "=>") {
      out_.push_punct(take(1).front(), Span::call_site, Spacing::joint);
    }
    out_.push_punct(take(1).front(), Span::call_site);
  }

  std::string_view take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    // `substr` shortens a `length` past the end, which `remove_prefix` does not allow, so the
    // count comes from `taken`.
    rest_.remove_prefix(taken.size());
    return taken;
  }

  TokenStream& out_;
  std::string_view rest_;
  const Quotable* next_node_;
};
// NOLINTEND(misc-no-recursion)

}  // namespace

void append_fragment(TokenStream& out, std::string_view fragment,
                     std::initializer_list<Quotable> nodes) {
  // The array behind `nodes` outlives this call, so the reader can hold a bare pointer into it.
  FragmentReader(out, fragment, nodes.begin()).read_trees();
}

void to_tokens(const Ident& ident, TokenStream& out) { out.push_ident(ident.name, ident.span); }
// For a group, the range up to its sibling takes in all its content.
void to_tokens(const Token& tree, TokenStream& out) { out.push_range({&tree, tree.sibling()}); }
void to_tokens(const TokenRange& range, TokenStream& out) { out.push_range(range); }
void to_tokens(const TokenStream& stream, TokenStream& out) { out.push_range(stream.range()); }

}  // namespace morvane
