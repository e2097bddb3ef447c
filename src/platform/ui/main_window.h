#pragma once

#include "platform/base/error_handling.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QMdiArea;

namespace ui {

class Form;
class Wait;

/// The program's one window: the menu bar, toolbars and status bar of a `QMainWindow` around the area in which all
/// forms live. It knows which form is active and which are blocked by a modal one.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(platform::ErrorHandling& errors);
    ~MainWindow() override;

    [[nodiscard]] platform::ErrorHandling& errors() const { return errors_; }

    /// Shows a form without waiting for it, and owns it until it has closed.
    template <typename SomeForm, typename... Arguments>
    SomeForm& open(Arguments&&... arguments) {
        return static_cast<SomeForm&>(open(std::make_unique<SomeForm>(std::forward<Arguments>(arguments)...)));
    }
    Form& open(std::unique_ptr<Form> form);

    /// The open forms, hidden ones too, oldest first. A form is listed from before its `Init` until after its
    /// `Destroy`.
    [[nodiscard]] const std::vector<Form*>& forms() const { return forms_; }
    /// The newest open form of that name, whatever its letter case, or null.
    [[nodiscard]] Form* findForm(const QString& name) const;
    [[nodiscard]] Form* activeForm() const { return active_; }
    /// The innermost modal form, or null. While there is one the menu bar is off; toolbars stay as they are.
    [[nodiscard]] Form* modalForm() const;

    /// Asks every form to close, the oldest first. False as soon as one refuses.
    bool closeForms();
    /// Ends the wait of every modal form, message box and notice: each throws `Unwind` to the code that waited.
    /// The owner of the event loop calls it from `ErrorHandling::onUnwind`.
    void endWaits(platform::Recovery recovery);
    [[nodiscard]] bool isWaiting() const { return !waits_.empty(); }

    /// The text of the status bar.
    void setMessage(const QString& text);

    /// When set, the window's close box runs this instead of closing the window.
    std::function<void()> onCloseBox;

signals:
    /// A form has opened, closed or become the active one.
    void formsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class Form;
    friend class Wait;

    void add(Form& form);
    void remove(Form& form);
    [[nodiscard]] bool isBlocked(const Form& form) const;
    /// Brings a form to the front and tells it so, unless it is blocked.
    void activate(Form& form);
    /// Activates the form that was active last among those that are in sight and not blocked.
    void activateLatest();
    void applyModality();
    void destroyClosedForms();

    platform::ErrorHandling& errors_;
    QMdiArea* area_;
    std::vector<Form*> forms_;
    std::vector<Form*> activationOrder_;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Wait*> waits_;
    Form* active_ = nullptr;
    bool arranging_ = false; ///< While true, what the form area activates on its own is not the user's choice.
};

} // namespace ui
