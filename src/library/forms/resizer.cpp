#include "library/forms/resizer.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace library {

namespace {

constexpr int deepestLevel = 10;
constexpr qreal smallestFont = 4;

template <typename... Kinds>
bool isOneOf(const QWidget* widget) {
    return (qobject_cast<const Kinds*>(widget) || ...);
}

/// The inner parts of these are no controls of the form.
bool arrangesItself(const QWidget* widget) {
    return isOneOf<QAbstractScrollArea, QAbstractSpinBox, QComboBox, QLineEdit, QTabBar>(widget);
}

} // namespace

Resizer::Resizer(QWidget& form) : form_(form), designSize_(form.size().expandedTo({1, 1})) {
    record(form, 1);
}

void Resizer::record(const QWidget& container, int level) {
    const bool byHand = !container.layout() && !isOneOf<QTabWidget>(&container);
    for (QWidget* widget : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isWindow()) {
            continue;
        }
        controls_.push_back(
            {widget, byHand ? std::optional(widget->geometry()) : std::nullopt, widget->font().pointSizeF()});
        if (level < deepestLevel && !arrangesItself(widget)) {
            record(*widget, level + 1);
        }
    }
}

void Resizer::UpravControls() {
    const qreal across = qreal(form_.width()) / designSize_.width();
    const qreal down = qreal(form_.height()) / designSize_.height();
    for (const auto& [widget, design, fontSize] : controls_) {
        if (!widget) {
            continue;
        }
        if (design) {
            widget->setGeometry(qRound(design->x() * across), qRound(design->y() * down),
                                qRound(design->width() * across), qRound(design->height() * down));
        }
        // A layout cannot give larger letters the width that the form lacks, so there the lesser growth counts.
        const qreal growth = design ? down : std::min(down, std::max(across, 1.0));
        // A grid's font is set too, or it would take that of its page.
        QFont font = widget->font();
        font.setPointSizeF(std::max(smallestFont, isOneOf<QTableView>(widget) ? fontSize : fontSize * growth));
        widget->setFont(font);
    }
}

} // namespace library
