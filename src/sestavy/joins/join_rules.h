#pragma once

// The join rules give candidate equalities for the tables that a report uses. They may pass through tables that it does
// not use; `VX_JOIN` sorts them out.

#include "host/globals.h"
#include "sestavy/joins/join_term.h"

#include <QString>
#include <QStringList>

namespace sestavy {

struct JoinCandidates {
    QString cJoin_str;          ///< The candidate equalities, linked by ".AND. ".
    QStringList pPridatPrazdne; ///< The lookup tables that get a blank row, so that an empty link finds a partner.
};

/// The code lists of TORVELIN that all plants share, and that are therefore not matched by plant.
struct CentralLists {
    bool i_CenOrga = false;  ///< The organisational units, `CIS_ORGA`.
    bool i_CenVolny = false; ///< The free code list, `CIS_VOLN`.
};

/// The rules of DELMARO. `aFldSoubory` names the tables that the report uses, in the order of the host's list.
[[nodiscard]] JoinCandidates DlmVazby(const QString& cDataDic_id, const QStringList& aFldSoubory);
/// The rules of TORVELIN, in which the rows of two plant-keyed tables belong together only within one plant.
[[nodiscard]] JoinCandidates TrvVazby(const QString& cDataDic_id, const QStringList& aFldSoubory,
                                      const CentralLists& central);
/// The rules of the given variant.
[[nodiscard]] JoinCandidates joinCandidates(host::Variant variant, const QString& cDataDic_id,
                                            const QStringList& aFldSoubory, const CentralLists& central = {});

/// The 24 data-dictionary ids.
[[nodiscard]] QStringList dataDicIds();
/// The table of the entity that an id stands for; "" for an unknown id.
[[nodiscard]] QString mainTableOf(const QString& cDataDic_id);
/// The other tables that a report of this id can use: those that the rules tie to its main table by themselves.
[[nodiscard]] QStringList joinableTables(host::Variant variant, const QString& cDataDic_id);
/// Whether the table carries `ZAVOD` in TORVELIN.
[[nodiscard]] bool isPlantKeyed(const QString& table);

} // namespace sestavy
