#include "app/sample/data/registers.h"

namespace sample {
namespace {

struct Network {
    const char* name;
    const char* type;
    const char* cabling;
    int price;
};

constexpr Network networks[] = {
    {"Administrativa", "Ethernet", "Kroucená dvojlinka kategorie 6", 240000},
    {"Výrobní hala", "Ethernet", "Optická páteř, stíněná dvojlinka", 385000},
    {"Bezdrátová síť", "Bezdrátová", "", 96000},
};

void addNetwork(Plant& plant, const Network& network) {
    const auto& administrator = plant.dice.pick(plant.technicians);
    const auto asset = buy(plant, networkSeries, network.name, administrator, network.price);
    beginRow(plant, asset)
        .set({{"SITE_TYP", network.type},
              {"KABELAZ", network.cabling},
              {"DELMARO", administrator.name},
              {"IDDELMARO", administrator.id},
              {"INS_DAT", asset.bought},
              {"UZIV", static_cast<int>(plant.people.size() / std::size(networks))},
              {"STANICE", plant.computers / static_cast<int>(std::size(networks))}})
        .append();
    addHistory(plant, asset);
    if (plant.writesTo("SIT_HESL")) {
        plant.row("SIT_HESL")
            .set({{"SIT", asset.number},
                  {"OSOBA", administrator.name},
                  {"IDOSOBA", administrator.id},
                  {"JMENO", "spravce"}})
            .append();
    }
    plant.networks << asset.number;
}

const Series& seriesOf(Attachment attachment) {
    switch (attachment) {
    case Attachment::Computer: return accessorySeries;
    case Attachment::Network: return networkAccessorySeries;
    default: return looseAccessorySeries;
    }
}

const AccessoryType& anyType(Dice& dice, Attachment attachment) {
    for (;;) {
        if (const auto& type = dice.pick(accessoryTypes); type.attachment == attachment) {
            return type;
        }
    }
}

} // namespace

double addAccessory(Plant& plant, Attachment attachment, const Person& keeper, Cells link) {
    const auto& type = anyType(plant.dice, attachment);
    const QString model = plant.dice.pick(type.models);
    const auto asset = buy(plant, seriesOf(attachment), model, keeper, type.price);
    beginRow(plant, asset)
        .set({{"TYP", type.number},
              {"TYPNAZ", type.name},
              {"OBLAST1", type.area},
              {"VYROBCE", model.section(' ', 1, 1)}})
        .offer({{"KS", 1}})
        .set(link)
        .append();
    addHistory(plant, asset);
    return asset.price;
}

void addNetworks(Plant& plant) {
    for (const auto& network : networks) {
        addNetwork(plant, network);
    }
    auto& dice = plant.dice;
    for (int piece = 0; piece < 4 + plant.computers / 12; ++piece) {
        const auto& technician = dice.pick(plant.technicians);
        addAccessory(
            plant, Attachment::Network, technician,
            {{"SITE", dice.pick(plant.networks)}, {"IP", QString("10.0.%1.%2").arg(piece / 250).arg(1 + piece % 250)}});
        addAccessory(plant, Attachment::None, dice.chance(75) ? dice.pick(plant.people) : Person(), {});
    }
}

} // namespace sample
