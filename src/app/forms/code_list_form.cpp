#include "app/forms/code_list_form.h"

#include "delmaro/panels/edit_panel.h"

#include <QHeaderView>

namespace app {

CodeListForm::CodeListForm(library::Desktop& desktop, const FormDescription& description)
    : DescribedForm(desktop, description) {
    constexpr int mostInOneColumn = 4;
    const QStringList fields = presentFields(*mainTable(), description.fields);
    const bool large = fields.size() > mostInOneColumn || description.panel.size() > 1;
    if (!fields.isEmpty()) {
        addPanel(fieldFrame(*this, {"", description.fields}, large ? 2 : 1));
    }
    // The plant is entered first: the panel tests its key as soon as that is typed.
    if (!description.panel.empty()) {
        addPanel(new product::EditPanel(*this, description.panel));
    }
    const text::Shape& last = Grd1->rows().shape(Grd1->rows().columnCount() - 1);
    Grd1->horizontalHeader()->setStretchLastSection(last.type == text::Type::Text);
    resize(large ? QSize(860, 580) : QSize(640, 480));
}

} // namespace app
