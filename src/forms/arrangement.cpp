#include "forms/arrangement.h"

#include <QFontDatabase>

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
    frame->setLayout(content);
    return frame;
}

QLabel* plainLabel(const QString& name, const QString& text) {
    auto* label = new QLabel;
    label->setObjectName(name);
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

} // namespace forms
