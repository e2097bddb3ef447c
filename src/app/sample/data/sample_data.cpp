/*
 * Writes the rows of one plant after another, then the catalogues, which need the totals of all
 * plants, and commits every table last.
 */
#include "app/sample/data/sample_data.h"

#include "app/sample/data/registers.h"

namespace sample {

void writeSampleData(const QString& folder, const Recipe& recipe) {
    Organisation organisation{RegisterFiller(folder, recipe.variant), recipe.today};
    std::vector sizes{recipe.computers};
    if (recipe.variant == host::Variant::Torvelin) {
        // Of 100 computers the second plant gets 40 and the first 60. Rounding favours the first:
        // 7 split into 5 and 2.
        const int smaller = recipe.computers * 2 / 5;
        sizes = {recipe.computers - smaller, smaller};
    }
    int ordinal = 0;
    for (const int size : sizes) {
        Plant plant(organisation, ++ordinal, size);
        addOrganisation(plant);
        addNetworks(plant);
        addComputers(plant);
    }
    addCatalogues(organisation);
    organisation.tables.commit();
}

} // namespace sample
