#pragma once

#include "platform/text/value.h"

#include <QLineEdit>

#include <optional>

namespace ui {

/// A box for one value of a known type. It refuses the keys that cannot be part of such a value, and selects its whole
/// content when it gets the focus. A number is read as `text::readTypedNumber` reads it, in every locale alike, and a
/// number that cannot be read whole, or has more digits than the format, is no value; a logical value is "Ano" or "Ne".
class ValueEdit : public QLineEdit {
public:
    explicit ValueEdit(const text::Shape& shape = {}, const QString& picture = {}, QWidget* parent = nullptr);

    /// Empties the box. A width of 0 sets no limit. Of a text's `picture`, "@!" gives capitals, and in a mask "9" and
    /// "#" take a digit, "A" a letter, "N" either, "!" gives a capital, "X" takes anything, and other characters stand
    /// as they are. A number's mask ("9999.99") sets its width and decimals.
    void setFormat(const text::Shape& shape, const QString& picture = {});
    /// The decimal separator that is shown; the comma unless set.
    void setPoint(QChar point) { point_ = point; }

    void setValue(const text::Value& value);
    /// Nothing while the box holds an impossible date or time, or a number that it cannot read whole. An empty box
    /// gives the type's empty value, and a text comes without trailing blanks.
    [[nodiscard]] std::optional<text::Value> value() const;

    /// As wide as its value needs.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void formatText(const QString& picture);
    void formatNumber(const QString& picture);
    /// Nothing for what cannot be read whole or does not fit the format.
    [[nodiscard]] std::optional<double> numberOf(const QString& typed) const;

    text::Shape shape_;
    QChar point_ = u',';
};

} // namespace ui
