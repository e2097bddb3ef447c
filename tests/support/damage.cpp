#include "support/damage.h"

#include <gtest/gtest.h>

namespace support {

void forEveryDamage(const QByteArray& whole, const std::function<void(const QByteArray& damaged)>& check) {
    for (qsizetype length = 0; length < whole.size() && !testing::Test::HasFailure(); ++length) {
        SCOPED_TRACE(testing::Message() << "cut off after " << length << " bytes");
        check(whole.left(length));
    }
    for (const int flipped : {0x01, 0x20, 0xFF}) {
        for (qsizetype offset = 0; offset < whole.size() && !testing::Test::HasFailure(); ++offset) {
            SCOPED_TRACE(testing::Message() << "bits " << flipped << " flipped in byte " << offset);
            QByteArray damaged = whole;
            damaged[offset] = static_cast<char>(whole[offset] ^ flipped);
            check(damaged);
        }
    }
}

} // namespace support
