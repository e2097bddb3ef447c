#include "library/forms/base_form.h"

#include "library/form_host.h"
#include "library/forms/window_settings.h"
#include "platform/ui/kept_position.h"

namespace library {

namespace {

/// What fits a screen of 800 by 600.
constexpr QSize smallScreenCap(750, 460);

/// The record before the current one; the end when there is none.
table::Position recordBefore(table::Cursor& cursor) {
    const ui::KeptPosition kept(cursor);
    const table::RowId current = cursor.row();
    while (cursor.previous()) {
        if (cursor.row() != current) {
            return cursor.position();
        }
    }
    return {};
}

} // namespace

BaseForm::BaseForm(Desktop& desktop, const QString& name, table::DataSession* session)
    : Form(desktop.window, name), desktop_(desktop),
      ownSession_(session ? nullptr : std::make_unique<table::DataSession>(desktop.context.sessionSettings)),
      session_(session ? session : ownSession_.get()) {}

BaseForm::~BaseForm() = default;

void BaseForm::Nadpis() {
    if (mainTable_) {
        setWindowTitle(NazSou + " / počet : " + QString::number(mainTable_->count()));
    }
}

void BaseForm::Refresh() {
    std::ranges::for_each(ui::childrenOfType<Refreshable>(*this), &Refreshable::Refresh);
}

void BaseForm::destroyControls() {
    std::ranges::for_each(ui::childrenOfType<Refreshable>(*this), &Refreshable::Destroy);
}

void BaseForm::Tisky() {
    if (isAtEnd()) {
        context().warn("Soubor je prázdný, nelze tisknout ...");
        return;
    }
    const ui::KeptPosition kept(*mainTable_);
    desktop_.host->NastTisk(*this);
}

void BaseForm::GenSest() {
    if (!context().settings.flag("lSestavy")) {
        context().warn("Modul Sestavy není zapnut ...");
    } else if (!context().settings.flag("plPSestavy")) {
        context().warn("Nemáte právo spustit generátor sestav ...");
    } else {
        desktop_.host->GenSes();
    }
}

void BaseForm::withSettings(const std::function<void(WindowSettings&)>& work) {
    context().errors.guard(name(), [&] {
        if (WindowSettings::isAvailable(context().globals)) {
            WindowSettings settings(context(), name());
            work(settings);
        }
    });
}

void BaseForm::withConveniences(const QString& method, const std::function<void()>& work) {
    if (!conveniencesFailed_) {
        conveniencesFailed_ = !context().errors.guard(method, work);
    }
}

void BaseForm::takePlacement() {
    resizer_.emplace(*this);
    const host::Settings& settings = context().settings;
    if (settings.flag("i_FrmVel")) {
        withSettings([this](const WindowSettings& stored) {
            if (const auto placement = stored.placement()) {
                setPlacement(*placement);
            }
        });
    }
    if (settings.flag("i_800")) {
        resize(size().boundedTo(smallScreenCap));
    }
    if (settings.has("i_800")) {
        fixSize();
    }
    resizer_->UpravControls();
}

void BaseForm::storePlacement(WindowSettings& settings) const {
    settings.ensureRow();
    if (context().settings.flag("i_FrmVel")) {
        settings.setPlacement(placement());
    }
}

void BaseForm::finishInit() {
    context().globals.plMainError = false;
    if (desktop_.toolbar) {
        desktop_.toolbar->Refresh();
    }
}

void BaseForm::closeOwnTables() {
    if (ownSession_) {
        mainTable_ = nullptr;
        ownSession_->closeAll();
    }
}

bool BaseForm::confirmDelete() {
    if (isAtEnd()) {
        context().warn("Soubor je prázdný ...");
        return false;
    }
    return context().messenger.confirm("Smazat hodnotu " + NazSou + " ?", context().globals.cPrgNaz);
}

void BaseForm::deleteRecord(const std::function<bool()>& removal) {
    const table::Position before = recordBefore(*mainTable_);
    bool removed = false;
    if (!context().attempt(name() + ".ZrusVetu", [&] { removed = removeWhole(removal); }) || !removed) {
        context().warn("Hodnota nebyla smazána ...");
        return;
    }
    mainTable_->goTo(before);
    if (mainTable_->atEnd() || !mainTable_->isVisible()) {
        mainTable_->first();
    }
    Nadpis();
}

bool BaseForm::removeWhole(const std::function<bool()>& removal) {
    table::Cursor& records = *mainTable_;
    const table::Lock lock = records.lockRow();
    if (!lock) {
        return false;
    }
    // A dialog shares the session of a form that may be in the middle of an edit, which must not be dropped.
    std::vector<table::Cursor*> clean = session_->cursors();
    std::erase_if(clean, [&](const table::Cursor* cursor) { return cursor != &records && cursor->hasChanges(); });
    const table::Position position = records.position();
    const auto undo = [&] {
        std::ranges::for_each(clean, &table::Cursor::revertChanges);
        records.goTo(position);
    };
    try {
        // Free tables too, so that a record is never gone while what it owned is still there, even after a crash.
        table::Transaction transaction(*session_, table::Covering::AllTables);
        if (removal()) {
            transaction.commit();
            return true;
        }
    } catch (const platform::Error&) {
        undo();
        throw;
    }
    undo();
    return false;
}

void BaseForm::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (resizer_) {
        resizer_->UpravControls();
    }
}

} // namespace library
