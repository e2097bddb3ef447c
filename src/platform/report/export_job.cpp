/*
 * Renders a report into one or more files in two steps, so that nothing is committed before the
 * whole report has been laid out. setParameters() picks the writer and has to return Ready before
 * render() runs. render() pulls the pages from the paginator through Parts, which opens a file and
 * a writer for each part and hands the bands on. The closed files then wait in the state until
 * finish() commits them.
 */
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

// The type is compared in upper case, so `pdf` finds `PDF`. The pointer goes into a constant array
// and stays valid for the whole run.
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

    // With the stem `list`, part 3 is `list03.DOC` in the file's own folder; without splitting,
    // the number is ignored.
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
    // Widened before the shift, which would overflow an int from 2048 megabytes on; 2 gives
    // 2097152 bytes.
    state_->partSize = qint64{megabytes} << 20;
}

/// Passes the bands on to the part being written, and begins the next part between two pages once this one is full.
class ExportJob::Parts : public PageSink {
public:
    Parts(const State& state, const Layout& layout) : state_(state), layout_(layout) {}

    void beginPage(int number, Orientation orientation) override {
        // A part is measured only where a page begins, so it can pass the limit by the rest of a
        // page. isLastPart() comes first because partSize may be read only when splitting.
        if (writer_ == nullptr || (!isLastPart() && files.back().size() >= *state_.partSize)) {
            closePart();
            files.emplace_back(state_.pathOfPart(files.size() + 1));
            writer_ = state_.format->writer({files.back(), layout_, files::stemOf(state_.file)});
        }
        writer_->beginPage(number, orientation);
        page_ = number;
    }
    void add(PlacedBand band) override { writer_->add(std::move(band)); }
    void endPage() override {
        writer_->endPage();
        ended.push_back(page_);
    }

    void closePart() {
        if (writer_ != nullptr) {
            writer_->close();
            files.back().prepare();
        }
    }

    // A list, because a writer keeps a reference to its file, which must not move in memory as
    // more are added.
    std::list<files::Replacement> files;
    std::vector<int> ended; ///< Numbers of the pages that have ended since the caller last looked.

private:
    [[nodiscard]] bool isLastPart() const { return !state_.splits() || files.size() == mostParts; }

    const State& state_;
    const Layout& layout_;
    std::unique_ptr<DocumentWriter> writer_;
    int page_ = 0;
};

void ExportJob::render(const Layout& layout) {
    Q_ASSERT(state_->format != nullptr);
    Paginator pages(layout, state_->source);
    Parts parts(*state_, layout);
    while (pages.next(parts)) {
        // Emptied as it is taken, so that each page is reported once.
        for (const int page : std::exchange(parts.ended, {})) {
            if (state_->progress) {
                state_->progress(page, pages.percentDone());
            }
        }
    }
    parts.closePart();
    state_->rendered = std::move(parts.files);
}

void ExportJob::finish() {
    // Emptied before the commits, so that a second call finds nothing to commit.
    for (files::Replacement& file : std::exchange(state_->rendered, {})) {
        file.commit();
    }
}

bool isExportType(const QString& type) {
    return formatOf(type) != nullptr;
}

} // namespace report
