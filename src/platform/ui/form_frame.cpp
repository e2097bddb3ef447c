/*
 * Puts a form into a subwindow of the form area, fits it in there and remembers its last normal
 * place. Closing is left to the form: the frame turns down each close event and, if closing is
 * allowed, asks the form instead. `place` measures the parent widget, so the frame must have been
 * added to the area before.
 */
#include "platform/ui/form_frame.h"

#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProxyStyle>

#include <algorithm>

namespace ui {

namespace {

/// A maximised form keeps its own title bar. Its buttons would otherwise move into the menu bar, which a modal form
/// switches off.
class FrameStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        return hint == SH_Workspace_FillSpaceOnMaximize ? 1 : QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// One style serves all frames. `setStyle` takes no ownership, so the application is made its
// parent and deletes it.
QStyle* frameStyle() {
    const QString name = "frameStyle";
    auto* style = qApp->findChild<QStyle*>(name);
    if (!style) {
        style = new FrameStyle;
        style->setObjectName(name);
        style->setParent(qApp);
    }
    return style;
}

Qt::WindowFlags frameFlags(bool closeBox, bool sizeButtons) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return sizeButtons ? flags | Qt::WindowMinMaxButtonsHint : flags;
}

} // namespace

FormFrame::FormFrame(Form& form) : QMdiSubWindow(nullptr, frameFlags(form.closable_, form.sizeButtons_)), form_(form) {
    setStyle(frameStyle());
    setWindowIcon(form.testAttribute(Qt::WA_SetWindowIcon) ? form.windowIcon() : icon("form"));
    setWidget(&form);
}

// The form is taken out first, as the base class would otherwise delete it along with its
// children.
FormFrame::~FormFrame() {
    setWidget(nullptr);
}

void FormFrame::place(std::optional<QPoint> place, QSize formSize) {
    ensurePolished();
    const QSize room = parentWidget()->size();
    // The minimum is applied last and wins over an area that is too small; `farthest` is then 0 in
    // that direction, and the frame starts at the edge.
    const QSize size = formSize.grownBy(contentsMargins()).boundedTo(room).expandedTo(minimumSizeHint());
    // In an area of 800 by 600, a frame of 300 by 200 can go as far as 500, 400, and centred it
    // stands at 250, 200.
    const QPoint farthest(std::max(0, room.width() - size.width()), std::max(0, room.height() - size.height()));
    const QPoint wanted = place.value_or(farthest / 2);
    setGeometry({QPoint(std::clamp(wanted.x(), 0, farthest.x()), std::clamp(wanted.y(), 0, farthest.y())), size});
    if (form_.minimumSize() == form_.maximumSize()) {
        setFixedSize(size);
    }
    notePlacement();
}

void FormFrame::notePlacement() {
    if (!isMinimized() && !isMaximized()) {
        placement_ = {pos(), size().shrunkBy(contentsMargins())};
    }
}

void FormFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (form_.closable_ && isEnabled()) {
        form_.guard("QueryUnload", [this] { form_.askToClose(); });
    }
}

void FormFrame::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    notePlacement();
}

void FormFrame::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    notePlacement();
}

} // namespace ui
