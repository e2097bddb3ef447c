#include "platform/ui/main_window.h"

#include "platform/text/strings.h"
#include "platform/ui/form.h"
#include "platform/ui/form_frame.h"
#include "platform/ui/wait.h"

#include <QCloseEvent>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

constexpr QSize designSize(1280, 800);

/// With QT_LOGGING_RULES=delmaro.forms.debug=true the program names each form that comes to the front. The desktop
/// sees only the main window, so this is how a script outside can follow it.
Q_LOGGING_CATEGORY(formLog, "delmaro.forms", QtWarningMsg)

} // namespace

MainWindow::MainWindow(platform::ErrorHandling& errors) : errors_(errors), area_(new QMdiArea(this)) {
    installCzech();
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // In a main window made smaller than the forms, the parts that stick out stay within reach.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setBackground(palette().window().color().darker(115));
    setCentralWidget(area_);
    menuBar()->setNativeMenuBar(false);
    statusBar()->show();
    setContextMenuPolicy(Qt::NoContextMenu);
    // A screen that is no real one tells nothing about the room there is.
    const bool onScreen = QGuiApplication::platformName() != "offscreen";
    resize(onScreen ? designSize.boundedTo(screen()->availableSize()) : designSize);

    connect(area_, &QMdiArea::subWindowActivated, this, [this](const QMdiSubWindow* frame) {
        auto* form = frame ? dynamic_cast<Form*>(frame->widget()) : nullptr;
        if (form && form != active_ && !arranging_) {
            activate(*form);
        }
    });
}

MainWindow::~MainWindow() {
    area_->disconnect(this);
    blockSignals(true);
    // Nothing is left that a form could be activated for.
    activationOrder_.clear();
    while (!forms_.empty()) {
        forms_.back()->leave();
    }
    owned_.clear();
}

Form& MainWindow::open(std::unique_ptr<Form> form) {
    Form& opened = *owned_.emplace_back(std::move(form));
    opened.showModeless();
    return opened;
}

Form* MainWindow::findForm(const QString& name) const {
    const auto found = std::find_if(forms_.rbegin(), forms_.rend(),
                                    [&](const Form* form) { return text::sameName(form->name(), name); });
    return found == forms_.rend() ? nullptr : *found;
}

Form* MainWindow::modalForm() const {
    const auto found = std::find_if(forms_.rbegin(), forms_.rend(), std::mem_fn(&Form::isModalForm));
    return found == forms_.rend() ? nullptr : *found;
}

bool MainWindow::closeForms() {
    while (!forms_.empty()) {
        Form& form = *forms_.front();
        // From the front, so that the one behind it is activated again and can undo what the closing has switched.
        form.bringToFront();
        if (!form.isOpen() || !form.askToClose()) {
            return false;
        }
    }
    return true;
}

void MainWindow::endWaits(platform::Recovery recovery) {
    for (Wait* wait : waits_) {
        wait->abandon(recovery);
    }
}

void MainWindow::setMessage(const QString& text) {
    statusBar()->showMessage(text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (onCloseBox) {
        event->ignore();
        errors_.guardEvent("QueryUnload", onCloseBox);
    }
}

void MainWindow::add(Form& form) {
    forms_.push_back(&form);
}

void MainWindow::remove(Form& form) {
    std::erase(forms_, &form);
    std::erase(activationOrder_, &form);
    if (active_ == &form) {
        active_ = nullptr;
    }
    {
        const QScopedValueRollback arranging(arranging_, true);
        if (form.frame_) {
            form.frame_->hide();
            area_->removeSubWindow(form.frame_.get());
        }
        applyModality();
    }
    activateLatest();
    destroyClosedForms();
    emit formsChanged();
}

bool MainWindow::isBlocked(const Form& form) const {
    const Form* modal = modalForm();
    return modal && std::ranges::find(forms_, &form) < std::ranges::find(forms_, modal);
}

void MainWindow::activate(Form& form) {
    if (isBlocked(form) || !form.isOpen()) {
        return;
    }
    const bool changes = std::exchange(active_, &form) != &form;
    std::erase(activationOrder_, &form);
    activationOrder_.push_back(&form);
    {
        const QScopedValueRollback arranging(arranging_, true);
        area_->setActiveSubWindow(form.frame_.get());
        form.frame_->raise();
        form.takeFocus();
    }
    if (changes) {
        qCDebug(formLog).noquote() << form.name();
        form.guard("Activate", [&] { form.Activate(); });
        emit formsChanged();
    }
}

void MainWindow::activateLatest() {
    const auto found = std::find_if(activationOrder_.rbegin(), activationOrder_.rend(), [this](const Form* form) {
        return form->isOpen() && !form->frame_->isHidden() && !isBlocked(*form);
    });
    if (found != activationOrder_.rend()) {
        activate(**found);
    } else {
        active_ = nullptr;
    }
}

void MainWindow::applyModality() {
    const QScopedValueRollback arranging(arranging_, true);
    for (Form* form : forms_) {
        if (form->frame_) {
            form->frame_->setEnabled(!isBlocked(*form));
        }
    }
    menuBar()->setEnabled(modalForm() == nullptr);
}

void MainWindow::destroyClosedForms() {
    // Later, and only in the outermost loop: one of a closed form's own handlers may still be running.
    QTimer::singleShot(0, this, [this] {
        if (waits_.empty()) {
            std::erase_if(owned_, [](const auto& form) { return form->state_ == Form::State::Closed; });
        }
    });
}

} // namespace ui
