#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace library {

/// Scales a form's controls with the form, so that a design for one size fills any other. Fonts follow the form's
/// height; grids keep theirs. A control that was placed by hand is moved and sized in proportion, while one that
/// stands in a layout is left to it.
class Resizer {
public:
    /// The form's present size and font are its design.
    explicit Resizer(QWidget& form);

    /// Fits the controls to the form's present size.
    void UpravControls();

private:
    struct Control {
        QPointer<QWidget> widget;
        std::optional<QRect> design; ///< Of one placed by hand.
        qreal fontSize = 0;
    };

    void record(const QWidget& container, int level);

    QWidget& form_;
    QSize designSize_;
    std::vector<Control> controls_;
};

} // namespace library
