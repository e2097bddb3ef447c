/*
 * Lists the two variants and turns a variant into its name and back.
 */
#pragma once

#include "host/globals.h"
#include "platform/text/strings.h"

#include <array>
#include <optional>

namespace sample {

inline constexpr std::array variants{host::Variant::Delmaro, host::Variant::Torvelin};

// The name comes from a temporary host::Globals set to that variant, and variantNamed compares
// with the same result, so both directions agree.
[[nodiscard]] inline QString nameOf(host::Variant variant) {
    return host::Globals{.variant = variant}.cUniv();
}

/// Whatever the letter case.
[[nodiscard]] inline std::optional<host::Variant> variantNamed(const QString& name) {
    for (const auto variant : variants) {
        if (text::sameName(name, nameOf(variant))) {
            return variant;
        }
    }
    // A name that fits neither variant is no error here; the caller has to test the result before
    // using it.
    return std::nullopt;
}

} // namespace sample
