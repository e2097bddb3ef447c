#pragma once

// The small codes that the definition tables hold, each with its stored form and its texts.

#include <QString>

namespace sestavy {

/// The type of a dictionary field. The values are the letters of `FIELD_TYPE`.
enum class FieldKind : char {
    None = ' ',
    Text = 'C',
    Memo = 'M',
    Date = 'D',
    DateTime = 'T',
    Number = 'N',
    Logical = 'L',
};

/// False for a blank or foreign letter in a damaged dictionary.
[[nodiscard]] bool isKnown(FieldKind kind);
[[nodiscard]] inline bool isTextual(FieldKind kind) {
    return kind == FieldKind::Text || kind == FieldKind::Memo;
}

/// The comparison of a condition. The values are the letters of `F_OP_CODE`.
enum class OperatorCode : char {
    None = ' ',
    Equal = 'A',    ///< A text begins with the value; a logical field is true.
    NotEqual = 'B', ///< A text does not begin with the value; a logical field is false.
    Greater = 'C',
    GreaterOrEqual = 'D',
    Less = 'E',
    LessOrEqual = 'F',
    Contains = 'G',
    NotContains = 'H',
    ContainedIn = 'I',
    NotContainedIn = 'J',
    Empty = 'K',
    NotEmpty = 'L',
    EmptyDate = 'M',
    NotEmptyDate = 'N',
    Between = 'O',
    Exact = 'P',
    InList = 'Q',
    SoundsLike = 'S',
    EqualField = 'T', ///< Only in conditions of an older format.
    EndsWith = 'W',
};

/// What the operator reads as, with a trailing blank: "je větší než ".
[[nodiscard]] QString readableOperator(OperatorCode code, FieldKind kind);
/// Whether a new condition on a field of this type may use the operator.
[[nodiscard]] bool isOffered(OperatorCode code, FieldKind kind);

/// Where the comparison value came from. The values are the letters of `F_EXPRCODE`.
enum class ValueSource : char { Typed = 'U', CodeList = 'P', Field = 'F', Expression = 'E' };

/// One of the three letter codes as a field holds it, and back. A blank field gives the blank letter.
template <typename Code>
[[nodiscard]] QString letterOf(Code code) {
    return QChar::fromLatin1(static_cast<char>(code));
}
template <typename Code>
[[nodiscard]] Code codeOfLetter(const QString& letter) {
    return static_cast<Code>(letter.isEmpty() ? ' ' : letter.front().toLatin1());
}

/// The group or summary mark of an output field (`F_GROUP`).
enum class Mark { None, Group1, Group2, Group3, Sum, Average, Count, Max, Min, Unknown };

/// "GRP 1", "(SUM)" ...; "" for none.
[[nodiscard]] QString markText(Mark mark);
[[nodiscard]] Mark markOf(const QString& text);
/// 1 to 3 for a group mark, otherwise 0.
[[nodiscard]] int groupLevelOf(Mark mark);
/// The function of the SELECT for a summary mark, otherwise "".
[[nodiscard]] QString aggregateOf(Mark mark);

/// The total of a Detail/Summary report. The values are those of `F_G_TYPE`, and the report writer's own. A report
/// that has not been set up has `None`, for which the set-up offers a sum.
enum class TotalKind { None, Count, Sum, Average, Lowest, Highest, Deviation, Variance };

/// The word in the label of a group footer: " Suma:".
[[nodiscard]] QString footerWordOf(TotalKind kind);
/// The word in the summary of a set-up: "Suma: ", or "Chyba: " for a number that is no kind.
[[nodiscard]] QString summaryWordOf(TotalKind kind);

/// Where the print dialog sends a report. The values are those of `F_P_OUTPUT`.
enum class PrintDirection { Printer = 1, Doc, Screen, Html, Pdf, Rtf, Xml };

} // namespace sestavy
