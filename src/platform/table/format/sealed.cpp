/*
 * Joins a signature, a little-endian length, the contents and their MD5 into one array, and takes
 * such an array apart again, giving nothing when a part does not fit.
 */
#include "platform/table/format/sealed.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace table {
namespace {

constexpr qsizetype lengthSize = 4;

QByteArray checksum(const QByteArray& contents) {
    return QCryptographicHash::hash(contents, QCryptographicHash::Md5);
}

} // namespace

QByteArray sealBytes(QByteArrayView signature, const QByteArray& contents) {
    QByteArray length(lengthSize, '\0');
    qToLittleEndian(static_cast<quint32>(contents.size()), length.data());
    return signature.toByteArray() + length + contents + checksum(contents);
}

std::optional<QByteArray> unsealBytes(QByteArrayView signature, const QByteArray& bytes) {
    const qsizetype start = signature.size() + lengthSize;
    if (bytes.size() < start || !bytes.startsWith(signature)) {
        return std::nullopt;
    }
    // `mid` stops at the end of `bytes`. A length that reaches too far thus leaves no bytes for
    // the checksum, and the comparison fails. Bytes after the checksum are ignored.
    QByteArray contents = bytes.mid(start, qFromLittleEndian<quint32>(bytes.constData() + signature.size()));
    if (!QByteArrayView(bytes).sliced(start + contents.size()).startsWith(checksum(contents))) {
        return std::nullopt;
    }
    return contents;
}

} // namespace table
