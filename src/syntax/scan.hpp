#pragma once

// Types and expressions are never taken apart: these functions only find where one ends. That
// needs no recursion, and lets syntax that Rust adds later pass through.

#include "syntax/cursor.hpp"

namespace morvane {

/// Advances past one type. Stops before the first `,`, `;`, `:`, `=`, `>`, `#` or item body that
/// lies outside every angle bracket; the `>` of `->` closes nothing.
TokenRange take_type(Cursor& cursor);

/// Advances past one bound: as `take_type`, but also stops before a `+`.
TokenRange take_bound(Cursor& cursor);

/// Whether a type, or a list of bounds or predicates, cannot go on with the next token.
bool at_type_end(const Cursor& cursor);

/// Advances past one expression. Stops before the first `,` that lies outside all generic
/// arguments and closure parameters.
void skip_expression(Cursor& cursor);

/// Advances past a `for<…>` binder, if there is one.
bool eat_binder(Cursor& cursor);

}  // namespace morvane
