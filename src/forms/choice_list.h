#pragma once

#include "platform/ui/form.h"

#include <QListWidget>

namespace forms {

/// A list of texts of which one is always selected, and is chosen with Enter or a double click.
class ChoiceList : public QListWidget {
public:
    ChoiceList(ui::Form& form, const QString& name, std::function<void()> choose);

    /// Selects `row`, or the nearest one that there is. It sends no signal: those tell of the user's moves only.
    void setEntries(const QStringList& texts, int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const override;

private:
    ui::Form& form_;
    std::function<void()> choose_;
};

} // namespace forms
