#include "syntax/scan.hpp"

namespace morvane {
namespace {

/// The words that lead into a type or an operand, and so never end one.
constexpr std::string_view leading_keywords[] = {
    "as", "async", "break", "const", "dyn",  "else", "extern", "fn",     "for",   "if",    "impl",
    "in", "let",   "loop",  "match", "move", "mut",  "return", "unsafe", "while", "yield",
};

bool at_leading_keyword(const Cursor& cursor) {
  const Token* token = cursor.peek();
  for (const std::string_view keyword : leading_keywords) {
    if (token != nullptr && token->is_ident(keyword)) return true;
  }
  return false;
}

bool at_name(const Cursor& cursor) {
  return cursor.at(TokenKind::ident) && !at_leading_keyword(cursor);
}

/// As `eat_lifetime`, but leaves a fragment that only starts with one, as a labelled `$expr` does.
bool eat_whole_lifetime(Cursor& cursor) {
  if (Cursor ahead = cursor; ahead.at_fragment()) {
    Cursor fragment = Cursor::inside(ahead.next_tree());
    if (!fragment.eat_lifetime() || !fragment.at_end()) return false;
  }
  return cursor.eat_lifetime();
}

/// Advances from a `<` past the `>` that closes it.
void skip_angle_brackets(Cursor& cursor) {
  std::size_t depth = 0;
  do {
    if (cursor.at_end()) throw cursor.expected("`>`");
    if (cursor.eat('-', '>')) continue;
    const Token& token = cursor.next_tree();
    if (token.is_punct('<')) ++depth;
    if (token.is_punct('>')) --depth;
  } while (depth != 0);
}

/// Advances past one piece of a type, and returns whether that was a name or could stand for one.
bool skip_type_piece(Cursor& cursor, bool after_name) {
  if (eat_whole_lifetime(cursor)) return false;
  if (cursor.at_fragment() || at_name(cursor)) {
    cursor.next_tree();
    return true;
  }
  if (cursor.at('<')) {
    skip_angle_brackets(cursor);
  } else if (!cursor.eat(':', ':') && !cursor.eat('-', '>')) {
    const bool calls_macro = cursor.next().is_punct('!') && after_name;
    if (calls_macro) cursor.next();  // Its braces are not the item's body.
  }
  return false;
}

TokenRange take_type_or_bound(Cursor& cursor, bool is_bound) {
  const Cursor start = cursor;
  bool after_name = false;
  while (!at_type_end(cursor) && !(is_bound && cursor.at('+'))) {
    if (after_name && at_name(cursor)) break;  // A comma is missing.
    after_name = skip_type_piece(cursor, after_name);
  }
  if (cursor.since(start).empty()) throw cursor.expected(is_bound ? "bound" : "type");
  return cursor.since(start);
}

/// Advances over patterns, in which no `<` compares and no `|` starts a closure, to `end` or `in`.
void skip_patterns(Cursor& cursor, char end) {
  while (!cursor.at(end) && !cursor.at_keyword("in")) {
    if (cursor.at('<')) {
      skip_angle_brackets(cursor);
    } else if (!cursor.eat('.', '=')) {
      cursor.next_tree();
    }
  }
}

/// Finds the end of an expression. All turns on what a `<` or a `|` means, which the tokens before
/// it decide: where an operand is due they open a list, and after one they are operators.
class ExpressionScanner {
 public:
  explicit ExpressionScanner(Cursor& cursor) : cursor_(cursor) {}

  void run() {
    while (!cursor_.at_end() && !cursor_.at(',') && !at_next_variant()) {
      state_ = step();
    }
    if (state_ == State::start) throw cursor_.expected("expression");
  }

 private:
  enum class State { start, operand_due, after_name, after_operand };

  bool operand_is_due() const { return state_ == State::start || state_ == State::operand_due; }

  /// A name or an attribute cannot follow an operand: a comma is missing.
  bool at_next_variant() const {
    return !operand_is_due() && !cursor_.at_fragment() && (at_name(cursor_) || cursor_.at('#'));
  }

  State step() {
    if (eat_whole_lifetime(cursor_)) return State::operand_due;
    if (cursor_.at(TokenKind::braces)) in_type_ = false;  // Those of a `$block` too.
    if (cursor_.at_fragment()) return pass_operand();
    if (eat_binder(cursor_)) return State::operand_due;
    if (cursor_.at(TokenKind::ident)) return pass_word();
    if (cursor_.at(TokenKind::punct)) return pass_punctuation();
    return pass_operand();
  }

  State pass_operand() {
    cursor_.next_tree();
    return State::after_operand;
  }

  State pass_word() {
    const bool keyword = at_leading_keyword(cursor_);
    const Token& word = cursor_.next();
    if (word.is_ident("as")) in_type_ = true;
    if (word.is_ident("let") || word.is_ident("for")) skip_patterns(cursor_, '=');
    if (keyword) return State::operand_due;
    return word.is_ident("_") ? State::after_operand : State::after_name;
  }

  State pass_punctuation() {
    if (cursor_.eat(':', ':')) return State::operand_due;
    if (cursor_.eat('-', '>')) {
      in_type_ = true;
      return State::operand_due;
    }
    const bool takes_arguments = operand_is_due() || (in_type_ && state_ == State::after_name);
    if (takes_arguments && cursor_.at('<') && !cursor_.at('<', '=')) {
      skip_angle_brackets(cursor_);
      return State::after_operand;
    }
    return operand_is_due() ? pass_prefix() : pass_operator();
  }

  State pass_prefix() {
    const Token& prefix = cursor_.next();
    if (prefix.is_punct('!') && in_type_) return State::after_operand;  // The never type.
    if (prefix.is_punct('#')) cursor_.eat(TokenKind::brackets);
    if (prefix.is_punct('|')) {
      skip_patterns(cursor_, '|');
      cursor_.expect('|');
    }
    return State::operand_due;
  }

  State pass_operator() {
    in_type_ = false;
    if (cursor_.eat('?')) return State::after_operand;
    if (!cursor_.eat('<', '<') && !cursor_.eat('|', '|')) cursor_.next();
    return State::operand_due;
  }

  Cursor& cursor_;
  State state_ = State::start;
  /// In the type of a cast or of a closure's result, where a name takes `<…>` without `::`.
  bool in_type_ = false;
};

}  // namespace

TokenRange take_type(Cursor& cursor) { return take_type_or_bound(cursor, /*is_bound=*/false); }
TokenRange take_bound(Cursor& cursor) { return take_type_or_bound(cursor, /*is_bound=*/true); }

bool at_type_end(const Cursor& cursor) {
  const Token* token = cursor.peek();
  if (token == nullptr || token->kind == TokenKind::braces) return true;
  if (Cursor ahead = cursor; ahead.eat(':', ':')) {
    return ahead.at(':');  // A colon that a macro left joint, then a path: `T:` and `::Trait`.
  }
  return token->kind == TokenKind::punct &&
         std::string_view(",;:=>#").find(token->text[0]) != std::string_view::npos;
}

void skip_expression(Cursor& cursor) { ExpressionScanner(cursor).run(); }

bool eat_binder(Cursor& cursor) {
  Cursor ahead = cursor;
  if (!ahead.eat_keyword("for") || !ahead.at('<')) return false;
  skip_angle_brackets(ahead);
  cursor = ahead;
  return true;
}

}  // namespace morvane
