#include "library/output/full_export.h"

#include "library/output/tiskex_progress.h"
#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/folder_claim.h"
#include "platform/files/name_lock.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace library {
namespace {

const char* refusalOf(report::ExportResult result) {
    switch (result) {
    case report::ExportResult::WordUnavailable: return "Nelze spustit Word...";
    case report::ExportResult::WordTooOld: return "Výstup je určen pouze pro Word verze 2000 a vyšší...";
    default: return exportRefused;
    }
}

bool render(host::Context& context, const Printout& printout, const QString& path, const QString& type,
            int megabytesPerPart = partMegabytes) {
    tiskex_progress progress(context.messenger);
    report::ExportJob job(printout.source);
    if (const auto result = job.setParameters(path, type); result != report::ExportResult::Ready) {
        context.warn(refusalOf(result));
        return false;
    }
    progress.attachTo(job);
    job.splitDocument(megabytesPerPart);
    job.render(printout.layout);
    job.finish();
    return true;
}

/// Whether a folder is one in which an export makes the parts of a document.
bool holdsParts(const QString& name) {
    static const QRegularExpression pattern("^~[0-9a-f]{32}$");
    return pattern.match(name).hasMatch();
}

/// Removes a folder of parts once its claim has been given up. One that somebody else claims meanwhile is theirs.
void removeParts(std::optional<files::FolderClaim>& claim, const QString& parts) {
    claim.reset();
    platform::tidyUp([&] { files::removeFolder(parts); });
}

/// The parts of a document of this name that an earlier export made beyond the `count` of this one.
QStringList partsBeyond(const QString& path, qsizetype count) {
    static const QRegularExpression numbered("^(.*)([0-9]{2})\\.DOC$", QRegularExpression::CaseInsensitiveOption);
    QStringList beyond;
    for (const QString& name : files::listFiles(files::folderOf(path), "*.DOC")) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch() && text::sameName(match.captured(1), files::stemOf(path)) &&
            match.captured(2).toInt() > count) {
            beyond << name;
        }
    }
    return beyond;
}

/// Puts the parts in place of those of the export before, under the lock of their name, so that the parts of one name
/// are always those of one export: another station's export of the same name waits meanwhile. Returns their number.
qsizetype swapInParts(const QString& aside, const QString& path) {
    constexpr std::chrono::seconds wait{10};
    const files::NameLock lock = files::NameLock::hold(path, wait);
    const QString folder = files::folderOf(path);
    const QStringList parts = files::listFiles(aside);
    for (const QString& part : parts) {
        files::rename(files::join(aside, part), parts.size() == 1 ? path : files::join(folder, part));
    }
    if (parts.size() > 1) {
        for (const QString& older : partsBeyond(path, parts.size())) {
            files::removeFile(files::join(folder, older));
        }
    }
    return parts.size();
}

/// Returns the number of files written. The parts are made in a folder of their own, so that no other file whose name
/// looks like a part's is counted, moved or deleted. A single part takes the name that was asked for. The folder is
/// claimed from the moment that it appears until the parts are in place, so that another station's export can tell it
/// from one that an export left that died.
qsizetype renderParts(host::Context& context, const Printout& printout, const QString& path, int megabytesPerPart) {
    const QString aside = files::join(files::folderOf(path), '~' + QUuid::createUuid().toString(QUuid::Id128));
    std::optional<files::FolderClaim> claim = files::FolderClaim::make(aside);
    const auto tidy = qScopeGuard([&] { removeParts(claim, aside); });
    if (!render(context, printout, files::join(aside, files::nameOf(path)), "DOC", megabytesPerPart)) {
        return 0;
    }
    return swapInParts(aside, path);
}

} // namespace

void clearAbandonedExports(const QString& folder) noexcept {
    platform::tidyUp([&] {
        files::clearAbandonedReplacements(folder);
        files::FolderClaim::clearAbandonedMaking(folder);
        for (const QString& name : files::listFolders(folder)) {
            if (!holdsParts(name)) {
                continue;
            }
            // Each is cleared or left on its own: one that another station claims is its export's, at work.
            const QString parts = files::join(folder, name);
            platform::tidyUp([&] {
                std::optional<files::FolderClaim> claim = files::FolderClaim::take(parts);
                if (!claim) {
                    return;
                }
                files::clearAbandonedReplacements(parts);
                for (const QString& part : files::listFiles(parts)) {
                    files::removeFile(files::join(parts, part), files::Durability::MayBeUndone);
                }
                removeParts(claim, parts);
            });
        }
    });
}

bool openInDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(files::resolve(path)));
}

QString outputPath(const host::Globals& globals, const QString& name) {
    return files::join(globals.absolute(globals.PathTisk), name);
}

void exportAndOpen(host::Context& context, const Printout& printout, const QString& path, const QString& type,
                   const FileOpener& open, int megabytesPerPart) {
    clearAbandonedExports(files::folderOf(path));
    const qsizetype written = type == "DOC" ? renderParts(context, printout, path, megabytesPerPart)
                                            : (render(context, printout, path, type) ? 1 : 0);
    if (written == 0) {
        return;
    }
    if (type == "XML") {
        context.inform("XML soubor byl vygenerován ...");
    } else if (written > 1) {
        context.inform("DOC soubory byly vygenerovány ...");
    } else if (!open(path)) {
        context.inform("Sestava byla vygenerována, nemáte asociován spouštěcí program ...");
    }
}

} // namespace library
