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

// A set of parts goes in whole. Once they are all written and synced in their folder, the folder's claim notes that
// the set is whole and which document it is: from then on the set is completed by whoever finds it, the next export
// into the folder or the next start, should this export die. The old parts are moved into a subfolder rather than
// replaced, so that a failure in between can put them back.

/// The subfolder of a folder of parts that keeps the old parts which the new ones replace.
QString oldPartsIn(const QString& parts) {
    return files::join(parts, "OLD");
}

/// What the claim of a folder of parts notes once the set is whole: the document's name and the number of its parts.
struct WholeSet {
    QString name;
    qsizetype count = 0;

    [[nodiscard]] QString noted() const { return name + '\n' + QString::number(count); }
    [[nodiscard]] static std::optional<WholeSet> of(const QString& noted) {
        const QStringList lines = noted.split('\n');
        bool isNumber = false;
        const qsizetype count = lines.size() == 2 ? lines[1].toLongLong(&isNumber) : 0;
        if (!isNumber || count < 1 || lines[0].isEmpty() || lines[0].startsWith('.') || lines[0].contains('/') ||
            lines[0].contains('\\')) {
            return std::nullopt;
        }
        return WholeSet{lines[0], count};
    }
};

/// The renames that have been made, so that a failure can take them back in turn.
using Moves = std::vector<std::pair<QString, QString>>;

void move(const QString& from, const QString& to, Moves& made) {
    files::rename(from, to);
    made.emplace_back(from, to);
}

/// Puts the parts that are still in their folder in place, and the old ones of the document aside. Each step can be
/// taken again where it was cut off: a part that is in place is no longer in the folder of parts.
void putInPlace(const QString& parts, const QString& path, qsizetype count, Moves& made) {
    const QString folder = files::folderOf(path);
    const QString old = oldPartsIn(parts);
    files::makeFolder(old);
    for (const QString& part : files::listFiles(parts)) {
        const QString target = count == 1 ? path : files::join(folder, part);
        if (const QString kept = files::join(old, files::nameOf(target));
            files::isFile(target) && !files::isFile(kept)) {
            move(target, kept, made);
        }
        move(files::join(parts, part), target, made);
    }
    if (count > 1) {
        for (const QString& older : partsBeyond(path, count)) {
            move(files::join(folder, older), files::join(old, older), made);
        }
    }
}

/// Puts the parts in place of those of the export before, under the lock of their name, so that the parts of one name
/// are always those of one export: another station's export of the same name waits meanwhile. Returns their number.
/// Where that fails, the old parts are put back; where even that fails, `claim` is left standing with the whole set,
/// which the next export or start completes.
qsizetype swapInParts(std::optional<files::FolderClaim>& claim, const QString& parts, const QString& path) {
    constexpr std::chrono::seconds wait{10};
    const files::NameLock lock = files::NameLock::hold(path, wait);
    const qsizetype count = files::listFiles(parts).size();
    // Last, as the parts are synced already: while it stands, the set is whole and goes in.
    claim->note(WholeSet{files::nameOf(path), count}.noted());
    Moves made;
    try {
        putInPlace(parts, path, count, made);
    } catch (const platform::Error&) {
        bool putBack = false;
        platform::tidyUp([&] {
            for (auto move = made.rbegin(); move != made.rend(); ++move) {
                files::rename(move->second, move->first);
            }
            claim->note({});
            putBack = true;
        });
        if (!putBack) {
            claim->leave();
            claim.reset();
        }
        throw;
    }
    return count;
}

/// Returns the number of files written. The parts are made in a folder of their own, so that no other file whose name
/// looks like a part's is counted, moved or deleted. A single part takes the name that was asked for. The folder is
/// claimed from the moment that it appears until the parts are in place, so that another station's export can tell it
/// from one that an export left that died.
qsizetype renderParts(host::Context& context, const Printout& printout, const QString& path, int megabytesPerPart) {
    const QString aside = files::join(files::folderOf(path), '~' + QUuid::createUuid().toString(QUuid::Id128));
    std::optional<files::FolderClaim> claim = files::FolderClaim::make(aside);
    const auto tidy = qScopeGuard([&] {
        // One that was left standing holds the only whole set.
        if (claim) {
            removeParts(claim, aside);
        }
    });
    if (!render(context, printout, files::join(aside, files::nameOf(path)), "DOC", megabytesPerPart)) {
        return 0;
    }
    return swapInParts(claim, aside, path);
}

/// Completes the set of a folder of parts whose claim says that it is whole, as the export that died would have.
/// False where the set's name is locked by another station's export meanwhile: it is left for later.
bool completeSet(files::FolderClaim& claim, const QString& parts) {
    const std::optional<WholeSet> set = WholeSet::of(claim.noted());
    if (!set) {
        return true;
    }
    const QString path = files::join(files::folderOf(parts), set->name);
    const std::optional<files::NameLock> lock = files::NameLock::take(path, std::chrono::seconds(10));
    if (!lock) {
        return false;
    }
    Moves made;
    putInPlace(parts, path, set->count, made);
    return true;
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
                bool completed = false;
                const auto leave = qScopeGuard([&] {
                    // Until its set is in place, the claim's note is all that tells that it is whole.
                    if (!completed) {
                        claim->leave();
                    }
                });
                completed = completeSet(*claim, parts);
                if (!completed) {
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
