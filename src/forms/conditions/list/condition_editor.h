#pragma once

#include "sestavy/conditions/condition_list.h"

#include <QStringList>

#include <optional>

namespace forms {

/// The rules of editing a filter's list of conditions. Every row but the last has a connector, and nothing is stored
/// before `ok`. Rows count from 0.
class ConditionEditor {
public:
    /// Moving a row and placing or removing brackets take two steps; in between, the user picks the second row.
    enum class Mode { Normal, Move, AddBrackets, RemoveBrackets };

    /// What the editor needs of its window.
    class View {
    public:
        virtual ~View() = default;

        /// Shows the editor as it is now.
        virtual void showConditions() = 0;
        /// `None` when the user cancels.
        [[nodiscard]] virtual sestavy::Connector askConnector() = 0;
        /// One of the two bracket modes, or `Normal` when the user cancels.
        [[nodiscard]] virtual Mode askBrackets() = 0;
        /// Has the wizard fill or change a row. False, with the row as it was, when the user cancels.
        [[nodiscard]] virtual bool runWizard(std::size_t row, bool isNew) = 0;
    };

    ConditionEditor(sestavy::ConditionContext& conditions, View& view);

    /// The readable text of each row.
    [[nodiscard]] QStringList entries() const;
    [[nodiscard]] Mode mode() const { return mode_; }
    /// The row that was picked first, while the second is awaited.
    [[nodiscard]] std::optional<std::size_t> markedRow() const;
    [[nodiscard]] std::size_t selectedRow() const { return nCond_row_; }
    void select(std::size_t row) { nCond_row_ = row; }

    void add();
    void edit();
    void switchConnector();
    void move();
    void bracket();
    void remove();
    /// Enter or a double click on the selected row: the second step of a mode, or else `edit`.
    void choose();

    // In a mode these complete or abandon it. They return whether the window is to close.
    [[nodiscard]] bool ok();
    [[nodiscard]] bool cancel();

private:
    /// Passes `holds` on, after `notice` where it is false.
    [[nodiscard]] bool require(bool holds, const QString& notice) const;
    void begin(Mode mode, const QString& prompt);
    /// The second step of the mode that is on.
    void pres_zav();
    void moveRow(std::size_t from, std::size_t to);
    void addBrackets(sestavy::Condition& upper, sestavy::Condition& lower);
    void removeBrackets(sestavy::Condition& upper, sestavy::Condition& lower);
    /// After rows have gone or changed places: the last one has no connector, and the selected one exists.
    void closeList();

    sestavy::ConditionContext& conditions_;
    sestavy::Generator& generator_;
    sestavy::Conditions& rows_;
    View& view_;
    Mode mode_ = Mode::Normal;
    std::size_t nCond_row_ = 0; ///< The selected row.
    std::size_t marked_ = 0;
    bool lChangeMade_ = false; ///< Leaving without saving would lose something.
};

} // namespace forms
