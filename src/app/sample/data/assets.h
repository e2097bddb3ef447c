#pragma once

// What computers, software, accessories and networks have in common: a purchase, a keeper, repairs and documents.

#include "app/sample/data/plant.h"

namespace sample {

/// The values of `STAV`.
enum class AssetState { InUse = 1, InStock, InRepair, ToBeDisposed };

struct Asset {
    const Series& series;
    QString number;
    QString name;
    Person keeper;
    QDate bought;
    double price = 0;
    QString supplier; ///< Blank where it is no longer known.
    QString invoice;
};

/// Takes the next number of the series. The price lies around the usual one.
[[nodiscard]] Asset buy(Plant& plant, const Series& series, const QString& name, const Person& keeper, int usualPrice);

/// A row of the asset's register with the common fields set. The caller adds the rest and appends it.
[[nodiscard]] TableFiller& beginRow(Plant& plant, const Asset& asset);
/// Gives some assets repairs, revisions and a document.
void addHistory(Plant& plant, const Asset& asset);
/// Puts an asset of the past into the archive of its register.
void addDisposal(Plant& plant, const Series& series, const QString& name, int usualPrice);

/// Sets the responsible person with the unit and the location, as far as the table has them.
void setKeeper(TableFiller& row, const Person& keeper);
/// Sets when the row was last changed, and by whom.
void setLastChange(Plant& plant, TableFiller& row, QDate since);

} // namespace sample
