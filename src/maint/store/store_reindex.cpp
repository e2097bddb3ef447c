/*
 * Renews the definition tables by making empty ones in a second folder and appending the old rows
 * to them. `reindexStore` does this within `replaceStore`, which supplies both folders, and then
 * tells the user the outcome. The old tables are all opened before the new ones are made, and stay
 * open in one session until the copying is over.
 */
#include "maint/store/store_reindex.h"

#include "maint/store/store_swap.h"
#include "platform/files/path.h"
#include "sestavy/store/id_counter.h"
#include "sestavy/store/tables.h"

#include <algorithm>

namespace maint {
namespace {

void tell(const platform::Progress& progress, qint64 done, qint64 total) {
    if (progress) {
        progress(done, total);
    }
}

} // namespace

bool reindexStore(host::Context& context, const ReindexProgress& progress) {
    context.messenger.notice("Moment probíhá záloha souborů GENERÁTORU SESTAV ...");
    const bool done = replaceStore(context, StoreScope::Tables, [&](const BuildingSite& site) {
        // `site.old` is the safety copy taken by the swap, so the live tables are not read here.
        rebuildTables(context, site.old.tables, site.fresh.tables, progress);
        return true;
    });
    context.messenger.clearNotice();
    context.warn(done ? "Indexy GENERÁTORU SESTAV byly obnoveny ..." : "Indexy GENERÁTORU SESTAV nebyly obnoveny ...");
    return done;
}

void rebuildTables(host::Context& context, const QString& source, const QString& target,
                   const ReindexProgress& progress) {
    const QStringList tables = sestavy::DefSoubory();
    // The backup counts as the first step, and the making of the tables as the last two.
    const qint64 clearingSteps = tables.size() + 3;
    // Eight tables make 11 steps: 1 for the backup, 2 to 9 for the opened tables, 10 and 11 around
    // the making.
    qint64 step = 1;
    tell(progress.clearing, step, clearingSteps);

    table::DataSession session;
    for (const QString& name : tables) {
        context.messenger.notice("Moment probíhá mazání souboru " + name + ".DBF ...");
        session.open(files::join(source, name), {.readOnly = true, .bare = true});
        tell(progress.clearing, ++step, clearingSteps);
    }
    tell(progress.clearing, ++step, clearingSteps);
    sestavy::CreaDbcQ(target, context.messenger);
    tell(progress.clearing, ++step, clearingSteps);

    step = 0;
    for (const QString& name : tables) {
        tell(progress.refilling, ++step, tables.size());
        context.messenger.notice("Moment probíhá obnova souboru " + name + ".DBF ...");
        // The source is already open under the table's own name, so the new table needs another
        // alias.
        table::Cursor& fresh = session.open(files::join(target, name), {.alias = "FRESH", .exclusive = true});
        fresh.appendFrom(session.cursor(name));
        session.close(fresh);
    }
    session.closeAll();
    // Comes last, when the copied rows are in `target` to be counted from.
    sestavy::settleCounter(target, 0);
}

} // namespace maint
