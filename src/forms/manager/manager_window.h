#pragma once

#include "forms/choice_list.h"
#include "forms/generator_form.h"
#include "forms/manager/definitions.h"

#include <span>

class QLayout;

namespace forms {

/// `VX_MAN`, the generator's front window: the filters of one entity on the left, its reports on the right.
class ManagerWindow : public GeneratorForm {
public:
    ManagerWindow(ui::MainWindow& window, sestavy::Generator& generator);

protected:
    /// Other users may have changed the store meanwhile.
    void Activate() override { reload(); }

private:
    /// One of the two lists.
    struct Side {
        DefinitionKind kind;
        ChoiceList* list = nullptr;
        std::vector<sestavy::QueryRow> rows;
        sestavy::QueryId selected; ///< Empty while the list is.
    };
    using Command = void (ManagerWindow::*)(Side&);
    struct CommandButton {
        const char* name;
        const char* picture;
        const char* caption;
        const char* toolTip;
        Command command;
    };

    [[nodiscard]] QLayout* buildSide(Side& side, const QString& listName, const QString& heading,
                                     std::span<const CommandButton> buttons);
    void perform(Command command, Side& side);
    void reload();
    void select(Side& side, const sestavy::QueryId& id);
    [[nodiscard]] std::optional<sestavy::QueryRow> selection(Side& side);

    void create(Side& side);
    /// Edits a filter's conditions, or sets a report up and runs it with the selected filter.
    void open(Side& side);
    void copy(Side& side);
    void remove(Side& side);
    void rename(Side& side);

    sestavy::Generator& generator_;
    Definitions definitions_;
    Side filters_{DefinitionKind::Filter};
    Side reports_{DefinitionKind::Report};
    sestavy::QueryId current_; ///< The definition that was last selected or worked on. The close button records it.
};

} // namespace forms
