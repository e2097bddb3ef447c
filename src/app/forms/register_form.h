#pragma once

#include "app/forms/described_form.h"
#include "library/forms/mform1.h"

namespace app {

/// The form of a register: its list, its detail pages and the lists of what belongs to the current record.
class RegisterForm : public DescribedForm<library::mform1> {
public:
    RegisterForm(library::Desktop& desktop, const FormDescription& description);

    /// The child lists are off during an edit.
    void EnableTxt(bool enabled) override;

protected:
    bool NajdiCis() override;

private:
    /// The software catalogue shows either the temporary titles or the others.
    void addTemporarySwitch();

    int firstChildPage_ = 0;
};

/// The repairs of every register, a page for each. They can be listed and deleted, not entered.
class RepairsForm : public DescribedForm<library::mform1> {
public:
    explicit RepairsForm(library::Desktop& desktop);

private:
    void turnTo(int page);

    QWidget* list_; ///< The one list, which moves to the page that is in front.
};

} // namespace app
