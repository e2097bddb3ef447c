/*
 * Builds two windows on one frame: the content on top, below it a note and the closing button. The
 * first hands the cursor and its columns to a CursorView, and activating a memo cell there opens
 * the second modally with the text of that cell. Both constructors fill the content, then lay it
 * out, then set the size.
 */
#include "platform/ui/viewers.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>

namespace ui {

namespace {

/// Puts the content above a row with a note and the button that closes the form.
void layOut(Form& form, QWidget* content, const QString& note) {
    QPushButton* close = form.button("\\<Zavřít", [&form] { form.release(); });
    form.setCancelButton(close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(note), 1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(content, 1);
    layout->addLayout(bottom);
    // The content, not the closing button, gets the keyboard first.
    content->setFocus();
}

/// Columns are fitted to the first rows only, so room that is left over goes to the longer values further down.
void shareSpareWidth(QHeaderView& columns, int room) {
    // With 880 to fill and columns of 300 and 100, the share is 240, so they grow by 150 and 50: a
    // column gains at most half its own width, and some room may stay empty. A negative share,
    // when the columns are already too wide, changes nothing.
    const int share = (room - columns.length()) / std::max(1, columns.count());
    for (int column = 0; share > 0 && column < columns.count(); ++column) {
        const int width = columns.sectionSize(column);
        columns.resizeSection(column, width + std::min(share, width / 2));
    }
}

} // namespace

Browse::Browse(MainWindow& window, const QString& name, const QString& caption, table::Cursor& cursor,
               std::vector<ModelColumn> columns)
    : Form(window, name, caption), view_(new CursorView(window.errors())) {
    view_->showCursor(cursor, std::move(columns));
    on(view_, &QAbstractItemView::activated, [this](const QModelIndex& index) { showMemo(index); });
    // The count is read once, here, so the cursor must have been shown before.
    layOut(*this, view_, QString("Počet záznamů: %1").arg(view_->rows().rowCount()));
    setSizeButtons(true);
    resize(940, 560);
    constexpr int marginsAndScrollBar = 60;
    // This reads the width of the form, so it has to follow `resize`: 940 less 60 leaves 880.
    shareSpareWidth(*view_->horizontalHeader(), width() - marginsAndScrollBar);
}

void Browse::Destroy() {
    // From here on the rows no longer refer to the cursor, which the constructor took by
    // reference.
    view_->rows().setCursor(nullptr);
}

void Browse::showMemo(const QModelIndex& index) {
    const CursorModel& rows = view_->rows();
    if (rows.shape(index.column()).memo) {
        const QString caption = rows.headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
        TextViewer(mainWindow(), "Memo", caption, rows.value(index.row(), index.column()).text(),
                   TextViewer::Kind::Prose)
            .showModal();
    }
}

TextViewer::TextViewer(MainWindow& window, const QString& name, const QString& caption, const QString& text, Kind kind)
    : Form(window, name, caption) {
    auto* content = new QPlainTextEdit(text);
    // The text can be selected and copied but not changed.
    content->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    content->setTabChangesFocus(true);
    if (kind == Kind::Listing) {
        content->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        content->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    // The empty note still stretches and keeps the button at the right edge.
    layOut(*this, content, {});
    setSizeButtons(true);
    resize(kind == Kind::Listing ? QSize(820, 540) : QSize(620, 440));
}

} // namespace ui
