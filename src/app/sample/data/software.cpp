/*
 * Buys every title once for a batch of computers, installs the titles computer by computer and
 * counts them, then writes the purchases. `finish` comes after the last `installOn`, because the
 * number bought is derived from the number installed, and it runs once, as it appends rows and
 * adds to the totals. The purchases, `titles` and the licence counts of the organisation share one
 * index.
 */
#include "app/sample/data/registers.h"

#include <algorithm>

namespace sample {

SoftwareBatch::SoftwareBatch(Plant& plant) : plant_(plant) {
    for (const auto& title : titles) {
        // The price is that of one piece until `write` turns it into the total.
        purchases_.push_back({buy(plant, softwareSeries, title.name, plant.dice.pick(plant.technicians), title.price)});
    }
}

std::vector<SoftwareBatch::Installation> SoftwareBatch::installOn(const Asset& computer, const QString& system) {
    std::vector<Installation> installations;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        const auto& title = titles[index];
        const bool isSystem = title.percent == 0;
        // An operating system is matched by name and version: "Stanix 11" selects the second title
        // only. A spelling that matches no title installs no system. The other titles are drawn
        // one by one, so a computer may get both versions of an office suite.
        if (isSystem ? system != QString(title.name) + ' ' + title.version : !plant_.dice.chance(title.percent)) {
            continue;
        }
        // Bound by reference, so that the count goes up in the purchase itself.
        auto& [software, installed] = purchases_[index];
        ++installed;
        installations.push_back({title, software.number});
        auto& row = plant_.row("SOFT_PRI");
        setKeeper(row, computer.keeper);
        row.set({{"CISLO", computer.number},
                 {"SOFTWARE", software.number},
                 {"SOF_NAZEV", software.name},
                 {"VERZE", title.version},
                 {"INST", 1},
                 {"DATUM", plant_.daySince(std::max(computer.bought, software.bought))},
                 {"SW_LOKAL", "CZ"}})
            .append();
    }
    return installations;
}

void SoftwareBatch::finish() {
    for (std::size_t index = 0; index < titles.size(); ++index) {
        write(purchases_[index], titles[index], plant_.organisation.licences[index]);
    }
}

// Ten installations and a draw of -2 give 8 bought and -2 free. A free title is bought as often as
// installed, and one that nobody installed still counts as one piece.
void SoftwareBatch::write(Purchase& purchase, const Title& title, LicenceCount& total) {
    auto& [software, installed] = purchase;
    // A few titles are installed more often than they were bought.
    const int bought = std::max(1, installed + (title.price == 0 ? 0 : plant_.dice.between(-2, 6)));
    total.bought += bought;
    total.installed += installed;
    // For 12 pieces at 790 the asset now holds 9480 and `piecePrice` keeps 790. This precedes the
    // rows below, which need both.
    const double piecePrice = std::exchange(software.price, software.price * bought);
    // Drawn once, so that both tables show the same licence.
    const auto licence = title.price == 0 ? QString() : plant_.dice.code("@@@@-####-@@@@-####");
    beginRow(plant_, software)
        .set({{"VERZE", title.version}, {"LICEN", licence}, {"CENAKS", piecePrice}})
        .set({{"LIC_NAKUP", title.price == 0 ? "Zdarma" : "Multilicence"}, {"MULTILIC", bought > 1}})
        .set({{"PC_PUVOD", bought}, {"PC_DODANO", bought}, {"PC_INST", installed}})
        .set({{"PC_VOLNE", bought - installed}, {"PC_ZBYVA", bought - installed}})
        .set({{"SW_LOKAL", "CZ"}, {"SW_SYS", title.percent == 0 ? "" : desktopSystem}})
        .append();
    addHistory(plant_, software);
    if (title.price > 0 && plant_.writesTo("LICENCE")) {
        plant_.row("LICENCE")
            .set({{"CISLO", software.number}, {"LICEN", licence}, {"DATUM", software.bought}})
            .set({{"DODAVATEL", software.supplier}, {"FAKTURA", software.invoice}})
            .set({{"KUSY", bought}, {"CENA", software.price}, {"CENA_KS", piecePrice}})
            .append();
    }
}

} // namespace sample
