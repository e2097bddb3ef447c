#pragma once

#include "platform/report/layout.h"
#include "platform/report/source.h"

#include <functional>
#include <memory>

namespace report {

/// What an export job answers to its parameters. DOC is written as the RTF document, without a word processor, so this
/// job itself never gives the two answers that concern one.
enum class ExportResult { Ready = 0, WordUnavailable = 1, WordTooOld = 2, BadParameters = 3 };

/// Called after each page.
using ExportProgress = std::function<void(int page, double percent)>;

/// Writes a report into a document, page by page. Until `finish` no file changes, so a job that fails or is dropped
/// leaves the earlier file as it was.
class ExportJob {
public:
    explicit ExportJob(const Source& source);
    ~ExportJob();
    ExportJob(const ExportJob&) = delete;
    ExportJob& operator=(const ExportJob&) = delete;

    /// `type` is "DOC", "HTML", "PDF", "RTF" or "XML". Go on only after `Ready`.
    [[nodiscard]] ExportResult setParameters(const QString& file, const QString& type);
    void setProgress(ExportProgress progress);
    /// Has a DOC written as parts of about this size, even where one is enough: NAME01.DOC, NAME02.DOC ... in place of
    /// NAME.DOC. Other types are never split.
    void splitDocument(int megabytes);

    /// Throws what binding the layout and writing files throw.
    void render(const Layout& layout);
    /// Puts the files in their places.
    void finish();

private:
    struct State;
    class Parts;
    std::unique_ptr<State> state_;
};

/// Whether `setParameters` knows this type.
[[nodiscard]] bool isExportType(const QString& type);

} // namespace report
