/*
 * Gives the generator's windows one icon and shared ways to make their buttons, all of which come
 * from the inherited `button`.
 */
#include "forms/generator_form.h"

namespace forms {

GeneratorForm::GeneratorForm(ui::MainWindow& window, const QString& name, const QString& caption)
    : Form(window, name, caption) {
    setWindowIcon(ui::icon("generator"));
}

QPushButton* GeneratorForm::pictureButton(const QString& picture, const QString& caption, std::function<void()> action,
                                          const QString& toolTip) {
    QPushButton* pictured = button(caption, std::move(action), toolTip);
    pictured->setIcon(ui::icon(picture));
    return pictured;
}

QPushButton* GeneratorForm::okButton(std::function<void()> confirm) {
    return button("\\<Ok", std::move(confirm), "Potvrzení změn");
}

QPushButton* GeneratorForm::backButton() {
    // Only closes the window. It undoes nothing, so a form has to hold its changes back until its
    // confirm action runs.
    return button(
        "\\<Zpět", [this] { release(); }, "Návrat beze změn");
}

} // namespace forms
