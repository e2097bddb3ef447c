#pragma once

#include <QMdiSubWindow>

#include <optional>

namespace ui {

class Form;

/// The title bar and border around a form. It does not own the form.
class FormFrame : public QMdiSubWindow {
public:
    explicit FormFrame(Form& form);
    ~FormFrame() override;

    /// Gives the form this size, as far as the form area allows. Without a place it is centred.
    void place(std::optional<QPoint> place, QSize formSize);
    /// Where it stood when it was last neither minimised nor maximised, with the form's size.
    [[nodiscard]] QRect placement() const { return placement_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void notePlacement();

    Form& form_;
    QRect placement_;
};

} // namespace ui
