#pragma once

// The envelope of our own file formats: a signature, a length, the contents and their checksum. What passes it was
// written by us, whole.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <optional>

namespace table {

[[nodiscard]] QByteArray sealBytes(QByteArrayView signature, const QByteArray& contents);
/// The contents of the envelope at the start of `bytes`, or nothing for a damaged or foreign one.
[[nodiscard]] std::optional<QByteArray> unsealBytes(QByteArrayView signature, const QByteArray& bytes);

template <typename Contents>
[[nodiscard]] QByteArray seal(QByteArrayView signature, const Contents& contents) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << contents;
    return sealBytes(signature, bytes);
}

template <typename Contents>
[[nodiscard]] std::optional<Contents> unseal(QByteArrayView signature, const QByteArray& sealed) {
    const auto bytes = unsealBytes(signature, sealed);
    if (!bytes) {
        return std::nullopt;
    }
    QDataStream stream(*bytes);
    stream.setVersion(QDataStream::Qt_6_0);
    Contents contents;
    stream >> contents;
    return stream.status() == QDataStream::Ok ? std::optional(std::move(contents)) : std::nullopt;
}

} // namespace table
