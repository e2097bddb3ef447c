#include "platform/report/export_job.h"

#include "platform/files/path.h"
#include "platform/report/export/document_writer.h"
#include "platform/report/paginator.h"

#include <list>

namespace report {
namespace {

struct Format {
    const char* type;
    std::unique_ptr<DocumentWriter> (*writer)(const Document&);
    bool splits = false;
};

constexpr std::array formats{Format{"DOC", rtfWriter, true}, Format{"HTML", htmlWriter}, Format{"PDF", pdfWriter},
                             Format{"RTF", rtfWriter}, Format{"XML", xmlWriter}};

/// A part's number has two digits. The last part takes all that is left.
constexpr std::size_t mostParts = 99;

const Format* formatOf(const QString& type) {
    const auto found =
        std::ranges::find_if(formats, [&](const Format& format) { return type.toUpper() == format.type; });
    return found == formats.end() ? nullptr : &*found;
}

} // namespace

struct ExportJob::State {
    Source source;
    QString file;
    const Format* format = nullptr;
    ExportProgress progress;
    std::optional<qint64> partSize;
    std::list<files::Replacement> rendered;

    [[nodiscard]] bool splits() const { return format->splits && partSize.has_value(); }

    [[nodiscard]] QString pathOfPart(std::size_t number) const {
        const QString name = files::stemOf(file) + QString::number(number).rightJustified(2, u'0') + ".DOC";
        return splits() ? files::join(files::folderOf(file), name) : file;
    }
};

ExportJob::ExportJob(const Source& source) : state_(std::make_unique<State>(State{source})) {}

ExportJob::~ExportJob() = default;

ExportResult ExportJob::setParameters(const QString& file, const QString& type) {
    state_->file = file;
    state_->format = files::nameOf(file).trimmed().isEmpty() ? nullptr : formatOf(type);
    return state_->format != nullptr ? ExportResult::Ready : ExportResult::BadParameters;
}

void ExportJob::setProgress(ExportProgress progress) {
    state_->progress = std::move(progress);
}

void ExportJob::splitDocument(int megabytes) {
    state_->partSize = qint64{megabytes} << 20;
}

void ExportJob::render(const Layout& layout) {
    Q_ASSERT(state_->format != nullptr);
    Paginator pages(layout, state_->source);
    std::list<files::Replacement> parts;
    while (!pages.atEnd()) {
        files::Replacement& file = parts.emplace_back(state_->pathOfPart(parts.size() + 1));
        const auto writer = state_->format->writer({file, layout, files::stemOf(state_->file)});
        const bool isLastPart = !state_->splits() || parts.size() == mostParts;
        do {
            const Page page = pages.next().value();
            writer->write(page);
            if (state_->progress) {
                state_->progress(page.number, pages.percentDone());
            }
        } while (!pages.atEnd() && (isLastPart || file.size() < *state_->partSize));
        writer->close();
        file.prepare();
    }
    state_->rendered = std::move(parts);
}

void ExportJob::finish() {
    for (files::Replacement& file : std::exchange(state_->rendered, {})) {
        file.commit();
    }
}

bool isExportType(const QString& type) {
    return formatOf(type) != nullptr;
}

} // namespace report
