#include "app/sample/data/assets.h"

#include <algorithm>

namespace sample {
namespace {

constexpr int yearDays = 365;

constexpr std::array notes{
    "Zapůjčeno na práci z domova.",
    "Pořízeno z rámcové smlouvy.\r\nFaktura je uložena v účtárně.",
    "Převzato od jiného útvaru.",
    "Při inventuře chyběl štítek, byl vystaven nový.",
};
constexpr std::array faults{
    "Zařízení se po zapnutí nerozběhne.",
    "Vadný napájecí zdroj, vyměněn.",
    "Přehřívá se.\r\nVyčištěn ventilátor a vyměněna pasta.",
    "Poškozený konektor.",
};

AssetState stateOf(Plant& plant, const Asset& asset) {
    if (asset.keeper.name.isEmpty()) {
        return AssetState::InStock;
    }
    if (asset.bought.daysTo(plant.today) > 5 * yearDays && plant.dice.chance(40)) {
        return AssetState::ToBeDisposed;
    }
    return plant.dice.chance(4) ? AssetState::InRepair : AssetState::InUse;
}

void setPurchase(TableFiller& row, const Asset& asset) {
    row.set({{"CISLO", asset.number},
             {"DODAVATEL", asset.supplier},
             {"FAKTURA", asset.invoice},
             {"DATUM", asset.bought},
             {"CENA", asset.price}});
    row.offer({{"NAZEV", asset.name}});
    setKeeper(row, asset.keeper);
}

void setBookkeeping(Plant& plant, TableFiller& row, const Asset& asset) {
    auto& dice = plant.dice;
    const int warranty = 12 * dice.between(2, 4);
    const auto inService = std::min(plant.today, asset.bought.addDays(dice.between(0, 14)));
    row.offer({{"DODAK", dice.code("DL#######")},
               {"DOKLADY", QString("Šanon IT %1").arg(asset.bought.year())},
               {"UVEDENO", inService},
               {"ZARUKA", asset.bought.addMonths(warranty)},
               {"ZAR_MES", warranty},
               {"IC", asset.series.prefix + dice.code("-##-#####")},
               {"VC", dice.code("@@#####@###")},
               {"ROKVYR", QString::number(asset.bought.addDays(-60).year())},
               {"UCTOZARAD", inService},
               {"UCTOMAJET", asset.price >= 80000 ? "Dlouhodobý majetek" : "Drobný majetek"},
               {"CISVOLNY", dice.chance(70) ? dice.pick(fundings).code : ""},
               {"POZNAMKA", dice.chance(15) ? dice.pick(notes) : ""}});
}

void addRepair(Plant& plant, const Asset& asset) {
    auto& dice = plant.dice;
    const auto begun = plant.daySince(asset.bought);
    const int days = dice.between(1, 21);
    const bool finished = begun.addDays(days) <= plant.today;
    auto& row = plant.row(asset.series.repairs);
    row.set({{"CISLO", asset.number},
             {"DATUM", begun},
             {"TYP_SERVC", repair.code},
             {"DODAVATEL", dice.chance(80) ? dice.pick(suppliers).name : ""},
             {"PORUCHA", &asset.series == &softwareSeries ? "Program po aktualizaci padá." : dice.pick(faults)},
             {"STAV", finished ? 2 : 1}});
    if (finished) {
        row.set({{"UKONCENI", begun.addDays(days)},
                 {"DNY_OPR", days},
                 {"CENA", dice.between(600, 9000) / 2.0},
                 {"FAKTURA", dice.code("FO######")}});
    }
    setKeeper(row, dice.pick(plant.technicians));
    setLastChange(plant, row, begun);
    row.append();
}

void addRevision(Plant& plant, const Asset& asset) {
    auto& dice = plant.dice;
    const auto day = plant.daySince(asset.bought);
    const bool passed = dice.chance(92);
    auto& row = plant.row(asset.series.repairs);
    row.set({{"CISLO", asset.number},
             {"DATUM", day},
             {"UKONCENI", day},
             {"TYP_SERVC", revision.code},
             {"STAV", 2},
             {"CENA", 120},
             {"CISPROT", dice.between(1000, 9999)},
             {"VYPR", true},
             {"VYZK", passed},
             {"VYCELK", passed},
             {"DELKA", dice.between(3, 6) / 2.0},
             {"OCHRODP", dice.between(4, passed ? 19 : 60) / 100.0},
             {"IZODP", dice.between(20, 200)},
             {"UNPROUD", dice.between(5, 45) / 100.0}});
    setKeeper(row, dice.pick(plant.technicians));
    setLastChange(plant, row, day);
    row.append();
}

void addDocument(Plant& plant, const Asset& asset) {
    const QString kind = plant.dice.pick(documentKinds);
    const auto number = plant.nextNumber(documentSeries);
    const QString name = kind + " - " + asset.name;
    // Not every document has found its way to its asset yet.
    const bool linked = plant.dice.chance(90);
    auto& row = plant.row(documentSeries.table);
    setPurchase(row, {documentSeries, number, name, asset.keeper, asset.bought, 0, asset.supplier, asset.invoice});
    row.set({{"OBSAH", kind + " k položce " + asset.number},
             {"JAZYK", plant.dice.chance(75) ? "čeština" : "angličtina"},
             {"VAZBA", linked ? "A" : "N"},
             {"KUSY", 1},
             {"VOLNEKUSY", linked ? 0 : 1}});
    setLastChange(plant, row, asset.bought);
    row.append();
    if (linked) {
        plant.row(asset.series.documentLinks)
            .set({{"CISLO", number}, {"NAZEV", name}, {"VAZBA", asset.number}, {"VAZBANAZEV", asset.name}, {"KUSY", 1}})
            .append();
    }
}

} // namespace

Asset buy(Plant& plant, const Series& series, const QString& name, const Person& keeper, int usualPrice) {
    auto& dice = plant.dice;
    Asset asset{series, plant.nextNumber(series), name, keeper, plant.dayWithin(6 * yearDays)};
    asset.price = qRound64(usualPrice * dice.between(850, 1150) / 100.0) / 10.0;
    if (dice.chance(93)) {
        asset.supplier = dice.pick(suppliers).name;
        asset.invoice = QString::number(asset.bought.year()) + dice.code("#####");
    }
    return asset;
}

TableFiller& beginRow(Plant& plant, const Asset& asset) {
    auto& row = plant.row(asset.series.table);
    setPurchase(row, asset);
    setBookkeeping(plant, row, asset);
    setLastChange(plant, row, asset.bought);
    row.set({{"STAV", static_cast<int>(stateOf(plant, asset))}});
    if (const auto stocktaking = QDate(plant.today.year() - 1, 11, 30); asset.bought < stocktaking) {
        row.set({{"INVENTURA", stocktaking}});
    }
    if (&asset.series != &softwareSeries && plant.dice.chance(40)) {
        row.set({{"TYP_SERV1", plant.dice.chance(70) ? revision.code : cleaning.code},
                 {"DAT_SERV1", plant.dayWithin(yearDays).addDays(yearDays)}});
    }
    return row;
}

void addHistory(Plant& plant, const Asset& asset) {
    if (plant.writesTo(asset.series.repairs)) {
        while (plant.dice.chance(18)) {
            addRepair(plant, asset);
        }
        if (&asset.series != &softwareSeries && plant.dice.chance(12)) {
            addRevision(plant, asset);
        }
    }
    if (plant.dice.chance(&asset.series == &networkSeries ? 100 : 20)) {
        addDocument(plant, asset);
    }
}

void addDisposal(Plant& plant, const Series& series, const QString& name, int usualPrice) {
    if (!plant.writesTo(series.archive)) {
        return;
    }
    auto asset = buy(plant, series, name, plant.dice.pick(plant.people), usualPrice);
    const auto disposed = asset.bought;
    asset.bought = disposed.addYears(-6);
    asset.invoice.clear();
    auto& row = plant.row(series.archive);
    setPurchase(row, asset);
    row.offer({{"NAZEVPC", name.left(15)}, {"ODPIS", disposed}, {"UCTOVYRAD", disposed}}).append();
}

void setKeeper(TableFiller& row, const Person& keeper) {
    row.offer(
        {{"IDOSOBA", keeper.id}, {"OSOBA", keeper.name}, {"ORG_CS", keeper.unit.code}, {"MISTO_CS", keeper.room}});
}

void setLastChange(Plant& plant, TableFiller& row, QDate since) {
    row.set({{"AKTUAL", plant.daySince(since)}, {"AKTUAL_NAM", plant.dice.pick(keepers)}});
}

} // namespace sample
