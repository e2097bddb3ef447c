#pragma once

// The rows of the definition tables. Texts come without their padding. `values` gives every field in the table's own
// order, ready for `Cursor::append` and `Cursor::replace`.

#include "platform/table/cursor.h"
#include "sestavy/store/codes.h"
#include "sestavy/store/ids.h"
#include "sestavy/store/output_type.h"

#include <QString>

#include <array>

namespace sestavy {

/// A row of `VX_DICT` or `VX_U_DIC`: one field of the register that the generator offers for one data-dictionary id.
struct DictionaryField {
    QString file; ///< `FIELD_FILE`: the id and the row's number within it.
    QString name; ///< `FIELD_NAME`: "TABLE.FIELD".
    FieldKind type = FieldKind::None;
    int length = 0;
    QString description; ///< `FIELD_DESC`: "TABLE - FIELD".
    QString caption;
    QString picture;
    bool caseExact = false; ///< `FIELD_CASE`
    /// `FIELD_VALD`: "/CODE list", "/EXPR", "/F function", or an expression that a typed value must satisfy.
    QString rule;
    QString ruleMessage;
    QString expression;   ///< `FIELD_EXPR`: "... AS name", which the SELECT takes in place of the field.
    bool pickable = true; ///< `FIELD_PICK`: offered in conditions.
    QString id;           ///< `FIELD_ID`

    [[nodiscard]] static DictionaryField read(const table::Cursor& row);
    [[nodiscard]] table::Assignments values() const;

    bool operator==(const DictionaryField&) const = default;
};

/// The groups and the total of a Detail/Summary report. Fields are given by their `FIELD_ID`.
struct DetailSummary {
    int levels = 0; ///< `F_G_LEVEL`: 1 to 3, or 0 while it is not set up.
    std::array<QString, 3> groupFields;
    QString summaryField;
    TotalKind total = TotalKind::None;

    [[nodiscard]] table::Assignments values() const;

    bool operator==(const DetailSummary&) const = default;
};

/// A row of `VX_LIST`: a filter or a report. The start values are those of a new one.
struct QueryRow {
    QueryId id;
    QString title;
    bool isFilter = false; ///< A filter owns condition rows; a report owns a field set, a sort set and layouts.
    int conditionCount = 0;
    QString setLock; ///< The stamp of the last entry into a field or sort picker.
    /// `F_OUT_TYPE`, and the older `F_QRY_TYPE` that counts while it is blank. See `outputType`.
    QString outputCode;
    int outputNumber = 1;
    QString outputName;  ///< `F_QRY_NAME`
    bool browse = true;  ///< Show the records before the output is made.
    bool unique = false; ///< Leave out repeated rows.
    PrintDirection printDirection = PrintDirection::Printer;
    bool eject = false; ///< Eject a page before printing.
    QString printName;  ///< `F_P_NAME`: the file to print into.
    DetailSummary detailSummary;

    [[nodiscard]] OutputType outputType() const { return outputTypeOf(outputCode, outputNumber); }

    [[nodiscard]] static QueryRow read(const table::Cursor& row);
    [[nodiscard]] table::Assignments values() const;
};

/// A row of `VX_COND`, as it is stored. `Condition` is what the program works with.
struct ConditionRow {
    /// How much of an in-list goes into `F_FIELD`. The rest goes into the much wider `F_COMPARE`.
    static constexpr int inListHead = 50;

    QString fieldId;
    QString left; ///< `F_FIELD`
    QString operatorText;
    QString value; ///< `F_COMPARE`
    QString connector;
    OperatorCode code = OperatorCode::None;
    QString negation;
    QString openingBrackets;
    QString closingBrackets;
    ValueSource source = ValueSource::Typed;

    [[nodiscard]] static ConditionRow read(const table::Cursor& row);
    [[nodiscard]] table::Assignments values(const QString& key) const;

    bool operator==(const ConditionRow&) const = default;
};

/// The two ordered sets of a report.
enum class SetKind { Fields, Sort };

/// `VX_F_SET` or `VX_S_SET`.
[[nodiscard]] QString tableOf(SetKind kind);

/// A row of either set.
struct SetRow {
    QString fieldName;
    Mark mark = Mark::None;  ///< Of an output field.
    bool descending = false; ///< Of a sort field.

    [[nodiscard]] static SetRow read(const table::Cursor& row, SetKind kind);
    [[nodiscard]] table::Assignments values(const QString& key, SetKind kind) const;

    bool operator==(const SetRow&) const = default;
};

/// A row of `VX_CODES`: one value of a code list.
struct CodeRow {
    QString list; ///< `CODE_FIELD`
    QString value;
    QString description;

    [[nodiscard]] static CodeRow read(const table::Cursor& row);
    [[nodiscard]] table::Assignments values() const;
};

} // namespace sestavy
