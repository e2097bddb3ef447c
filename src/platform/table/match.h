#pragma once

namespace table {

/// How a sought value is compared with the keys of an order.
enum class Match {
    Prefix, ///< A text finds the keys that begin with it.
    Exact,  ///< Equal but for trailing blanks.
};

} // namespace table
