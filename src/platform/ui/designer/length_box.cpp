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
    QStringView typed(text);
    typed = typed.trimmed();
    if (typed.endsWith(suffix().trimmed())) {
        typed.chop(suffix().trimmed().size());
    }
    const auto read = text::readTypedNumber(typed);
    if (!read || read->decimals > decimals() || read->number < minimum() || read->number > maximum()) {
        return std::nullopt;
    }
    return read->number;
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

void LengthBox::fixup(QString& text) const {
    emit refused(text);
}

} // namespace ui
