#pragma once

#include <optional>

#include "syntax/cursor.hpp"
#include "syntax/item.hpp"

namespace morvane {

/// Advances past the `<…>` of an item, if it has one. Throws an `Error` where that is malformed.
Generics parse_generics(Cursor& cursor);

/// Advances past a where clause, if there is one. Throws an `Error` where that is malformed.
std::optional<WhereClause> parse_where_clause(Cursor& cursor);

}  // namespace morvane
