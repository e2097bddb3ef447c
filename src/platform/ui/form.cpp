/*
 * Takes a form through its states, from New to Open, Closing and Closed, and keeps the main
 * window's record of it in step. Both ways of showing lead through `start`, which registers the
 * form and runs `Init`, to `appear`, which builds the frame. `release` runs `Destroy` and then
 * `leave`; a failed `Init` and the destructor go straight to `leave`. The frame is shown, hidden
 * and minimised with the window's `arranging_` set.
 */
#include "platform/ui/form.h"

#include "platform/ui/form_frame.h"
#include "platform/ui/wait.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QScopedValueRollback>

namespace ui {

Form::Form(MainWindow& window, const QString& name, const QString& caption) : window_(window) {
    setObjectName(name);
    setWindowTitle(caption);
}

Form::~Form() {
    // A form that was never started is not registered with the window. `Destroy` is not called
    // here, as the derived part is already gone.
    if (state_ != State::New) {
        leave();
    }
}

void Form::showModal() {
    Wait wait(window_);
    // Set before `start`, so that a form that closes itself in `Init` finds the wait it has to
    // end. It is put back when this method returns or throws.
    const QScopedValueRollback waiting(wait_, &wait);
    start();
    try {
        wait.run();
    } catch (const platform::Unwind&) {
        release();
        throw;
    }
}

void Form::showModeless() {
    if (state_ == State::New) {
        start();
    } else {
        bringToFront();
    }
}

void Form::start() {
    Q_ASSERT(state_ == State::New);
    window_.show();
    if (!testAttribute(Qt::WA_Resized)) {
        resize(sizeHint());
    }
    // Open before `Init` runs, because `release` does nothing in any other state.
    state_ = State::Open;
    window_.add(*this);
    try {
        Init();
    } catch (...) {
        leave();
        throw;
    }
    if (isOpen()) {
        appear();
    }
}

void Form::appear() {
    // Both are read before the form goes into its frame and given back afterwards. The pointer
    // turns null if the control is deleted meanwhile.
    const QSize wantedSize = size();
    const QPointer<QWidget> wantedFocus = focusWidget();
    {
        const QScopedValueRollback arranging(window_.arranging_, true);
        frame_ = std::make_unique<FormFrame>(*this);
        window_.area_->addSubWindow(frame_.get(), frame_->windowFlags());
        frame_->place(wantedPlace_, wantedSize);
        frame_->show();
        show();
        if (wantedFocus) {
            wantedFocus->setFocus();
        }
    }
    window_.activate(*this);
    window_.applyModality();
}

void Form::takeFocus() {
    QWidget* last = focusWidget();
    // The form itself, or a control that has been disabled or hidden, will not do; the focus then
    // goes to the next child in tab order.
    if (last && last != this && last->isEnabled() && last->isVisible()) {
        last->setFocus();
    } else {
        setFocus();
        focusNextChild();
    }
}

void Form::release() {
    if (!isOpen()) {
        return;
    }
    // Set first, so that a `release` from within `Destroy` returns at once.
    state_ = State::Closing;
    // Whatever goes wrong in here, the form must close.
    guard("Destroy", [this] { Destroy(); });
    leave();
}

void Form::leave() {
    // The exchange makes a second call, such as the destructor's after `release`, do nothing.
    if (std::exchange(state_, State::Closed) == State::Closed) {
        return;
    }
    if (wait_) {
        wait_->end();
    }
    window_.remove(*this);
}

bool Form::askToClose() {
    if (isOpen() && QueryUnload()) {
        release();
    }
    // The state decides, not the answer of `QueryUnload`: a form that released itself in there
    // counts as closed.
    return !isOpen();
}

void Form::setFormHidden(bool hidden) {
    if (!hidden) {
        bringToFront();
    } else if (frame_ && isOpen()) {
        const QScopedValueRollback arranging(window_.arranging_, true);
        frame_->hide();
        window_.activateLatest();
    }
}

void Form::setMinimized(bool minimized) {
    if (frame_ && isOpen()) {
        const QScopedValueRollback arranging(window_.arranging_, true);
        minimized ? frame_->showMinimized() : frame_->showNormal();
        window_.activateLatest();
    }
}

void Form::bringToFront() {
    if (frame_ && isOpen()) {
        const QScopedValueRollback arranging(window_.arranging_, true);
        frame_->isMinimized() ? frame_->showNormal() : frame_->show();
        window_.activate(*this);
        window_.activateLatest();
    }
}

QRect Form::placement() const {
    return frame_ ? frame_->placement() : QRect(wantedPlace_.value_or(QPoint()), size());
}

void Form::setPlacement(const QRect& placement) {
    // While there is no frame, the place and size are only kept, and `appear` uses them.
    wantedPlace_ = placement.topLeft();
    if (frame_ && isOpen()) {
        frame_->place(wantedPlace_, placement.size());
    } else {
        resize(placement.size());
    }
}

void Form::fixSize() {
    setFixedSize(size());
    // Read when the frame is made, so it has no effect on a frame that exists.
    sizeButtons_ = false;
    if (frame_) {
        frame_->setFixedSize(frame_->size());
    }
}

void Form::setDefaultButton(QPushButton* button) {
    if (defaultButton_) {
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    if (button) {
        button->setDefault(true);
    }
}

void Form::onClick(const QAbstractButton* button, std::function<void()> action) const {
    connect(button, &QAbstractButton::clicked, this, [this, button, action = std::move(action)] {
        // The name is read at the click, not when connecting. Button `ok` of form `orders` is
        // reported as `orders.ok.Click`, a nameless one as `orders.Click`.
        guard(button->objectName().isEmpty() ? "Click" : button->objectName() + ".Click", action);
    });
}

QPushButton* Form::button(const QString& caption, std::function<void()> action, const QString& toolTip) {
    auto* button = new QPushButton(hotKey(caption), this);
    button->setToolTip(toolTip);
    onClick(button, std::move(action));
    return button;
}

bool Form::guard(const QString& event, const std::function<void()>& work) const {
    return window_.errors().guardEvent(name() + "." + event, work);
}

void Form::keyPressEvent(QKeyEvent* event) {
    QAbstractButton* pressed = nullptr;
    if (event->key() == Qt::Key_Escape) {
        pressed = cancelButton_;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        pressed = focused ? focused : defaultButton_.data();
    }
    // A disabled or hidden button does not swallow the key, which goes on to the base class.
    if (pressed && pressed->isEnabled() && pressed->isVisible()) {
        pressed->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

} // namespace ui
