#pragma once

#include "app/sample/variant.h"
#include "support/sample/sample_root.h"
#include "support/testing.h"

namespace support {

/// The fixture of tests that run once on a root of each variant.
class InBothVariants : public testing::TestWithParam<host::Variant> {
protected:
    SampleRoot root{GetParam()};
};

} // namespace support

/// Declares a suite of such tests.
#define SUITE_IN_BOTH_VARIANTS(Suite)                                                                                  \
    class Suite : public support::InBothVariants {};                                                                   \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(sample::variants),                                             \
                             [](const auto& test) { return sample::nameOf(test.param).toStdString(); })
