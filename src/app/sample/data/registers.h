#pragma once

// The steps of which the sample is made, in the order in which they rely on each other.

#include "app/sample/data/assets.h"

namespace sample {

/// The code lists of one plant: units, locations and people.
void addOrganisation(Plant& plant);
/// The networks with their accessories, and the unattached accessories.
void addNetworks(Plant& plant);
/// The computers with their accessories, software and requests.
void addComputers(Plant& plant);
/// The code lists that all plants share, and the numbering series. They count what the plants have bought.
void addCatalogues(Organisation& organisation);

// For `addComputers`.

/// Returns its price. `link` ties the row to its computer or network.
double addAccessory(Plant& plant, Attachment attachment, const Person& keeper, Cells link);
void addRequest(Plant& plant, const Asset& computer);

/// The licences of every title, bought at once for a batch of computers.
class SoftwareBatch {
public:
    explicit SoftwareBatch(Plant& plant);

    struct Installation {
        const Title& title;
        QString licence; ///< The number of the software.
    };
    /// Installs the operating system and some other titles.
    std::vector<Installation> installOn(const Asset& computer, const QString& system);
    /// Writes the purchases, now that their installations are known.
    void finish();

private:
    struct Purchase {
        Asset asset;
        int installed = 0;
    };
    void write(Purchase& purchase, const Title& title, LicenceCount& total);

    Plant& plant_;
    std::vector<Purchase> purchases_; ///< One for each title.
};

/// What the scans found on a computer. Their counts go into `row`, the computer's own.
void addScan(Plant& plant, const Asset& computer, const std::vector<SoftwareBatch::Installation>& installed,
             TableFiller& row);

} // namespace sample
