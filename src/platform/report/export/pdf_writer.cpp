// The pages are written as the preview draws them, with the faces that it draws with. A page goes out band by band into
// its compressed stream: a layout scaled down to fit the paper puts thousands of rows on one page, and no part of the
// document is held whole.

#include "platform/report/export/document_writer.h"
#include "platform/report/export/pdf_text.h"
#include "platform/report/page_painter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPageSize>

namespace report {
namespace {

constexpr double ruleThickness = 0.5; // In points, as the preview draws it.

/// The paper as Qt's printer and preview know it, whose size is rounded to whole points.
QSize pointsOf(Orientation orientation) {
    const QSize portrait = QPageSize(QPageSize::A4).sizePoints();
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

std::string reference(int number) {
    return std::to_string(number) + " 0 R";
}

/// When the document is made: the moment that `SOURCE_DATE_EPOCH` gives, in seconds since 1970, where it is set, so
/// that a build of documents gives the same bytes each time, and otherwise now.
QDateTime creationTime() {
    bool number = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&number);
    return number && seconds >= 0 ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime::currentDateTimeUtc();
}

class PdfWriter : public DocumentWriter {
public:
    explicit PdfWriter(const Document& document)
        : pdf_(document.file), title_(document.title), paper_(pointsOf(document.layout.orientation())),
          catalog_(pdf_.reserve()), pageTree_(pdf_.reserve()), resources_(pdf_.reserve()), info_(pdf_.reserve()) {}

    void beginPage(int /*number*/, Orientation /*orientation*/) override {
        const int page = pages_.emplace_back(pdf_.reserve());
        const int content = pdf_.reserve();
        pdf_.write(page, "<< /Type /Page /Parent " + reference(pageTree_) + " /MediaBox [0 0 " +
                             std::to_string(paper_.width()) + ' ' + std::to_string(paper_.height()) + "] /Resources " +
                             reference(resources_) + " /Contents " + reference(content) + " >>");
        pdf_.beginStream(content);
    }

    void add(PlacedBand band) override {
        std::string content;
        for (const Item& item : band.items) {
            if (fontScale(item.font) > 0) {
                content += item.type == ObjectType::Line ? ruleOf(item) : textOf(item);
            }
        }
        pdf_.addToStream(content);
    }

    void endPage() override { pdf_.endStream(); }

    void close() override {
        pdf_.write(resources_, "<< /ProcSet [/PDF /Text] /Font << " + text_.writeFaces() + ">> >>");
        std::string kids;
        for (const int page : pages_) {
            kids += reference(page) + ' ';
        }
        pdf_.write(pageTree_, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
        pdf_.write(catalog_, "<< /Type /Catalog /Pages " + reference(pageTree_) + " >>");
        const std::string date = "D:" + creationTime().toString("yyyyMMddHHmmss").toStdString() + 'Z';
        pdf_.write(info_, "<< /Title " + pdfText(title_) + " /CreationDate (" + date + ") >>");
        // Of what tells this document from others, and the same for the same report made at the same moment.
        const QByteArray id =
            QCryptographicHash::hash(QByteArray::fromStdString(date) + title_.toUtf8(), QCryptographicHash::Md5);
        pdf_.close(catalog_, info_, id);
    }

private:
    [[nodiscard]] static double points(double length) { return length / unitsPerPoint; }
    /// From the bottom of the paper, as PDF counts.
    [[nodiscard]] double fromBottom(double top) const { return paper_.height() - points(top); }

    [[nodiscard]] std::string box(double left, double top, double width, double height) const {
        return pdfNumber(points(left)) + ' ' + pdfNumber(fromBottom(top) - height) + ' ' + pdfNumber(points(width)) +
               ' ' + pdfNumber(height) + " re f\n";
    }

    [[nodiscard]] std::string ruleOf(const Item& rule) const {
        return box(rule.left, rule.top + rule.ascent, rule.width, ruleThickness);
    }

    [[nodiscard]] std::string textOf(const Item& item) {
        return item.text.isEmpty() ? std::string()
                                   : text_.of(item, {points(item.left), fromBottom(item.top + item.ascent)});
    }

    PdfFile pdf_;
    QString title_;
    QSize paper_; ///< In whole points.
    int catalog_;
    int pageTree_;
    int resources_;
    int info_;
    std::vector<int> pages_;
    PdfText text_{pdf_};
};

} // namespace

std::unique_ptr<DocumentWriter> pdfWriter(const Document& document) {
    return std::make_unique<PdfWriter>(document);
}

} // namespace report
