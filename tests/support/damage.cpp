#include "support/damage.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr int blockSize = 32;

} // namespace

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

int TableBytes::headerSize() const {
    return qFromLittleEndian<quint16>(bytes.constData() + 8);
}

int TableBytes::recordSize() const {
    return qFromLittleEndian<quint16>(bytes.constData() + 10);
}

int TableBytes::descriptionOf(const char* field) const {
    for (int at = blockSize; at + blockSize < bytes.size() && bytes[at] != '\r'; at += blockSize) {
        if (qstrncmp(bytes.constData() + at, field, 11) == 0) {
            return at;
        }
    }
    ADD_FAILURE() << "no field " << field;
    return -1;
}

int TableBytes::fieldAt(const char* field, int row) const {
    int offset = 1;
    for (int at = blockSize; at < descriptionOf(field); at += blockSize) {
        offset += static_cast<unsigned char>(bytes[at + 16]);
    }
    return headerSize() + (row - 1) * recordSize() + offset;
}

int TableBytes::widthOf(const char* field) const {
    return static_cast<unsigned char>(bytes[descriptionOf(field) + 16]);
}

void TableBytes::setHeaderSize(int size) {
    qToLittleEndian<quint16>(static_cast<quint16>(size), bytes.data() + 8);
}

void TableBytes::setRecordSize(int size) {
    qToLittleEndian<quint16>(static_cast<quint16>(size), bytes.data() + 10);
}

} // namespace support
