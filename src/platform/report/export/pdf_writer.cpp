#include "platform/base/error.h"
#include "platform/report/export/document_writer.h"
#include "platform/report/page_painter.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

namespace report {
namespace {

/// Qt writes to a device, and no exception may pass through Qt: a failure is kept until we are back in our own code.
class FileDevice : public QIODevice {
public:
    explicit FileDevice(files::Replacement& file) : file_(file) { open(WriteOnly | Unbuffered); }

    void throwIfFailed() const {
        if (failure_) {
            throw platform::Error(*failure_);
        }
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        try {
            if (!failure_) {
                file_.append({data, static_cast<std::size_t>(size)});
            }
        } catch (const platform::Error& error) {
            failure_ = error;
        }
        return size;
    }

private:
    files::Replacement& file_;
    std::optional<platform::Error> failure_;
};

class PdfWriter : public DocumentWriter {
public:
    explicit PdfWriter(const Document& document) : device_(document.file), pdf_(&device_) {
        pdf_.setTitle(document.title);
        setUpPaper(pdf_, document.layout.orientation());
    }

    void beginPage(int /*number*/, Orientation /*orientation*/) override {
        if (!(painter_.isActive() ? pdf_.newPage() : painter_.begin(&pdf_))) {
            throw platform::Error(platform::CannotWrite, pdf_.title());
        }
        page_.emplace(painter_, pdf_.resolution());
    }

    void add(PlacedBand band) override { page_->paint(band); }

    void endPage() override {
        page_.reset();
        device_.throwIfFailed();
    }

    void close() override {
        painter_.end();
        device_.throwIfFailed();
    }

private:
    FileDevice device_;
    QPdfWriter pdf_;
    QPainter painter_;
    std::optional<PagePainter> page_;
};

} // namespace

std::unique_ptr<DocumentWriter> pdfWriter(const Document& document) {
    return std::make_unique<PdfWriter>(document);
}

} // namespace report
