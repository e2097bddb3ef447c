#include "app/stress/clerk.h"

#include "app/sample/root.h"
#include "sestavy/conditions/stored_filter.h"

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

Clerk::Clerk(const QString& root, const QString& diary, unsigned seed)
    : dice_(seed), diary_(diary), computers_(form_.open(root + "/DATA/HARDWARE")),
      keeper_(context_, writer_, computerForm(), computers_) {
    require(diary_.open(QIODevice::Append | QIODevice::Unbuffered), diary);
    sample::describeRoot(root, host::Variant::Delmaro, context_.globals);
    context_.data.open(context_.globals.inData("SETUP"));
    computers_.setBuffering(table::Buffering::Table);
    generator_.emplace(context_, windows_, windows_, "HW");
}

void Clerk::doSomething() {
    constexpr std::array deeds{&Clerk::addComputer, &Clerk::raisePrice, &Clerk::raisePair, &Clerk::saveFilter};
    // A report takes far longer than the rest, and it is the writing that is to be cut off.
    std::invoke(dice_() % 40 == 0 ? &Clerk::runReport : deeds[dice_() % deeds.size()], this);
    computers_.revertChanges();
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
    const int row = 1 + static_cast<int>(dice_() % raisedRows);
    computers_.goTo(row);
    keeper_.startChange();
    const int price = computers_.integer("CENA") + 1;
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
    return sestavy::Conditions(1 + version * 7 % sestavy::nCond_max,
                               {.left = "HARDWARE.CENA ", .operatorText = "> ", .value = QString::number(version)});
}

void Clerk::saveFilter() {
    if (filter_.isEmpty() || dice_() % 5 == 0) {
        filter_ = generator_->store.issueQueryId("HW").id;
        require(!filter_.isEmpty(), "no query id");
        note("issued", filter_.text(), 0);
    }
    require(VX_SAVE(generator_->store, messenger_, filter_, "Drahé", conditionsOf(++version_)), "filter not saved");
    note("saved", filter_.text(), version_);
}

void Clerk::runReport() {
    std::vector<sestavy::QueryRow> reports = generator_->store.queries("HW");
    const sestavy::QueryId everything = reports.front().id;
    std::erase_if(reports, std::mem_fn(&sestavy::QueryRow::isFilter));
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
