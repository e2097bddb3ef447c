#include "pair_checks.h"

#include "pair_operations.h"
#include "pair_reader.h"

#include "app/sample/root.h"
#include "library/application/recovery.h"
#include "library/application/start_up_clearing.h"
#include "library/output/full_export.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/store/store_archive.h"
#include "maint/store/store_swap.h"
#include "platform/files/disk.h"
#include "sestavy/store/tables.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace pairs {
namespace {

using sestavy::QueryId;

/// One try to change an object, from its line in the diary to the line of its outcome.
struct Write {
    QString version;
    int start = -1;
    int end = -1;
    QString outcome; ///< "done", "refused", "fault" or "killed".
};

/// The objects that every run watches, with what they held when the root was made.
const std::map<QString, QString> watched{
    {"filter", "0"},
    {"report", "0"},
    {"title", "0"},
    {"grid", "0"},
    {"setting:I_SPOLECNE", "0"},
    {"layout:" + Names::existingLayout, "M0x0"},
};

QString initialOf(const QString& object) {
    const auto found = watched.find(object);
    return found == watched.end() ? QString("-") : found->second;
}

/// What a restore of this kind does to an object: puts it back as it was when the root was made ("puts back"), may do
/// so ("may put back": what the archive holds of it is not known here), or leaves it alone ("").
QString restoreOf(const QString& operation, const QString& object) {
    const bool store = object == "filter" || object == "report" || object == "title" || object.startsWith("def:");
    if (operation == "data_restore") {
        if (store || object == "grid" || object.startsWith("record:")) {
            return "puts back";
        }
        return object.startsWith("export:") ? QString() : QString("may put back");
    }
    if (operation == "store_restore" && (store || object.startsWith("layout:"))) {
        return "puts back";
    }
    return {};
}

/// The tries of each object, and the restores, as the diary gives them.
struct History {
    std::map<QString, std::vector<Write>> writes;
    std::vector<std::pair<QString, Write>> restores;
};

History historyOf(const std::vector<DiaryLine>& lines, Tally& tally) {
    History history;
    struct Open {
        DiaryLine line;
        int start = 0;
    };
    std::map<QString, Open> open;
    const auto close = [&](const QString& process, int end, const QString& outcome) {
        const auto found = open.find(process);
        if (found == open.end()) {
            return;
        }
        const DiaryLine& tried = found->second.line;
        const Write write{tried.version, found->second.start, end, outcome};
        if (tried.operation.endsWith("_restore")) {
            history.restores.emplace_back(tried.operation, write);
        } else if (tried.object != "-" && tried.object != "issued" && tried.object != "record") {
            history.writes[tried.object].push_back(write);
        }
        open.erase(found);
    };
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        const DiaryLine& line = lines[static_cast<std::size_t>(index)];
        if (line.event == "try") {
            open[line.process] = {line, index};
        } else if (line.event == "saved") {
            history.writes[line.object].push_back({line.version, index, index, "done"});
        } else if (line.event == "words") {
            tally.refusals[line.operation].insert(line.version);
            // The diary holds each text on one line.
            const QString busy = QString(sestavy::storeBusyText).section('\n', 0, 0);
            tally.refusedForUsers[line.operation] += line.version.startsWith(busy) ? 1 : 0;
        } else if (line.event == "waited") {
            tally.noteWait(line.operation, line.version.toInt());
        } else if (line.event == "unshown") {
            ++tally.unshown[line.operation];
        } else if (line.event == "killed") {
            ++tally.kills;
            close(line.process, index, "killed");
        } else {
            if (line.event == "done") {
                ++tally.done[line.operation];
            } else if (line.event == "refused") {
                ++tally.refused[line.operation];
            } else if (line.event == "fault") {
                tally.fault(line.object, line.operation + ": " + line.version);
            }
            close(line.process, index, line.event);
        }
    }
    for (auto& [process, left] : std::map(open)) {
        close(process, static_cast<int>(lines.size()), "killed");
    }
    return history;
}

/// The versions that the object may hold now: each that was written, or may have been, and that no save which started
/// after it ended has replaced.
std::set<QString> candidatesOf(const QString& object, const History& history, QStringList& others) {
    std::vector<Write> writes{{initialOf(object), -1, -1, "done"}};
    const auto found = history.writes.find(object);
    if (found != history.writes.end()) {
        writes.insert(writes.end(), found->second.begin(), found->second.end());
    }
    for (const auto& [operation, restore] : history.restores) {
        const QString effect = restoreOf(operation, object);
        if (effect == "puts back") {
            writes.push_back({initialOf(object), restore.start, restore.end, restore.outcome});
        } else if (!effect.isEmpty() && restore.outcome != "refused") {
            // Held possible whatever came later.
            writes.push_back({initialOf(object), restore.start, std::numeric_limits<int>::max(), "fault"});
        }
    }
    std::set<QString> candidates;
    for (const Write& write : writes) {
        const bool mayHold = write.outcome != "refused";
        const bool replaced = std::ranges::any_of(
            writes, [&](const Write& later) { return later.outcome == "done" && later.start > write.end; });
        if (mayHold && !replaced) {
            candidates.insert(write.version);
        } else {
            others << write.version;
        }
    }
    return candidates;
}

void checkObjects(const QString& root, const QString& scratch, const History& history, Tally& tally) {
    std::set<QString> objects;
    for (const auto& [object, initial] : watched) {
        objects.insert(object);
    }
    for (const auto& [object, writes] : history.writes) {
        objects.insert(object);
    }
    Reader reader(root, scratch);
    for (const QString& object : objects) {
        QStringList others;
        const std::set<QString> candidates = candidatesOf(object, history, others);
        const QString found = reader.observed(object);
        const auto matches = [&](const QString& version) { return reader.expected(object, version) == found; };
        if (std::ranges::any_of(candidates, matches)) {
            continue;
        }
        QString shown = found;
        if (object.startsWith("export:") && !candidates.empty()) {
            const QString nearest = reader.expected(object, *candidates.rbegin());
            const auto differs = std::ranges::mismatch(found, nearest).in1 - found.begin();
            shown = QString("%1 bytes, not %2, from byte %3").arg(found.size()).arg(nearest.size()).arg(differs);
        }
        const QString line = object + " holds " + shown.left(120) + ", expected one of " +
                             QStringList(candidates.begin(), candidates.end()).join(' ');
        if (found.startsWith("damaged")) {
            tally.fault("damaged", line);
        } else if (std::ranges::any_of(others, matches) || found == "-") {
            tally.fault("lost", line);
        } else {
            tally.fault("mixed", line);
        }
    }
}

/// Each tag of a table counts its rows.
void checkWhole(const QString& path, Tally& tally) {
    table::DataSession session;
    table::Cursor& table = session.open(path);
    const int rows = table.count();
    for (const table::Tag& tag : table.tags()) {
        if (!tag.filter.isEmpty()) {
            continue;
        }
        table.setOrder(tag.name);
        if (table.count() != rows) {
            tally.fault("not whole", path.section('/', -2) + " by " + tag.name);
        }
    }
}

int idNumber(const QString& id) {
    return id.trimmed().mid(2).toInt();
}

void checkTables(const QString& root, Tally& tally) {
    host::Globals globals;
    sample::describeRoot(root, host::Variant::Delmaro, globals);
    for (const QString& name : files::listFiles(globals.Path)) {
        if (name.endsWith(".DBF", Qt::CaseInsensitive)) {
            checkWhole(globals.inData(name), tally);
        }
    }
    const QString store = sestavy::storeFolder(root);
    for (const QString& name : sestavy::DefSoubory()) {
        checkWhole(store + '/' + name, tally);
    }
    table::DataSession session;
    table::Cursor& counter = session.open(store + "/VX_ID");
    const int next = counter.first() ? idNumber("HW" + counter.text("ID_VALUE")) : -1;
    table::Cursor& queries = session.open(store + "/VX_LIST");
    for (bool more = queries.first(); more; more = queries.next()) {
        if (const int number = idNumber(queries.text("F_QUERY_ID")); number > next) {
            tally.fault("counter behind", QString("%1 beyond the counter's %2").arg(number).arg(next));
        }
    }
}

/// What work left in the root: hidden names of the file layer, folders of an export's parts, and anything in the
/// folders that only work in progress uses.
void checkLeftovers(const QString& root, Tally& tally) {
    static const QRegularExpression parts("^~[0-9a-f]{32}$");
    for (QDirIterator entry(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         entry.hasNext();) {
        entry.next();
        const QString name = entry.fileName();
        const QString where = QDir(root).relativeFilePath(entry.filePath());
        // The settings' lock is told apart, as it stays in every folder that settings were saved into.
        if (name == ".~delmaro-variables") {
            tally.fault("left settings lock", where);
        } else if (name.startsWith(".~delmaro-") || parts.match(name).hasMatch()) {
            tally.fault("left", where);
        }
    }
    host::Globals globals;
    sample::describeRoot(root, host::Variant::Delmaro, globals);
    for (const QString& folder : {globals.PathPrac, globals.PathPom}) {
        if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            tally.fault("left", QDir(root).relativeFilePath(folder) + " is not empty");
        }
    }
}

/// The program's start: it brings back or finishes work that broke off. The output folder is as the next export
/// finds it, which clears what dead exports left.
void startProgram(Station& station, Tally& tally) {
    station.messenger.messages.clear();
    const table::Lock reservation = station.data.reserve();
    station.data.u_ZavriFile();
    const bool started = reservation && library::recoverRestore(station.context, station.data) &&
                         library::recoverRebuild(station.context, station.data) && maint::recoverStore(station.context);
    library::clearAbandonedArchive(station.context);
    library::clearAbandonedLocksAndTemporaries(station.context.globals);
    library::clearAbandonedExports(library::outputPath(station.context.globals, ""));
    if (!started) {
        tally.fault("no start", station.messenger.texts().join(' '));
    }
}

/// An archive that the run made restores whole.
void checkArchives(Station& station, const std::vector<DiaryLine>& lines, Tally& tally) {
    const auto made = [&](const QString& operation, const QString& version) {
        return std::ranges::any_of(lines, [&](const DiaryLine& line) {
            return line.operation == operation && line.event == "done" && line.version == version;
        });
    };
    station.messenger.messages.clear();
    station.data.u_ZavriFile();
    if (made("store_archive", "-") && !maint::restoreStore(station.context, station.path(Names::archive))) {
        tally.fault("archive", "the store's archive does not restore: " + station.messenger.texts().join(' '));
    }
    if (made("data_archive", "packed") &&
        !maint::Obnova(station.target, maint::ArchiveType::PackedData, station.path(Names::archive))) {
        tally.fault("archive", "the data's archive does not restore: " + station.messenger.texts().join(' '));
    }
}

/// The work that needs the store to itself, and the users whose sessions it must wait for.
const QStringList keepers{"reindex", "maintenance", "upgrade", "store_restore", "store_archive"};
const QStringList storeUsers{"filter", "report", "copy", "rename", "delete", "layout_new", "layout_old"};

/// A keeper beside users gets its turn once their short sessions end, and a user who waits is given a notice.
void checkTurns(const QStringList& operations, Tally& tally) {
    for (const QString& keeper : operations) {
        const bool besideUsers =
            std::ranges::any_of(operations, [](const QString& other) { return storeUsers.contains(other); });
        // A keeper may be refused in words for other reasons, such as a start at the other station that clears the
        // work folder at that moment; only the users' sessions must never keep it out.
        if (keepers.contains(keeper) && besideUsers) {
            for (int refusal = 0; refusal < tally.refusedForUsers[keeper]; ++refusal) {
                tally.fault("keeper refused", keeper + " refused beside a user's sessions");
            }
        }
    }
    for (const auto& [operation, waits] : tally.unshown) {
        tally.fault("waited silently", QString("%1 waited past the silence without a notice %2 times, %3 ms at most")
                                           .arg(operation)
                                           .arg(waits)
                                           .arg(tally.longestWait[operation]));
    }
}

} // namespace

void Tally::noteWait(const QString& operation, int milliseconds) {
    longestWait[operation] = std::max(longestWait[operation], milliseconds);
}

void Tally::fault(const QString& kind, const QString& example) {
    ++faults[kind];
    if (examples.size() < 12) {
        examples << kind + ": " + example;
    }
}

int Tally::faultCount() const {
    int count = 0;
    for (const auto& [kind, number] : faults) {
        count += number;
    }
    return count;
}

QString Tally::summary(const QString& pair) const {
    QStringList outcomes;
    for (const auto& [operation, number] : done) {
        outcomes << QString("%1 %2 done").arg(operation).arg(number);
    }
    for (const auto& [operation, number] : refused) {
        outcomes << QString("%1 %2 refused").arg(operation).arg(number);
    }
    QStringList kinds;
    for (const auto& [kind, number] : faults) {
        kinds << QString("%1 %2").arg(kind).arg(number);
    }
    QStringList waits;
    for (const auto& [operation, milliseconds] : longestWait) {
        waits << QString("%1 %2 ms").arg(operation).arg(milliseconds);
    }
    return QString("pair %1 | %2 | longest without a notice: %3 | kills %4 | faults %5 | %6")
        .arg(pair, outcomes.join(", "), waits.join(", "))
        .arg(kills)
        .arg(faultCount())
        .arg(kinds.isEmpty() ? QString("none") : kinds.join(", "));
}

Tally checkRoot(const QString& root, const QString& scratch, const QStringList& operations) {
    Tally tally;
    const std::vector<DiaryLine> lines = readDiary(root + "/diary");
    const History history = historyOf(lines, tally);
    checkTurns(operations, tally);
    Station station(root, 0);
    startProgram(station, tally);
    station.data.u_ZavriFile();
    checkObjects(root, scratch, history, tally);
    checkTables(root, tally);
    checkLeftovers(root, tally);
    checkArchives(station, lines, tally);
    return tally;
}

} // namespace pairs
