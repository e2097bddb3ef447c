/*
 * Small helpers that create and adjust the widgets and layouts of the windows. The layouts come
 * back without a parent, and the caller has to install them in a window, a frame or another
 * layout.
 */
#include "forms/arrangement.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QTreeView>

namespace forms {
namespace {

void addAll(QBoxLayout& layout, Widgets widgets) {
    for (QWidget* widget : widgets) {
        layout.addWidget(widget);
    }
}

} // namespace

QHBoxLayout* rowOf(Widgets left, Widgets right) {
    auto* row = new QHBoxLayout;
    addAll(*row, left);
    // The stretch is there even when `right` is empty; it keeps the left controls from spreading
    // over the row.
    row->addStretch();
    addAll(*row, right);
    return row;
}

QVBoxLayout* columnOf(Widgets widgets) {
    auto* column = new QVBoxLayout;
    addAll(*column, widgets);
    return column;
}

QGroupBox* framed(const QString& heading, QLayout* content) {
    auto* frame = new QGroupBox(heading);
    // The frame takes ownership of the layout and becomes the parent of its widgets.
    frame->setLayout(content);
    return frame;
}

QLabel* plainLabel(const QString& name, const QString& text) {
    auto* label = new QLabel;
    label->setObjectName(name);
    // Set before the text, so that the text is never examined for mark-up.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void useFixedPitch(QWidget& widget) {
    widget.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void keepRoomFor(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

void widenChooser(QFileDialog& chooser) {
    chooser.resize(820, 480);
    // The chooser keeps the widths of its columns from one opening to the next, narrow ones too.
    auto* details = chooser.findChild<QTreeView*>("treeView");
    // The system's own chooser has no such view; then only the size is changed.
    if (!details) {
        return;
    }
    QHeaderView* header = details->header();
    // Otherwise the last column would claim spare width that is meant for the first, the file's
    // name.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace forms
