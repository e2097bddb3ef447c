/*
 * A line edit for typed values: text, number, logical, date, and date with time. `setFormat` turns
 * a shape and a picture into an input mask, a length limit or a validator, and empties the box, so
 * it has to come before `setValue`. `value` reads the box back by the same shape and gives nothing
 * when a number or date cannot be read. For numbers the picture's mask overrides the width and
 * decimals of the shape.
 */
#include "platform/ui/value_edit.h"

#include "platform/text/format.h"
#include "platform/text/strings.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <functional>

namespace ui {

namespace {

using text::Type;

// `setFormat` repeats both words in its pattern. `value` compares with `yes` alone, so an empty
// box reads as false.
constexpr auto yes = "Ano";
constexpr auto no = "Ne";
// The whole digits allowed when the shape sets no width.
constexpr int widestNumber = 18;
constexpr int longestText = 32767;

// Changes the text in place and accepts it, for typed and pasted letters alike. One character
// becomes one character, so the cursor's position stays right.
class Capitals : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*position*/) const override {
        std::ranges::transform(text, text.begin(), [](QChar c) { return c.toUpper(); });
        return Acceptable;
    }
};

/// Takes every key that can be part of a number, so that a number that cannot be read whole stays in the box, to be
/// refused with a word, instead of losing the keys that do not fit.
class NumberValidator : public QValidator {
public:
    NumberValidator(std::function<bool(const QString&)> readsWhole, QObject* parent)
        : QValidator(parent), readsWhole_(std::move(readsWhole)) {}

    State validate(QString& text, int& /*position*/) const override {
        static const QString typable = QStringLiteral("0123456789+-., ") + QChar::Nbsp + QChar(0x202f);
        if (!std::ranges::all_of(text, [](QChar c) { return typable.contains(c); })) {
            return Invalid;
        }
        // `Intermediate` leaves the text standing although `value` gives nothing for it; `Invalid`
        // above refuses the key itself.
        return readsWhole_(text) ? Acceptable : Intermediate;
    }

private:
    std::function<bool(const QString&)> readsWhole_;
};

/// "@! 999" is the functions "@!" and the mask "999".
std::pair<QString, QString> splitPicture(const QString& picture) {
    // A picture without "@" is all mask, and "@!" alone has an empty mask.
    if (!picture.startsWith('@')) {
        return {{}, picture};
    }
    return {picture.section(' ', 0, 0), picture.section(' ', 1)};
}

QString inputMaskOf(const QString& mask, bool capitals) {
    static const QMap<QChar, QString> positions{{'9', "9"}, {'#', "#"}, {'A', "a"}, {'N', "n"}, {'X', "x"}, {'!', "x"}};
    QString result;
    for (const QChar c : mask) {
        // Each position gets its own case mark, as a mark in a Qt mask holds until the next one:
        // ">" makes capitals, "!" ends that. Without `capitals`, "99/!X" becomes "!9!9!\/>x!x".
        result += capitals || c == '!' ? '>' : '!';
        // A character that is not in the table is escaped and stands in the box as itself.
        result += positions.value(c.toUpper(), QString('\\') + c);
    }
    return result;
}

bool hasDigit(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

template <typename T>
std::optional<text::Value> asValue(const std::optional<T>& parsed) {
    return parsed ? std::optional<text::Value>(*parsed) : std::nullopt;
}

/// A time that was left out, wholly or in part, is zero.
std::optional<QDateTime> dateTimeOf(const QString& shown) {
    constexpr int dateLength = 10;
    // Nothing typed is an empty value, not an unreadable one.
    if (!hasDigit(shown)) {
        return QDateTime();
    }
    const auto date = text::parseDate(shown.left(dateLength).remove(' '));
    const QStringList parts = shown.mid(dateLength).split(':');
    // Blank or missing parts count as 0, so "08:  :  " is 08:00:00. An hour of 25 makes the time
    // invalid, and the whole input is refused.
    const QTime time(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
    if (!date || !date->isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return QDateTime(*date, time);
}

} // namespace

ValueEdit::ValueEdit(const text::Shape& shape, const QString& picture, QWidget* parent) : QLineEdit(parent) {
    setFormat(shape, picture);
}

void ValueEdit::setFormat(const text::Shape& shape, const QString& picture) {
    shape_ = shape;
    // The validator, mask and length of an earlier format have to go first, or they would go on
    // limiting the new one.
    delete validator();
    setInputMask({});
    setMaxLength(longestText);
    clear();
    setAlignment((shape.type == Type::Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    switch (shape.type) {
    case Type::Text: formatText(picture); break;
    case Type::Number: formatNumber(picture); break;
    case Type::Logical: setValidator(new QRegularExpressionValidator(QRegularExpression("Ano|Ne"), this)); break;
    case Type::Date: setInputMask("99.99.9999"); break;
    case Type::DateTime: setInputMask("99.99.9999 99:99:99"); break;
    }
    // `sizeHint` depends on the shape and the mask, so the layout has to ask again.
    updateGeometry();
}

// "@! XXXXX" ends as a length of 5 with capitals, "@! AA-99" as an input mask. Without a mask the
// shape's width is the limit, and a width of 0 leaves `longestText`.
void ValueEdit::formatText(const QString& picture) {
    const auto [functions, mask] = splitPicture(picture);
    const bool capitals = functions.contains('!');
    // A mask that lets everything through is only a length, and typing is easier without one.
    if (mask.count('X', Qt::CaseInsensitive) != mask.size()) {
        setInputMask(inputMaskOf(mask, capitals));
    } else if (shape_.width > 0 || !mask.isEmpty()) {
        setMaxLength(mask.isEmpty() ? shape_.width : static_cast<int>(mask.size()));
    }
    if (capitals) {
        setValidator(new Capitals(this));
    }
}

void ValueEdit::formatNumber(const QString& picture) {
    const QString mask = splitPicture(picture).second.remove(',').remove(' ');
    if (!mask.isEmpty()) {
        // "999,999.99" loses its comma and gives a width of 9, point included, with 2 decimals.
        shape_.width = static_cast<int>(mask.size());
        shape_.decimals = static_cast<int>(mask.section('.', 1).size());
    }
    setValidator(new NumberValidator([this](const QString& typed) { return numberOf(typed).has_value(); }, this));
}

std::optional<double> ValueEdit::numberOf(const QString& typed) const {
    if (typed.trimmed().isEmpty()) {
        // An empty number box is 0, not an error.
        return 0;
    }
    const auto read = text::readTypedNumber(typed);
    const int fraction = shape_.decimals > 0 ? shape_.decimals + 1 : 0;
    // A width of 9 with 2 decimals leaves 9 - 3 = 6 places before the point. A minus sign takes
    // one of them, so -99999 fits and -100000 does not.
    const int whole = std::max(1, shape_.width > 0 ? shape_.width - fraction : widestNumber);
    if (!read || read->decimals > shape_.decimals || read->wholeDigits + (read->number < 0 ? 1 : 0) > whole) {
        return std::nullopt;
    }
    return read->number;
}

void ValueEdit::setValue(const text::Value& value) {
    switch (value.type()) {
    // 2.5 with two decimals is written "2.50", and `point_` then replaces the point.
    case Type::Number: setText(QString::number(value.number(), 'f', shape_.decimals).replace('.', point_)); break;
    case Type::Logical: setText(value.logical() ? yes : no); break;
    default: setText(value.toString()); break;
    }
    // Shows the beginning of a long text, and typing into a mask starts at its first position.
    setCursorPosition(0);
}

std::optional<text::Value> ValueEdit::value() const {
    switch (shape_.type) {
    case Type::Number: {
        const auto number = numberOf(text());
        return number ? std::optional<text::Value>(text::Value(*number, shape_.decimals)) : std::nullopt;
    }
    case Type::Logical: return text::Value(text() == yes);
    case Type::Date: return asValue(text::parseDate(text()));
    // `text` would leave out the mask's blanks and shift what follows, but `dateTimeOf` cuts at a
    // fixed position.
    case Type::DateTime: return asValue(dateTimeOf(displayText()));
    default: break;
    }
    if (inputMask().isEmpty()) {
        return text::Value(text::rtrim(text()));
    }
    // A mask's fixed characters show even when nothing is typed, so a fresh box with the same mask
    // tells whether the value is empty. Otherwise they belong to the value: "AB" typed into
    // "AA-99" gives "AB-".
    QLineEdit untouched;
    untouched.setInputMask(inputMask());
    return text::Value(displayText() == untouched.displayText() ? QString() : text::rtrim(displayText()));
}

QSize ValueEdit::sizeHint() const {
    constexpr int usual = 20;
    constexpr int widest = 40;
    int characters = shape_.width > 0 ? std::clamp(shape_.width, 3, widest) : usual;
    if (!inputMask().isEmpty()) {
        // With a mask the displayed text has its full length even while the box is empty.
        characters = static_cast<int>(displayText().size());
    } else if (shape_.type == Type::Logical) {
        characters = 4;
    }
    return {fontMetrics().horizontalAdvance('0') * (characters + 3), QLineEdit::sizeHint().height()};
}

void ValueEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back from another window or a popup keeps the selection as it was; otherwise all is
    // selected, so that typing replaces the old value.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        selectAll();
    }
}

void ValueEdit::keyPressEvent(QKeyEvent* event) {
    const QString key = event->text().toUpper();
    // Tab, arrows and other keys without a printable character keep their usual effect.
    if (shape_.type != Type::Logical || isReadOnly() || key.isEmpty() || !key[0].isPrint()) {
        QLineEdit::keyPressEvent(event);
    } else if (QString("ATY1NF0 ").contains(key)) {
        // A, T, Y and 1 set yes, N, F and 0 set no, and a blank switches over, from an empty box
        // to yes. Other printable keys are swallowed.
        setValue(key == " " ? text() != yes : QString("ATY1").contains(key));
        // `setText` does not emit this signal, so a change by key has to be announced here.
        emit textEdited(text());
    }
}

} // namespace ui
