#pragma once

#include "platform/files/file.h"

#include <QString>

#include <zlib.h>

#include <map>
#include <string>
#include <vector>

namespace report {

/// Writes the numbered objects of a PDF document one after another, and at the end the table of their places. A stream
/// is compressed on its way to the file, so that it is never held whole.
class PdfFile {
public:
    /// Writes the header.
    explicit PdfFile(files::Replacement& file);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    /// A number for an object that is written later.
    [[nodiscard]] int reserve();
    void write(int number, std::string_view object);

    /// `keys` go into the stream's dictionary beside its length and filter.
    void beginStream(int number, std::string_view keys = {});
    void addToStream(std::string_view bytes);
    void endStream();
    void writeStream(int number, std::string_view keys, std::string_view bytes);

    /// Writes the table of places and the trailer: every reserved number must have been written. `id` is the
    /// document's identifier, of 16 bytes.
    void close(int catalog, int info, const QByteArray& id);

private:
    void begin(int number);
    void deflateInto(int flush);

    files::Replacement& file_;
    std::vector<qint64> places_; ///< Of each object by its number from 1; -1 until it is written.
    z_stream zip_{};
    qint64 streamStart_ = 0;
    int lengthNumber_ = 0;
};

/// A number as the content of a PDF document gives it, without needless zeros. A value that is not finite, or beyond
/// the range of the readers' reals, is an error: written, it would make the file unreadable.
[[nodiscard]] std::string pdfNumber(double value, int decimals = 3);

/// `value` in `digits` capital hexadecimal digits, as codes, glyph numbers and texts are written.
[[nodiscard]] std::string pdfHex(quint32 value, int digits);
/// A text string of UTF-16 with its byte order mark, as readers expect the document's information and the letters of
/// a marked span.
[[nodiscard]] std::string pdfText(QStringView text);

/// A map from the codes of a font's glyphs, of `codeBytes` each, to the letters that they stand for.
[[nodiscard]] std::string textMap(const std::map<quint32, QString>& letters, int codeBytes);

} // namespace report
