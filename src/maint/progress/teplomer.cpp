/*
 * Shows the progress of long work that holds up the event loop: a panel with a bar, a modeless
 * window around it, and a modal window that starts its own work. Each update of the panel lets the
 * pending events run, so that it is painted while the work goes on.
 */
#include "maint/progress/teplomer.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace maint {
namespace {

constexpr int gapBelow = 30;

// Rounds to the nearest whole number: step 50 of 200 gives 100 of the bar's 400 and 25 percent.
// The total must not be zero, since it divides.
int shareOf(int whole, qint64 step, qint64 total) {
    return static_cast<int>(std::lround(whole / static_cast<double>(total) * static_cast<double>(step)));
}

} // namespace

teplomer::teplomer(const QString& cNadpis)
    : lblNadpis_(new QLabel(cNadpis)), Ukaz_(new QProgressBar), txtProc_(new QLabel("0 %")) {
    lblNadpis_->setObjectName("lblNadpis");
    lblNadpis_->setTextFormat(Qt::PlainText);
    // The title's length does not count towards the width, so a long one cannot stretch the
    // window.
    lblNadpis_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Ukaz_->setObjectName("Ukaz");
    Ukaz_->setRange(0, fullWidth);
    Ukaz_->setValue(0);
    Ukaz_->setTextVisible(false);
    Ukaz_->setFixedWidth(fullWidth);
    txtProc_->setObjectName("txtProc");
    txtProc_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the widest text from the start, so that the layout does not shift as the digits
    // grow.
    txtProc_->setMinimumWidth(fontMetrics().horizontalAdvance("100 % "));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(lblNadpis_, 0, 0, 1, 2);
    layout->addWidget(Ukaz_, 1, 0);
    layout->addWidget(txtProc_, 1, 1);
}

void teplomer::Update(qint64 nKrok, const QString& cNadpis, qint64 nCelkem) {
    lblNadpis_->setText(cNadpis);
    Ukaz_->setValue(shareOf(fullWidth, nKrok, nCelkem));
    txtProc_->setText(QString("%1 %").arg(shareOf(100, nKrok, nCelkem)));
    // Keys and clicks wait until the work is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

form_teplo::form_teplo(library::Desktop& desktop) : mform2(desktop, "form_teplo"), Teplo(new teplomer) {
    setClosable(false);
    (new QVBoxLayout(this))->addWidget(Teplo);
}

form_teplo::~form_teplo() {
    release();
}

void form_teplo::Activate() {
    // Only now has the window a frame, and with it its full height.
    QRect place = placement();
    place.moveTop(mainWindow().centralWidget()->height() - parentWidget()->height() - gapBelow);
    setPlacement(place);
}

bool underProgressWindow(library::Desktop& desktop,
                         const std::function<bool(host::Context&, const ProgressPanel&)>& work) {
    // Lives on the stack, so the window also goes when the work throws. The function bound below
    // points into it and must not be kept after the work returns.
    form_teplo window(desktop);
    window.showModeless();
    return work(desktop.context, std::bind_front(&teplomer::Update, window.Teplo));
}

WorkWindow::WorkWindow(library::Desktop& desktop, const QString& name, const QString& caption)
    : mform2(desktop, name, caption) {
    lRetVal = false;
    setClosable(false);
}

bool WorkWindow::run() {
    showModal();
    return lRetVal;
}

void WorkWindow::Init() {
    fixSize();
    // The zero delay leaves the work to the event loop, after Init has returned, instead of
    // running it while the window is still being set up.
    QTimer::singleShot(0, this, [this] {
        bool refused = false;
        guard("Activate", [&] {
            refused = !canStart();
            // Replaces what a constructor chose: closable after a refusal, locked while the work
            // runs.
            setClosable(refused);
            lRetVal = !refused && work();
        });
        // A refused window waits for the user. Otherwise lRetVal is set by now, and run reads it
        // once the modal loop ends.
        if (!refused) {
            release();
        }
    });
}

} // namespace maint
