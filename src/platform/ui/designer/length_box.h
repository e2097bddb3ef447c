#pragma once

#include <QDoubleSpinBox>

namespace ui {

/// A length in millimetres, read as every number box reads a number (`text::readTypedNumber`: the point or the comma,
/// in every locale alike) and shown with the comma, as the data forms show one. More decimals than it shows are rounded
/// to them, and the unit may be typed too. What it cannot read whole, or what lies beyond its range once rounded, is
/// not taken: the box goes back to the length that it had, and says so by `refused`.
class LengthBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit LengthBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    /// Called when the box is left, or Enter pressed, on what it cannot take.
    void fixup(QString& text) const override;
    /// The program's word for what the box takes: its range and its decimals.
    [[nodiscard]] QString whatItTakes() const;

signals:
    void refused(const QString& typed) const;

private:
    [[nodiscard]] std::optional<double> lengthOf(const QString& text) const;
};

} // namespace ui
