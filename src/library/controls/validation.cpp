#include "library/controls/validation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace library {
namespace {

bool isTab(const QEvent& event) {
    const int key = event.type() == QEvent::KeyPress ? static_cast<const QKeyEvent&>(event).key() : 0;
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

/// By the mouse or a hot key, to a control of the same form that is no command.
bool isJumpWithin(const QWidget& form, const QEvent& event) {
    if (event.type() != QEvent::FocusOut) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    const QWidget* target = QApplication::focusWidget();
    return (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) && form.isAncestorOf(target) &&
           qobject_cast<const QAbstractButton*>(target) == nullptr;
}

} // namespace

Validation::Validation(ui::Form& form, QLineEdit* box, std::function<bool()> Valid)
    : QObject(box), form_(form), box_(box), Valid_(std::move(Valid)) {
    box->installEventFilter(this);
}

QLineEdit* Validation::firstRefused(const QWidget& container) {
    const auto all = ui::childrenOfType<Validation>(container);
    const auto refused = std::ranges::find_if_not(all, &Validation::passes);
    return refused == all.end() ? nullptr : (*refused)->box_;
}

bool Validation::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (isTab(*event)) {
        return !mayLeave();
    }
    if (event->type() == QEvent::FocusOut && isJumpWithin(form_, *event)) {
        // A message cannot be shown in the middle of a change of focus.
        QTimer::singleShot(0, this, [this] { mayLeave(); });
    }
    return false;
}

bool Validation::passes() const {
    return !form_.isOpen() || !box_->isEnabled() || box_->isReadOnly() || Valid_();
}

bool Validation::mayLeave() const {
    bool passed = false;
    form_.guard(box_->objectName() + ".Valid", [&] { passed = passes(); });
    if (!passed) {
        box_->setFocus();
    }
    return passed;
}

} // namespace library
