#pragma once

#include "forms/choice_list.h"
#include "forms/generator_form.h"
#include "forms/manager/definitions.h"
#include "library/desktop.h"

#include <span>

class QLayout;

namespace forms {

/// `VX_MAN`, the generator's front window: the filters of one entity on the left, its reports on the right.
class ManagerWindow : public GeneratorForm {
public:
    ManagerWindow(library::Desktop& desktop, sestavy::Generator& generator);

protected:
    /// Switches the toolbar off.
    void Init() override;
    /// Other users may have changed the store meanwhile.
    void Activate() override { reload(); }
    void Destroy() override;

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

    library::Toolbar* toolbar_; ///< Null where there is none.
    std::optional<library::SavedToolbar> savedToolbar_;
    sestavy::Generator& generator_;
    Definitions definitions_;
    Side filters_{DefinitionKind::Filter};
    Side reports_{DefinitionKind::Report};
    sestavy::QueryId current_; ///< The definition that was last selected or worked on. The close button records it.
};

} // namespace forms
