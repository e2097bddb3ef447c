/*
 * Expands the caption procedures into one list of field texts per table and serves them from
 * memory. A procedure may start from the list of another, drop some fields and then write its own
 * lines over the rest. The whole library is built at the first request; of and tables read it, and
 * run copies one table's texts into a container.
 */
#include "captions/crea_capt.h"

#include "captions/procedure.h"
#include "platform/base/error.h"
#include "platform/table/container.h"

#include <algorithm>
#include <map>
#include <span>

namespace captions {
namespace {

constexpr std::array groups{
    computerProcedures,    softwareProcedures,     accessoryProcedures,   networkProcedures, codeListProcedures,
    catalogueProcedures,   repairProcedures,       documentProcedures,    systemProcedures,  hardwareScanProcedures,
    scanPatternProcedures, scannedTitleProcedures, scannedFileProcedures,
};

// A line that refers to a shared run stands for the lines of that run, which may refer to further
// runs; its own texts are then not used.
void write(const Line& line, Captions& captions) {
    if (line.run != nullptr) {
        for (const auto& shared : std::span(line.run, line.runSize)) {
            write(shared, captions);
        }
        return;
    }
    const auto find = [&](const QString& field) { return std::ranges::find(captions, field, &FieldCaption::field); };
    const FieldCaption texts{line.field, line.caption, line.comment};
    // A field already in the list keeps its position and gets new texts, even if the line names a
    // place.
    if (const auto inherited = find(texts.field); inherited != captions.end()) {
        *inherited = texts;
    } else if (line.place.previousField != nullptr) {
        // The previous field must already be in the list. With A and C there, B placed after A
        // gives A, B, C.
        captions.insert(std::next(find(line.place.previousField)), texts);
    } else {
        captions.push_back(texts);
    }
}

// The steps run in this order: inherit, drop, write. A field dropped by `without` can thus come
// back through a line of the procedure itself. The chain of `like` must end, as each link is
// expanded by recursion.
Captions expand(const Procedure& procedure) {
    auto captions = procedure.like != nullptr ? expand(*procedure.like) : Captions();
    const auto lacking = QString(procedure.without).split(' ');
    std::erase_if(captions, [&](const FieldCaption& texts) { return lacking.contains(texts.field); });
    for (const auto& line : procedure.lines) {
        write(line, captions);
    }
    return captions;
}

const std::map<QString, Captions>& library() {
    // Built once and never changed after that, so the references that of() returns stay valid
    // while the program runs.
    static const auto expanded = [] {
        std::map<QString, Captions> byTable;
        for (const auto group : groups) {
            for (const auto* procedure : group()) {
                // If two procedures name the same table, the later one replaces the earlier.
                byTable[procedure->table] = expand(*procedure);
            }
        }
        return byTable;
    }();
    return expanded;
}

} // namespace

// Sorted by name, as the map keeps them, not in the order of the groups.
QStringList tables() {
    QStringList names;
    for (const auto& [table, captions] : library()) {
        names << table;
    }
    return names;
}

const Captions& of(const QString& table) {
    // Only the request is put in upper case, so a procedure has to give its table in upper case to
    // be found.
    const auto found = library().find(table.toUpper());
    if (found == library().end()) {
        throw platform::Error(platform::UnknownName, table);
    }
    return found->second;
}

void run(const QString& procedure, table::Container& container) {
    const QString prefix = "CAPT_";
    if (!procedure.startsWith(prefix, Qt::CaseInsensitive)) {
        throw platform::Error(platform::UnknownName, procedure);
    }
    // The container gets the table's name in the letter case of the call. An unknown table throws
    // in of(), before any text is set.
    const auto table = procedure.mid(prefix.size());
    for (const auto& texts : of(table)) {
        container.setProperty(table, texts.field, table::Container::Property::Caption, texts.caption);
        container.setProperty(table, texts.field, table::Container::Property::Comment, texts.comment);
    }
}

} // namespace captions
