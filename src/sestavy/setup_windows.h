#pragma once

#include "sestavy/run/field_set.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sestavy {

struct RunContext;

/// What the field and sort picker works on.
struct Pick {
    SetKind cTo_alias = SetKind::Fields;
    std::vector<DictionaryField> available; ///< The fields that are not chosen yet, in the order of their names.
    FieldSet chosen;
    std::size_t nPick_max = 0; ///< The most fields that may be chosen.
};

/// One column of a browse. `name` is its field in the cursor.
struct BrowseColumn {
    QString name;
    QString caption;
    QString picture;

    bool operator==(const BrowseColumn&) const = default;
};

/// The windows in which a report is set up and its result is shown, as the engine opens them. Each call waits until its
/// window has closed.
class SetupWindows {
public:
    virtual ~SetupWindows() = default;

    /// The set-up window; the manager is hidden meanwhile. It changes `run` in place and calls `VX_PICK`, `VX_FRX_G`,
    /// `VX_FRX_R` and, for "Spustit", `runReport`.
    virtual void showSetup(RunContext& run) = 0;

    /// The picker. It leaves the user's choice in `pick.chosen` and has marks set by `VX_GROUP`. False when cancelled.
    [[nodiscard]] virtual bool pickFields(RunContext& run, Pick& pick) = 0;

    /// The group dialog (`lSkup`) or the summary dialog for one chosen field, with `preset` selected. Gives the new
    /// mark, which is `Mark::None` for "Odstranit", or nothing when cancelled.
    [[nodiscard]] virtual std::optional<Mark> chooseMark(const SetEntry& entry, Mark preset, bool lSkup) = 0;

    /// The Detail/Summary set-up, offering `aGroup_flds` (and "(None)", which it adds itself). It stores a confirmed
    /// choice with `run.store(choice.values())`. False when cancelled.
    [[nodiscard]] virtual bool setUpDetailSummary(RunContext& run, const std::vector<DictionaryField>& aGroup_flds) = 0;

    /// `VX_PRE_B`: a read-only browse. The wait window is cleared first.
    virtual void browse(const QString& title, table::Cursor& rows, const std::vector<BrowseColumn>& columns) = 0;

    /// A read-only text in a font of fixed pitch: a written text file, or the debug listing.
    virtual void showText(const QString& title, const QString& text) = 0;

    /// `VX_REDO`: whether a layout may be generated anew, because the result lacks its fields `aSay_missed`.
    [[nodiscard]] virtual bool confirmRegeneration(const QStringList& aSay_missed) = 0;

    /// The print dialog; the set-up window is hidden meanwhile. The layout at `run.layoutPath()` fits `result`. See
    /// run/layout_output.h for what the dialog can call.
    virtual void showPrintDialog(RunContext& run, table::Cursor& result) = 0;

    /// Whether the user has pressed Esc since the last call. Asked while a merge file is being written; never waits.
    [[nodiscard]] virtual bool escapePressed() = 0;
};

} // namespace sestavy
