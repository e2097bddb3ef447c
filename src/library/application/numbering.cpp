#include "library/application/numbering.h"

namespace library {
namespace {

constexpr int identifierWidth = 8;

table::Lock waitFor(const std::function<table::Lock()>& request) {
    for (;;) {
        if (table::Lock lock = request()) {
            return lock;
        }
    }
}

/// Stands on the row of a series. Returns true when the row had to be added.
bool findOrAddSeries(table::Cursor& setup, const QString& series) {
    const auto find = [&] { return setup.seekIn("SOUBOR", series, table::Match::Exact); };
    if (find()) {
        return false;
    }
    // Another user may be adding the same series, so look again once nobody else can.
    const table::Lock lock = waitFor([&] { return setup.lockTable(); });
    if (find()) {
        return false;
    }
    setup.append({{"SOUBOR", series}, {"HODNOTA", 0}});
    return true;
}

int numberToSave(int last, SavedNumber saved) {
    if (saved.nPomCis != saved.nCislo) {
        return saved.nPomCis;
    }
    // An offered number that the series has reached meanwhile belongs to someone else's record.
    return last != 0 && saved.nCislo > last ? saved.nCislo : last + 1;
}

} // namespace

int NewId(host::Context& context, const QString& cTable, const QString& cTvar, std::optional<SavedNumber> saved) {
    table::Cursor& setup = context.data.cursor("SETUP");
    const bool newSeries = findOrAddSeries(setup, cTable);
    table::Lock lock = waitFor([&] { return setup.lockRow(); });
    const int last = setup.integer("HODNOTA");
    const int number = saved && !newSeries ? numberToSave(last, *saved) : last + 1;

    if (QString::number(number).size() > identifierWidth - cTvar.size()) {
        lock.release();
        context.warn("Došlo k vyčerpání číselné řady. Změňte tvar PREFIXu.");
        return 0;
    }
    if (saved && number > last) {
        setup.replace("HODNOTA", number);
    }
    return number;
}

} // namespace library
