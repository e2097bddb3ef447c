#include "platform/ui/designer/length_box.h"

#include "platform/text/format.h"

#include <algorithm>

namespace ui {

LengthBox::LengthBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setRange(0, 2000);
    setDecimals(1);
    setSuffix(" mm");
    setKeyboardTracking(false);
}

std::optional<double> LengthBox::lengthOf(const QString& text) const {
    const QString unit = suffix().trimmed();
    QStringView typed = QStringView(text).trimmed();
    // The box keeps its unit after what is typed, so a user who types the unit too gives it twice.
    for (int units = 0; units < 2 && typed.endsWith(unit); ++units) {
        typed.chop(unit.size());
        typed = typed.trimmed();
    }
    const auto read = text::readTypedNumber(typed);
    if (!read) {
        return std::nullopt;
    }
    // Rounded as the box shows it, so that what is taken is what the user then sees; + 0.0 makes -0 a plain 0.
    const double rounded = QString::number(read->number, 'f', decimals()).toDouble() + 0.0;
    if (rounded < minimum() || rounded > maximum()) {
        return std::nullopt;
    }
    return rounded;
}

QString LengthBox::whatItTakes() const {
    const auto plain = [](double number) { return QString::number(number, 'g', 12).replace('.', ','); };
    const int places = decimals();
    const QString rounding = places == 0   ? QString("na celé milimetry")
                             : places == 1 ? QString("na jedno desetinné místo")
                             : places <= 4 ? QString("na %1 desetinná místa").arg(places)
                                           : QString("na %1 desetinných míst").arg(places);
    return QString("Zadejte délku od %1 do %2 mm, zaokrouhlí se %3.").arg(plain(minimum()), plain(maximum()), rounding);
}

QValidator::State LengthBox::validate(QString& text, int& /*position*/) const {
    static const QString typable = QStringLiteral("0123456789+-., m") + QChar::Nbsp + QChar(0x202f);
    if (lengthOf(text)) {
        return QValidator::Acceptable;
    }
    const bool canBePart = std::ranges::all_of(text, [](QChar c) { return typable.contains(c); });
    return canBePart ? QValidator::Intermediate : QValidator::Invalid;
}

double LengthBox::valueFromText(const QString& text) const {
    return lengthOf(text).value_or(value());
}

QString LengthBox::textFromValue(double value) const {
    return QString::number(value, 'f', decimals()).replace('.', ',');
}

/// The box shows its length again at once: a refused text left in it would be read anew whenever the box is next left.
void LengthBox::fixup(QString& text) const {
    emit refused(text);
    text = prefix() + textFromValue(value()) + suffix();
}

} // namespace ui
