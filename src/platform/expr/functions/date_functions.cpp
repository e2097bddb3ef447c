/*
 * Converts between texts and dates and takes dates apart. Arguments declared "D" arrive as moments
 * even when they were plain dates, so the functions go through `dateOfMoment` or `writeMoment`.
 * Texts are built in the buffer of the arguments, which outlasts the call.
 */
#include "platform/expr/functions/built_in.h"
#include "platform/expr/nodes/shapes.h"
#include "platform/text/calendar.h"

namespace expr {
namespace {

using text::Datum;
using text::Type;

constexpr int sortableDateWidth = 8;

/// A text that is no date gives the empty one.
Datum textToDateTime(Arguments& arguments) {
    return {.number = text::readMoment(arguments.text(0)).value_or(0)};
}

// Reads the text as a moment and then drops the time, so a text with a time is accepted too.
Datum textToDate(Arguments& arguments) {
    return {.number = text::dayOf(text::dateOfMoment(textToDateTime(arguments).number))};
}

Datum dateToText(Arguments& arguments) {
    return {arguments.buffer.assign(text::writeMoment(arguments.number(0)).data(), text::dateWidth)};
}

/// "20261231", or blanks for the empty date.
Datum dateToSortableText(Arguments& arguments) {
    const auto written = text::writeMoment(arguments.number(0));
    // The written form has the day at 0, the month at 3 and the year at 6. For 31 December 2026
    // the pieces "2026", "12" and "31" are joined in that order.
    return {arguments.buffer.assign(&written[6], 4).append(&written[3], 2).append(&written[0], 2)};
}

/// Zero for the empty date.
template <int (QDate::*part)() const>
Datum datePart(Arguments& arguments) {
    // The accessors of `QDate` return 0 for an invalid date.
    return {.number = static_cast<double>((text::dateOfMoment(arguments.number(0)).*part)())};
}

constexpr BuiltIn functions[] = {
    {u"CTOD", "T", always<dateShape>, textToDate},
    {u"CTOT", "T", always<dateTimeShape>, textToDateTime},
    {u"DTOC", "D", sized<Type::Text, text::dateWidth>, dateToText},
    {u"DTOS", "D", sized<Type::Text, sortableDateWidth>, dateToSortableText},
    {u"YEAR", "D", sized<Type::Number, 4>, datePart<&QDate::year>},
    {u"MONTH", "D", sized<Type::Number, 2>, datePart<&QDate::month>},
    {u"DAY", "D", sized<Type::Number, 2>, datePart<&QDate::day>},
};

} // namespace

std::span<const BuiltIn> dateFunctions() {
    return functions;
}

} // namespace expr
