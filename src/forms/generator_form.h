#pragma once

#include "platform/ui/form.h"

namespace forms {

/// A window of the report generator.
class GeneratorForm : public ui::Form {
public:
    GeneratorForm(ui::MainWindow& window, const QString& name, const QString& caption);

    /// `button` with a picture before its caption.
    QPushButton* pictureButton(const QString& picture, const QString& caption, std::function<void()> action,
                               const QString& toolTip = {});
    /// "Ok", which confirms the changes.
    QPushButton* okButton(std::function<void()> confirm);
    /// "Zpět", which closes the window.
    QPushButton* backButton();
};

} // namespace forms
