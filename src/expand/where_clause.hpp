#pragma once

#include "syntax/item.hpp"

namespace morvane {

/// The item's own where clause, or an empty one, with `::core::fmt::Display` added for every type
/// parameter that has no trait bound.
WhereClause generate_where_clause(const Generics& generics);

}  // namespace morvane
