/*
 * Makes one request for a computer: a topic and the next number of the series, then the progress
 * that fits the age of the request. The row of the request is filled across several functions and
 * appended last. Meanwhile a complaint may be appended to its own table, tied to the request by
 * the number, which is why the number is drawn early and passed down.
 */
#include "app/sample/data/registers.h"

namespace sample {
namespace {

/// The values of `STAV`.
enum RequestState { New = 1, TakenOver, Solved, Closed };

// The texts of one request, chosen together so that they fit each other. The solution reaches the
// row only once the request is solved.
struct Topic {
    const char* category;
    const char* type;
    const char* subject;
    const char* detail;
    const char* solution;
};

constexpr Topic topics[] = {
    {"Hardware", "Porucha", "Počítač nejde zapnout", "Od rána nereaguje na tlačítko.", "Vyměněn napájecí kabel."},
    {"Hardware", "Požadavek", "Druhý monitor", "Potřebuji porovnávat dva výkresy vedle sebe.", "Vydán ze skladu."},
    {"Tisk", "Porucha", "Tiskárna netiskne", "Úlohy zůstávají ve frontě.", "Fronta vyčištěna, ovladač obnoven."},
    {"Software", "Požadavek", "Instalace programu", "Prosím o program na úpravu obrázků.", "Nainstalováno."},
    {"Software", "Porucha", "Pošta nestahuje zprávy", "Hlásí, že je schránka plná.", "Starší zprávy archivovány."},
    {"Síť", "Porucha", "Výpadky připojení", "Spojení několikrát denně vypadne.", "Přepojeno do jiné zásuvky."},
    {"Přístupy", "Požadavek", "Přístup ke sdílené složce", "Pro novou kolegyni.", "Oprávnění přiděleno."},
};

void addComplaint(Plant& plant, const QString& request, const QDateTime& lodged) {
    const bool justified = plant.dice.chance(60);
    plant.row("POZAREKL")
        .set({{"CISLO", request},
              {"DUVOD", "Potíže se vrátily."},
              {"VYJADRENI", justified ? "Opraveno znovu." : "Jde o jinou závadu."},
              {"OPRAVNENA", justified},
              {"REKLAMOVAN", lodged},
              {"VYRIZENO", lodged.addSecs(3600)}})
        .append();
}

// Fills the fields that go with the state. The checks below compare states by their order in the
// enum, so each later state also gets what the earlier ones have: a closed request has a solver
// and a solution too.
void setProgress(Plant& plant, TableFiller& row, const QString& number, const Topic& topic, const QDateTime& entered) {
    auto& dice = plant.dice;
    // A request entered 44 days ago is still new or taken over; from 45 days on it is solved or
    // closed.
    const bool isRecent = entered.date().daysTo(plant.today) < 45;
    const int state = isRecent ? dice.between(New, TakenOver) : dice.between(Solved, Closed);
    row.set({{"STAV", state}, {"ZAEVIDOVAN", entered}, {"VYRESENI", entered.addDays(7)}});
    if (state >= TakenOver) {
        const auto& solver = dice.pick(plant.technicians);
        row.set({{"RESITEL", solver.name},
                 {"IDRESITEL", solver.id},
                 {"PREVZATO", entered.addSecs(60 * dice.between(5, 90))}});
    }
    // At the latest this is 14 days and 2 hours after the entry, and closing adds 14 days more.
    // That stays below the 45 days that a solved request is old at least, so no date lies in the
    // future. Taking over needs at most 90 minutes and thus comes before the solution.
    const auto solved = entered.addDays(7 * dice.between(0, 2)).addSecs(2 * 3600);
    if (state >= Solved) {
        row.set({{"VYRESENO", solved}, {"RESENI", topic.solution}});
    }
    if (state == Closed) {
        row.set({{"UZAVRENO", solved.addDays(14)}});
        if (dice.chance(30)) {
            // Seven days after the solution falls between it and the closing, which comes after
            // 14.
            row.set({{"REKLAMACE", solved.addDays(7)}});
            addComplaint(plant, number, solved.addDays(7));
        }
    }
}

} // namespace

void addRequest(Plant& plant, const Asset& computer) {
    auto& dice = plant.dice;
    const auto& topic = dice.pick(topics);
    const auto number = plant.nextNumber(requestSeries);
    // A computer bought 30 days ago cannot have a request from 100 days ago, so the purchase day
    // is the lower limit.
    const auto day = std::max(computer.bought, plant.dayWithin(200));
    auto& row = plant.row(requestSeries.table);
    setKeeper(row, computer.keeper);
    row.set({{"CISLO", number},
             {"VAZBA", dice.chance(85) ? computer.number : QString()},
             {"KATEGORIE", topic.category},
             {"TYP", topic.type},
             {"SUBJECT", topic.subject},
             {"DETAIL", topic.detail},
             {"ZADATEL", computer.keeper.name},
             {"IDZADATEL", computer.keeper.id},
             {"ZAEVIDOVAL", dice.pick(keepers)}});
    // The entry falls between 7:00 and 14:00, as 420 minutes are seven hours.
    setProgress(plant, row, number, topic, QDateTime(day, QTime(7, 0).addSecs(60 * dice.between(0, 420))));
    setLastChange(plant, row, day);
    row.append();
}

} // namespace sample
