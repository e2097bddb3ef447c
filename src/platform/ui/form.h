#pragma once

#include "platform/ui/guarded.h"
#include "platform/ui/look.h"
#include "platform/ui/main_window.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace ui {

class FormFrame;
class FormSet;
class Wait;

/// A window inside the main window. Build its controls and layout in the constructor, then either keep it on the stack
/// and call `showModal` or `showModeless`, or hand it to `MainWindow::open`. It opens centred, at its size hint or at
/// the size given to `resize`; its caption is its `windowTitle`.
///
/// A form is shown once: `Init`, `Activate` (again whenever it comes to the front), and `Destroy` when it closes. Its
/// controls can still be read afterwards.
class Form : public QWidget {
public:
    Form(MainWindow& window, const QString& name, const QString& caption = {});
    ~Form() override;

    [[nodiscard]] MainWindow& mainWindow() const { return window_; }
    [[nodiscard]] QString name() const { return objectName(); }
    [[nodiscard]] FormSet* formSet() const { return formSet_; }
    [[nodiscard]] bool isOpen() const { return state_ == State::Open; }
    [[nodiscard]] bool isModalForm() const { return wait_ != nullptr; }

    /// Shows the form and returns when it has closed. Meanwhile the menu bar and the forms opened before it are
    /// blocked. May throw `Unwind`, and whatever `Init` throws.
    void showModal();
    void showModeless();
    /// Closes the form without asking it. Called from `Init`, it keeps the form from appearing.
    void release();
    /// Closes the form as its close box does. False when `QueryUnload` refuses.
    bool askToClose();

    /// Takes the form out of sight, or brings it back to the front. A modal form's wait goes on.
    void setFormHidden(bool hidden);
    /// False gives the normal state, also to a form that was maximised.
    void setMinimized(bool minimized);
    /// Brings the form to the front, from the minimised state too.
    void bringToFront();

    /// The place of the form's frame in the form area, with the size of the form itself.
    [[nodiscard]] QRect placement() const;
    /// For `Init` and later. The form is kept within the form area.
    void setPlacement(const QRect& placement);
    /// Keeps the user from resizing the form from now on.
    void fixSize();
    /// Whether the close box works.
    void setClosable(bool closable) { closable_ = closable; }
    /// Gives the frame its minimise and maximise buttons. Call it before the form is shown.
    void setSizeButtons(bool shown) { sizeButtons_ = shown; }

    /// Enter presses this button, unless another one has the focus.
    void setDefaultButton(QPushButton* button);
    /// Esc presses this button while it is enabled.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    /// Connects a signal to a lambda that may throw.
    template <typename Sender, typename Signal, typename Slot>
    void on(const Sender* sender, Signal signal, Slot slot) const {
        connectGuarded(window_.errors(), sender, signal, this, std::move(slot));
    }
    void onClick(const QAbstractButton* button, std::function<void()> action) const;
    /// A new button of this form, still to be put into a layout. "\<" in the caption marks the hot key.
    QPushButton* button(const QString& caption, std::function<void()> action, const QString& toolTip = {});
    /// Runs what may throw from an event handler of the form's own.
    bool guard(const QString& event, const std::function<void()>& work) const;

protected:
    virtual void Init() {}
    virtual void Activate() {}
    /// The user wants to close the form; false keeps it open.
    virtual bool QueryUnload() { return true; }
    virtual void Destroy() {}

    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class FormFrame;
    friend class FormSet;
    friend class MainWindow;

    enum class State { New, Open, Closing, Closed };

    void start();
    void appear();
    void takeFocus();
    void leave();

    MainWindow& window_;
    std::unique_ptr<FormFrame> frame_; ///< Made once `Init` is through.
    std::optional<QPoint> wantedPlace_;
    FormSet* formSet_ = nullptr;
    Wait* wait_ = nullptr;
    State state_ = State::New;
    QPointer<QPushButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    bool closable_ = true;
    bool sizeButtons_ = false;
};

/// `findChildren` for any class, also one that Qt knows nothing of.
template <typename Child>
[[nodiscard]] std::vector<Child*> childrenOfType(const QObject& parent) {
    std::vector<Child*> found;
    for (QObject* object : parent.findChildren<QObject*>()) {
        if (auto* child = dynamic_cast<Child*>(object)) {
            found.push_back(child);
        }
    }
    return found;
}

} // namespace ui
