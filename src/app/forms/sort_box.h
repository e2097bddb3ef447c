#pragma once

#include "library/controls/panels.h"
#include "library/forms/data_form.h"

namespace app {

/// The sort-order panel of a form's list. Its orders are the designed columns that have a tag, and it follows a sort
/// by a header.
class SortBox : public library::trideni {
public:
    explicit SortBox(library::DataForm& form);

    void offer(const library::GridLayout& designed);
    /// Orders count from 1; one that is not offered stands for the first.
    void choose(int order);
    [[nodiscard]] std::optional<int> current() const;
    /// Shows the order that the list has.
    void follow();

private:
    library::DataForm& form_;
};

} // namespace app
