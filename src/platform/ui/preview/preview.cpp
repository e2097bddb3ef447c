/*
 * Shows a report page by page in a form with a row of tools. Keys and mouse take the same path,
 * since a key clicks the button registered for it. Turning goes through `showPage`, which moves
 * the pager, hands its page to the view and then brings the label and the buttons up to date.
 * Zooming goes through the zoom list, whose change of index sets the view's zoom, so list and view
 * agree.
 */
#include "platform/ui/preview/preview.h"

#include "platform/ui/preview/page_view.h"
#include "platform/ui/preview/report_output.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

#include <limits>

namespace ui {
namespace {

// Must stay in ascending order, because `zoom` searches it by halves.
constexpr std::array zoomSteps{50, 75, 100, 125, 150, 200, 300};

} // namespace

// Source and options are kept as copies for the print button, but the layout only as a reference,
// so it has to outlive the form.
Preview::Preview(MainWindow& window, const report::Layout& layout, const report::Source& source,
                 const PrintOptions& printing)
    : Form(window, "Preview", printing.title.isEmpty() ? "Náhled sestavy" : "Náhled sestavy - " + printing.title),
      layout_(layout), source_(source), printing_(printing), pager_(layout, source), view_(new PageView(this)),
      pageNumber_(new QLabel(this)) {
    pageNumber_->setObjectName("pageNumber");
    pageNumber_->setAlignment(Qt::AlignCenter);
    // Keeps the buttons beside the label in place while the numbers grow, up to four digits each.
    pageNumber_->setMinimumWidth(fontMetrics().horizontalAdvance("Strana 0000 z 0000"));
    auto* column = new QVBoxLayout(this);
    column->addLayout(buildTools());
    column->addWidget(view_);
    setSizeButtons(true);
    resize(largeFormSize(window));
    // Needs the buttons from `buildTools`, which it switches on and off.
    showPage(1);
    view_->setFocus();
}

QLayout* Preview::buildTools() {
    // The current page is looked up at the press, not when the button is made.
    const auto turn = [this](int pages) { return [this, pages] { showPage(pager_.page().number() + pages); }; };
    backButtons_ = {tool("first", "První strana (Home)", Qt::Key_Home, [this] { showPage(1); }),
                    tool("previous", "Předchozí strana (Page Up)", Qt::Key_PageUp, turn(-1))};
    // The last page's number may not be known yet, so End asks for the largest `int`, and
    // `showPage` then reads back where the pager has arrived.
    forwardButtons_ = {
        tool("next", "Další strana (Page Down)", Qt::Key_PageDown, turn(1)),
        tool("last", "Poslední strana (End)", Qt::Key_End, [this] { showPage(std::numeric_limits<int>::max()); })};
    auto* print = tool("print", "Tisk sestavy (Ctrl+P)", Qt::CTRL | Qt::Key_P,
                       [this] { printReport(mainWindow(), layout_, source_, printing_); });
    print->setText(hotKey("\\<Tisk"));
    auto* close = button(
        "\\<Zavřít", [this] { release(); }, "Ukončení náhledu (Esc)");
    setCancelButton(close);

    auto* row = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{backButtons_[0], backButtons_[1], pageNumber_,
                                                           forwardButtons_[0], forwardButtons_[1]}) {
        row->addWidget(widget);
    }
    row->addSpacing(16);
    row->addWidget(tool("zoom_out", "Zmenšit (-)", Qt::Key_Minus, [this] { zoom(false); }));
    row->addWidget(zoomList_ = buildZoomList());
    row->addWidget(tool("zoom_in", "Zvětšit (+)", Qt::Key_Plus, [this] { zoom(true); }));
    row->addStretch();
    row->addWidget(print);
    row->addWidget(close);
    return row;
}

QPushButton* Preview::tool(const QString& picture, const QString& toolTip, QKeyCombination key,
                           std::function<void()> action) {
    QPushButton* result = button({}, std::move(action), toolTip);
    result->setObjectName(picture);
    result->setIcon(icon(picture));
    result->setFocusPolicy(Qt::NoFocus);
    // `pressTool` finds the button here and clicks it, so a key does nothing while its button is
    // disabled.
    keys_.emplace_back(key, result);
    return result;
}

QComboBox* Preview::buildZoomList() {
    auto* list = new QComboBox(this);
    list->setToolTip("Měřítko");
    list->addItem("Šířka strany", PageView::PageWidth);
    list->addItem("Celá strana", PageView::WholePage);
    for (const int percent : zoomSteps) {
        // The item's data is what `setZoom` takes: a percentage here, a negative `Fit` value in
        // the two entries above.
        list->addItem(QString("%1 %").arg(percent), percent);
    }
    // Connected after the filling, since the first `addItem` already changes the index. That
    // entry, the page width, is also the zoom a new `PageView` has.
    on(list, &QComboBox::currentIndexChanged, [this, list] { view_->setZoom(list->currentData().toInt()); });
    // A list with the focus would take Page Up, Page Down, Home and End as a choice of zoom.
    list->installEventFilter(this);
    return list;
}

void Preview::showPage(int number) {
    qint64 told = -1;
    // A jump of more than one page may take long and reports its progress in the label; a single
    // step gets an empty `Progress`.
    const bool isFar = std::abs(number - pager_.page().number()) > 1;
    pager_.goTo(
        number, !isFar ? platform::Progress() : [&](qint64 percent, qint64) {
            // Only a changed percentage is written, and as `told` starts at -1, 0 counts as a
            // change. `repaint` draws at once instead of waiting for the event loop.
            if (std::exchange(told, percent) != percent) {
                pageNumber_->setText(QString("%1 %").arg(percent));
                pageNumber_->repaint();
            }
        });
    const int shown = pager_.page().number();
    const auto count = pager_.pageCount();
    view_->setPage(pager_.sharedPage());
    pageNumber_->setText(count ? QString("Strana %1 z %2").arg(shown).arg(*count) : QString("Strana %1").arg(shown));
    std::ranges::for_each(backButtons_, [&](QPushButton* back) { back->setEnabled(shown > 1); });
    // While the count is unknown it is an empty optional, which differs from every number, so the
    // forward buttons stay on. On page 7 of 7 they go off.
    std::ranges::for_each(forwardButtons_, [&](QPushButton* forward) { forward->setEnabled(shown != count); });
}

void Preview::zoom(bool in) {
    const int now = qRound(view_->percent());
    const auto larger = std::ranges::upper_bound(zoomSteps, now);
    const auto notSmaller = std::ranges::lower_bound(zoomSteps, now);
    // From a fitted 110 % zooming in picks 125 and zooming out 100; from exactly 100 they pick 125
    // and 75. At 300 or more there is no larger step and at 50 or less no smaller one, and nothing
    // happens.
    if (in ? larger != zoomSteps.end() : notSmaller != zoomSteps.begin()) {
        zoomList_->setCurrentIndex(zoomList_->findData(in ? *larger : notSmaller[-1]));
    }
}

bool Preview::pressTool(const QKeyEvent& event) {
    // "+" needs Shift on most keyboards, and the keypad's keys are as good as the others.
    const QKeyCombination pressed(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier), Qt::Key(event.key()));
    const auto found = std::ranges::find(keys_, pressed, &decltype(keys_)::value_type::first);
    if (found == keys_.end()) {
        return false;
    }
    // The key counts as used even when the button is disabled, so it goes no further.
    found->second->click();
    return true;
}

// Keys that `PageView` ignores, such as Page Up, are passed on by Qt to this form as its parent.
void Preview::keyPressEvent(QKeyEvent* event) {
    if (!pressTool(*event)) {
        Form::keyPressEvent(event);
    }
}

bool Preview::eventFilter(QObject* watched, QEvent* event) {
    return (event->type() == QEvent::KeyPress && pressTool(*static_cast<QKeyEvent*>(event))) ||
           Form::eventFilter(watched, event);
}

QSize largeFormSize(const MainWindow& window) {
    constexpr QSize frame(24, 48);
    // A central area of 1280 by 760 gives 1200 by 712: the allowance comes off first, then the
    // upper limit applies.
    return (window.centralWidget()->size() - frame).boundedTo({1200, 1000});
}

} // namespace ui
