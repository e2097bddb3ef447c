/*
 * Plays one user of a shared root. doSomething draws a deed, clears away what it left in the
 * buffer and judges the messages it caused. A deed writes its diary line only after the program
 * has reported success, so the diary does not run ahead of the data. Conditions and set rows are
 * computed from a version that stands in that line, which lets a reader work out what the store
 * must hold. share must have run on the root before a clerk copies the shared report.
 */
#include "app/stress/clerk.h"

#include "app/sample/root.h"
#include "forms/manager/definitions.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/store/tables.h"

namespace stress {
namespace {

void require(bool holds, const QString& otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise.toStdString());
    }
}

const app::FormDescription& computerForm() {
    return *std::ranges::find_if(app::formDescriptions(),
                                 [](const auto& form) { return qstrcmp(form.table, "HARDWARE") == 0; });
}

} // namespace

// The initialisers run in the order of the members in the class. keeper_ is made from the context,
// the writer and the cursor, so it has to be declared after them.
Clerk::Clerk(const QString& root, const QString& diary, unsigned seed)
    : dice_(seed), diary_(diary), computers_(form_.open(root + "/DATA/HARDWARE")),
      keeper_(context_, writer_, computerForm(), computers_) {
    // Append keeps the lines of an earlier run, and without a buffer each line has left the
    // process when write returns, so it outlives a kill.
    require(diary_.open(QIODevice::Append | QIODevice::Unbuffered), diary);
    sample::describeRoot(root, host::Variant::Delmaro, context_.globals);
    context_.data.open(context_.globals.inData("SETUP"));
    computers_.setBuffering(table::Buffering::Table);
    generator_.emplace(context_, windows_, windows_, "HW");
}

void Clerk::doSomething() {
    // One turn in 40 is a report; each of these seven gets about 14 in 100.
    constexpr std::array deeds{&Clerk::addComputer,     &Clerk::raisePrice,       &Clerk::raisePair,
                               &Clerk::saveFilter,      &Clerk::saveSharedFilter, &Clerk::pickSharedFields,
                               &Clerk::copySharedReport};
    // A report takes far longer than the rest, and it is the writing that is to be cut off.
    std::invoke(dice_() % 40 == 0 ? &Clerk::runReport : deeds[dice_() % deeds.size()], this);
    // A refused save can leave its row changed in the buffer, and the next deed would carry it
    // along.
    computers_.revertChanges();
    // The list is emptied as it is taken, so a message is judged once.
    for (const platform::Message& message : std::exchange(messenger_.messages, {})) {
        require(message.icon == platform::Icon::Question || message.icon == platform::Icon::Information ||
                    message.text.contains("jiný uživatel"),
                message.text);
    }
}

void Clerk::addComputer() {
    const int price = static_cast<int>(dice_() % 100'000);
    computers_.append(keeper_.startRecord().value());
    computers_.replace("CENA", price);
    if (keeper_.save(true)) {
        note("added", computers_.text("CISLO"), price);
    }
}

void Clerk::raisePrice() {
    // Rows 1 to 3. Row 4 belongs to raisePair, so the two deeds do not count on the same price.
    const int row = 1 + static_cast<int>(dice_() % raisedRows);
    computers_.goTo(row);
    keeper_.startChange();
    const int price = computers_.integer("CENA") + 1;
    // One replace for both fields: a row raised here whose note does not spell its price was
    // written in part.
    computers_.replace({{"CENA", price}, {"POZNAMKA", QString::number(price)}});
    if (keeper_.save(false)) {
        note("raised", QString::number(row), price);
    }
}

void Clerk::raisePair() {
    table::Transaction transaction(context_.data);
    int price = 0;
    for (const char* name : {"HARDWARE", "SOFTWARE"}) {
        table::Cursor& table = context_.data.use(context_.globals.inData(name));
        table.goTo(pairedRow);
        // Locked before the price is read, or two clerks could both read 50 and both write 51. A
        // return without commit gives up a raise already made in HARDWARE.
        const table::Lock lock = table.lockRow();
        if (!lock) {
            return;
        }
        price = table.integer("CENA") + 1;
        table.replace("CENA", price);
    }
    transaction.commit();
    note("paired", "-", price);
}

sestavy::Conditions Clerk::conditionsOf(int version) {
    // The remainder is taken before 1 is added, so there are 1 to nCond_max conditions. Version 0
    // gives one, HARDWARE.CENA > 0.
    return sestavy::Conditions(1 + version * 7 % sestavy::nCond_max,
                               {.left = "HARDWARE.CENA ", .operatorText = "> ", .value = QString::number(version)});
}

void Clerk::saveFilter() {
    if (filter_.isEmpty() || dice_() % 5 == 0) {
        filter_ = generator_->store.issueQueryId("HW").id;
        require(!filter_.isEmpty(), "no query id");
        note("issued", filter_.text(), 0);
    }
    // Each filter has a title of its own, as no two definitions of one id may share one.
    require(VX_SAVE(generator_->store, messenger_, filter_, "Drahé " + filter_.text(), conditionsOf(++version_)),
            "filter not saved");
    note("saved", filter_.text(), version_);
}

std::vector<sestavy::SetRow> Clerk::setOf(int version) {
    std::vector<sestavy::SetRow> rows;
    // Version 14 has 14 % 6 = 2 and so three rows, HARDWARE.V14_0 to HARDWARE.V14_2.
    for (int row = 0; row <= version % 6; ++row) {
        rows.push_back({QString("HARDWARE.V%1_%2").arg(version).arg(row)});
    }
    return rows;
}

std::optional<int> Clerk::versionOf(const std::vector<sestavy::SetRow>& set) {
    // HARDWARE.V14_0 is cut to 14, and the set must then equal setOf(14) as a whole. An empty set
    // gives -1; a name without a number gives 0 and fails the comparison.
    const int version = set.empty() ? -1 : set.front().fieldName.section('V', 1).section('_', 0, 0).toInt();
    return version >= 0 && set == setOf(version) ? std::optional(version) : std::nullopt;
}

void Clerk::share(const QString& root) {
    sestavy::DefinitionStore store(sestavy::storeFolder(root));
    require(store.addQuery({.id = sharedFilter, .title = "Sdílený 0", .isFilter = true}) &&
                store.addQuery({.id = sharedReport, .title = "Sdílená"}) &&
                store.saveSetRows(sharedReport, sestavy::SetKind::Fields, setOf(0)) &&
                store.saveSetRows(sharedReport, sestavy::SetKind::Sort, setOf(0)),
            "not shared");
}

void Clerk::saveSharedFilter() {
    const int version = static_cast<int>(dice_() % 100'000);
    require(VX_SAVE(generator_->store, messenger_, sharedFilter, "Sdílený " + QString::number(version),
                    conditionsOf(version)),
            "shared filter not saved");
    note("shared", "-", version);
}

void Clerk::pickSharedFields() {
    const int version = static_cast<int>(dice_() % 100'000);
    const auto kind = dice_() % 2 == 0 ? sestavy::SetKind::Fields : sestavy::SetKind::Sort;
    require(generator_->store.saveSetRows(sharedReport, kind, setOf(version)), "shared fields not saved");
    note("picked", "-", version);
}

void Clerk::copySharedReport() {
    const sestavy::QueryId id = generator_->store.issueQueryId("HW").id;
    require(!id.isEmpty(), "no query id");
    forms::Definitions(*generator_).copy(generator_->store.query(sharedReport).value(), id, "Kopie " + id.text());
    // The notice is the sign of success used here. It is cleared in either case, or it would vouch
    // for the next copy.
    if (messenger_.notices.contains("Sestava byla zkopírována...")) {
        note("copied", id.text(), 0);
    }
    messenger_.notices.clear();
}

void Clerk::runReport() {
    std::vector<sestavy::QueryRow> reports = generator_->store.queries("HW");
    // Taken before the filters are erased, since it is one of them.
    const sestavy::QueryId everything = reports.front().id;
    // The shared report and its copies have fields that the dictionary does not know.
    std::erase_if(reports, [](const sestavy::QueryRow& query) {
        return query.isFilter || query.id == sharedReport || query.title.startsWith("Kopie");
    });
    windows_.onSetup = [](sestavy::RunContext& run) {
        require(sestavy::runReport(run) == sestavy::RunOutcome::Executed, run.cQueryTitle);
    };
    require(VX_SQL(*generator_, reports.at(dice_() % reports.size()).id, everything), "no set-up");
    note("reported", "-", 0);
}

void Clerk::note(const QString& deed, const QString& subject, int number) {
    diary_.write(QString("%1 %2 %3\n").arg(deed, subject).arg(number).toUtf8());
}

} // namespace stress
