#pragma once

#include "platform/ui/form.h"

#include <QLineEdit>

namespace library {

/// Checks a box when the user leaves it, and keeps the focus there when the check fails. The box owns it.
///
/// Esc and a click on a button leave the box unchecked, so that an entry can always be cancelled. A button that takes
/// the entries therefore asks `firstRefused`.
class Validation : public QObject {
public:
    /// `Valid` tells the user itself why it refuses.
    Validation(ui::Form& form, QLineEdit* box, std::function<bool()> Valid);

    /// Checks the boxes within `container` until one fails, and returns that one; null when all pass.
    [[nodiscard]] static QLineEdit* firstRefused(const QWidget& container);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A box that cannot be edited always passes.
    [[nodiscard]] bool passes() const;
    bool mayLeave() const;

    ui::Form& form_;
    QLineEdit* box_;
    std::function<bool()> Valid_;
};

} // namespace library
