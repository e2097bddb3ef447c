#include "app/sample/data/registers.h"

#include <algorithm>

namespace sample {
namespace {

constexpr int batchSize = 100;
constexpr int scannedComputers = 60;
constexpr std::array processors{"Jadron J3 3,2 GHz", "Jadron J5 3,6 GHz", "Jadron J7 4,1 GHz", "Křemen K6 3,8 GHz"};

QString systemOf(const Plant& plant, const Asset& computer, const ComputerKind& kind) {
    if (kind.isServer) {
        return serverSystem;
    }
    return computer.bought < plant.today.addYears(-4) ? olderSystem : desktopSystem;
}

void setEquipment(Dice& dice, TableFiller& row, const ComputerKind& kind) {
    const int scale = kind.isServer ? 4 : 1;
    const QString brand = dice.pick(brands);
    row.set({{"PROVEDENI", kind.build},
             {"POUZITI", kind.use},
             {"SERVER", kind.isServer},
             {"ZNACKA", brand},
             {"VYROBCE", brand},
             {"MODEL", dice.code("@##0")},
             {"TYP", dice.pick(processors)},
             {"KS_PROC", kind.isServer ? 2 : 1},
             {"PAMET", scale * (8192 << dice.between(0, 2))},
             {"KS_PAM", 2 * scale},
             {"KS_HD", scale},
             {"KAP_HD", scale * (256 << dice.between(0, 2))},
             {"MAC_ADR", dice.code("02%%%%%%%%%%")}});
}

void setConnection(Plant& plant, TableFiller& row, int index) {
    const auto& administrator = plant.dice.pick(plant.technicians);
    row.set({{"SITE", plant.dice.pick(plant.networks)},
             {"IP", QString("10.%1.%2.%3").arg(1 + index / 50000).arg(index / 200 % 250).arg(10 + index % 200)},
             {"ZASUVKA", plant.dice.code("Z#-##")},
             {"DOMENA", "podnik.example"},
             {"DOMENA_VZ", "Člen domény"},
             {"DELMARO", administrator.name},
             {"IDDELMARO", administrator.id}});
}

/// Returns what they cost.
double addAccessories(Plant& plant, const Asset& computer) {
    double price = 0;
    for (int count = plant.dice.between(0, 2); count > 0; --count) {
        price += addAccessory(plant, Attachment::Computer, computer.keeper, {{"PRIRAD", computer.number}});
    }
    return price;
}

/// Everything that refers to the computer.
void addBelongings(Plant& plant, const Asset& computer, const QString& system, SoftwareBatch& software,
                   TableFiller& row, bool scanned) {
    const double accessories = addAccessories(plant, computer);
    row.set({{"CENA_PRIS", accessories}, {"CENA_CELK", computer.price + accessories}});
    const auto installed = software.installOn(computer, system);
    if (scanned && plant.writesTo("SW_NALEZ")) {
        addScan(plant, computer, installed, row);
    }
    addHistory(plant, computer);
    if (!computer.keeper.name.isEmpty() && plant.dice.chance(30)) {
        addRequest(plant, computer);
    }
}

void addComputer(Plant& plant, int index, SoftwareBatch& software) {
    // By position, not by chance, so that even a small sample has a server, a spare and a row entered by mistake.
    const auto& kind = index == 0 ? computerKinds[0] : plant.dice.pick(computerKinds);
    const bool inStock = index % 13 == 5;
    const bool deleted = index % 41 == 7;

    const auto keeper = inStock ? Person() : plant.dice.pick(kind.isServer ? plant.technicians : plant.people);
    const QString name = QString(kind.namePrefix) + '-' + QString::number(index + 1).rightJustified(4, '0');
    const auto computer = buy(plant, computerSeries, name, keeper, kind.price);
    const auto system = systemOf(plant, computer, kind);
    auto& row = beginRow(plant, computer);
    row.set({{"NAZEVPC", name}, {"OS", system}, {"ORG_NAZEV", keeper.unit.name}, {"CENA_CELK", computer.price}});
    setEquipment(plant.dice, row, kind);
    if (!inStock) {
        setConnection(plant, row, index);
    }
    if (!deleted) {
        addBelongings(plant, computer, system, software, row, index < scannedComputers && !inStock);
    }
    row.append(deleted);
}

} // namespace

void addComputers(Plant& plant) {
    for (int first = 0; first < plant.computers; first += batchSize) {
        SoftwareBatch software(plant);
        for (int index = first; index < std::min(first + batchSize, plant.computers); ++index) {
            addComputer(plant, index, software);
        }
        software.finish();
    }
    for (int spare = 0; spare <= plant.computers / 40; ++spare) {
        addAccessory(plant, Attachment::Computer, Person(), {});
        addDisposal(plant, computerSeries, QString("STARY-%1").arg(spare + 1), 15000);
        addDisposal(plant, accessorySeries, "Monitor Avrelo 19", 3500);
    }
    addDisposal(plant, softwareSeries, "Kancelář Lípa 2013", 90000);
    addDisposal(plant, networkSeries, "Koaxiální rozvod", 60000);
    addDisposal(plant, networkAccessorySeries, "Rozbočovač Čejkon 8", 2400);
    addDisposal(plant, looseAccessorySeries, "Projektor Chronel P1", 21000);
}

} // namespace sample
