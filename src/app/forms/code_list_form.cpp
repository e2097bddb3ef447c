#include "app/forms/code_list_form.h"

#include <QHeaderView>

namespace app {

CodeListForm::CodeListForm(library::Desktop& desktop, const FormDescription& description)
    : DescribedForm(desktop, description) {
    constexpr int mostInOneColumn = 4;
    const bool large = namesIn(description.fields).size() > mostInOneColumn;
    addPanel(fieldFrame(*this, {"", description.fields}, large ? 2 : 1));
    Grd1->horizontalHeader()->setStretchLastSection(true);
    resize(large ? QSize(860, 580) : QSize(640, 480));
}

} // namespace app
