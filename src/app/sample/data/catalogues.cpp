#include "app/sample/data/registers.h"

#include <set>

namespace sample {
namespace {

/// A code list that holds nothing but names. Each is written once.
void addNames(TableFiller& table, const std::set<QString>& names) {
    for (const auto& name : names) {
        table.set({{"NAZEV", name}}).offer({{"SCHVALIL", true}}).append();
    }
}

void addCompany(Organisation& organisation, const char* table, const Company& company) {
    // No real company has a number that begins with these digits.
    const auto number = organisation.dice.code("999#####");
    const QString domain = QString(company.domain) + ".example";
    const auto telephone = organisation.dice.code("200 000 ###");
    organisation.tables[table]
        .set({{"NAZEV", company.name}, {"ICO", number}, {"DIC", "001-" + number}, {"WWW", "www." + domain}})
        .set({{"ULICE", company.street}, {"PSC", company.postcode}, {"MESTO", company.town}})
        .offer({{"TELEFON", telephone},
                {"TELEFON1", telephone},
                {"EMAIL", "info@" + domain},
                {"EMAIL1", "obchod@" + domain}})
        .offer({{"STAT", "Česká republika"}, {"SCHVALIL", true}})
        .offer({{"AKTUAL", organisation.today.addDays(-organisation.dice.between(0, 700))}, {"AKTUAL_NAM", keepers[0]}})
        .append();
}

void addTitles(Organisation& organisation) {
    std::set<std::pair<QString, QString>> areas;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        const auto& title = titles[index];
        const auto [bought, installed] = organisation.licences[index];
        areas.emplace(title.area, title.subArea);
        organisation.tables["CIS_SOFT"]
            .set({{"NAZEV", title.name}, {"VERZE", title.version}, {"VYROBCE", makers[title.maker].name}})
            .set({{"OBLAST", title.area}, {"PODOBLAST", title.subArea}, {"MAINFILE", title.mainFile}})
            .set({{"CENA", title.price}, {"SW_LOKAL", "CZ"}, {"SCHVALIL", true}})
            .set({{"LICENCE", bought}, {"INSTAL", installed}, {"ROZDIL", bought - installed}})
            .set({{"VOLNE", std::max(0, bought - installed)}, {"NELEG", std::max(0, installed - bought)}})
            .append();
    }
    for (const auto& [area, subArea] : areas) {
        organisation.tables["CIS_OBLA"].set({{"NAZEV", area}, {"PODOBLAST", subArea}, {"SCHVALIL", true}}).append();
    }
}

void addAccessoryTypes(RegisterFiller& tables) {
    for (const auto& type : accessoryTypes) {
        tables["CIS_PTYP"]
            .set({{"CISLO", type.number},
                  {"NAZEV", type.name},
                  {"DRUH", static_cast<int>(type.attachment)},
                  {"SCHVALIL", true}})
            .append();
        tables["CIS_POB1"].set({{"TYP", type.number}, {"NAZEV", type.area}, {"SCHVALIL", true}}).append();
        tables["CIS_POB2"].set({{"TYP", type.number}, {"NAZEV", "Běžné vybavení"}}).append();
        for (const auto* model : type.models) {
            tables["CIS_PNAZ"].set({{"TYP", type.number}, {"NAZEV", model}, {"SCHVALIL", true}}).append();
        }
    }
}

void addServices(TableFiller& table) {
    const auto service = [&](const Coded& type, int months) -> TableFiller& {
        return table.set({{"TYP_SERVC", type.code}, {"NAZEV", type.name}, {"INT_SERV", months}, {"SCHVALIL", true}});
    };
    service(revision, 24).set({{"REVIZE", true}, {"SKUPINA", "E"}, {"TROCHR", "I"}, {"NAPETI", 230}}).append();
    service(cleaning, 12).append();
    service(repair, 0).append();
}

void addNameLists(RegisterFiller& tables) {
    std::set<QString> uses;
    for (const auto& kind : computerKinds) {
        uses.insert(kind.use);
    }
    addNames(tables["CIS_HPOU"], uses);
    addNames(tables["CIS_HZNA"], {brands.begin(), brands.end()});
    addNames(tables["CIS_OSHW"], {olderSystem, desktopSystem, serverSystem});
    addNames(tables["CIS_OSSW"], {olderSystem, desktopSystem, serverSystem});
    addNames(tables["CIS_APLI"], {applications.begin(), applications.end()});
    addNames(tables["CIS_DOKU"], {documentKinds.begin(), documentKinds.end()});
    tables["CIS_LOKA"].set({{"KOD", "CZ"}, {"NAZEV", "čeština"}, {"KOD_CISLO", 1}, {"SCHVALIL", true}}).append();
    tables["CIS_LOKA"].set({{"KOD", "AN"}, {"NAZEV", "angličtina"}, {"KOD_CISLO", 2}, {"SCHVALIL", true}}).append();
}

} // namespace

void addCatalogues(Organisation& organisation) {
    for (const auto& supplier : suppliers) {
        addCompany(organisation, "FIRMY", supplier);
    }
    for (const auto& maker : makers) {
        addCompany(organisation, "CIS_VYR", maker);
    }
    addTitles(organisation);
    addAccessoryTypes(organisation.tables);
    addServices(organisation.tables["CIS_SERV"]);
    addNameLists(organisation.tables);
    for (const auto& [table, number] : organisation.highestNumbers) {
        organisation.tables["SETUP"].set({{"SOUBOR", table}, {"HODNOTA", number}}).append();
    }
}

} // namespace sample
