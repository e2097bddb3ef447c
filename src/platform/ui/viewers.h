#pragma once

#include "platform/ui/cursor_view.h"
#include "platform/ui/form.h"

namespace ui {

/// A window in which the user looks through a cursor. Esc closes it, and a double click shows a memo in full.
class Browse : public Form {
public:
    Browse(MainWindow& window, const QString& name, const QString& caption, table::Cursor& cursor,
           std::vector<ModelColumn> columns);

    [[nodiscard]] CursorView& view() const { return *view_; }

protected:
    void Destroy() override;

private:
    void showMemo(const QModelIndex& index);

    CursorView* view_;
};

/// A window that shows a plain text. Esc closes it.
class TextViewer : public Form {
public:
    enum class Kind {
        Prose,   ///< Lines are wrapped.
        Listing, ///< Lines stay as they are, in a font of fixed pitch.
    };

    TextViewer(MainWindow& window, const QString& name, const QString& caption, const QString& text,
               Kind kind = Kind::Listing);
};

} // namespace ui
