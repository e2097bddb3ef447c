#pragma once

#include "platform/files/file.h"
#include "platform/report/page.h"

#include <memory>

namespace report {

/// Turns pages into one document. It writes each band out as it comes.
class DocumentWriter : public PageSink {
public:
    /// After the last page.
    virtual void close() = 0;
};

struct Document {
    files::Replacement& file;
    const Layout& layout;
    QString title;
};

[[nodiscard]] std::unique_ptr<DocumentWriter> pdfWriter(const Document& document);
[[nodiscard]] std::unique_ptr<DocumentWriter> htmlWriter(const Document& document);
[[nodiscard]] std::unique_ptr<DocumentWriter> rtfWriter(const Document& document);
[[nodiscard]] std::unique_ptr<DocumentWriter> xmlWriter(const Document& document);

/// Writes a text as UTF-8.
inline void append(files::Replacement& file, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    file.append({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

} // namespace report
