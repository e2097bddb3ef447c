#pragma once

#include "forms/setup/setup_forms.h"
#include "sestavy/run/driver.h"
#include "support/gui/user.h"
#include "support/sample/small_register.h"

#include <QFileDialog>
#include <QListWidget>

namespace forms {

using sestavy::Mark;
using sestavy::OutputType;
using sestavy::SetKind;
using sestavy::SetRow;
using support::click;
using support::control;
using support::fill;
using support::press;
using support::screenshot;

/// The small register's report in the real set-up and output windows. Message boxes go to the scripted `messenger`.
class SetupFixture : public sestavy::SmallRegister {
protected:
    SetupFixture() {
        window.resize(1100, 720);
        saveReport({{"CISLO"}, {"NAZEV"}, {"CENA"}}, {}, OutputType::Report);
    }

    /// Opens the report and lets the user take the queued steps, after which the set-up window is left with Esc.
    void openReport() {
        user.when("VX_SETUP", [](ui::Form& form) { press(form, Qt::Key_Escape); });
        VX_SQL(withWindows, reportId, filterId);
    }

    /// Answers the file or folder chooser that is about to open; "" cancels it.
    void chooseOnDisk(const QString& path) {
        user.then([path] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            control<QLineEdit>(*chooser, "fileNameEdit").setText(path);
            path.isEmpty() ? chooser->reject() : static_cast<QDialog*>(chooser)->accept();
        });
    }

    /// Opens the help of the form in front, and closes it again.
    void readHelp(const QString& form, const QString& help) {
        user.clickIn(form, "Nápověda");
        user.when(help, [help](ui::Form& shown) {
            screenshot(shown, help);
            press(shown, Qt::Key_Escape);
        });
    }

    [[nodiscard]] sestavy::QueryRow stored() { return store.query(reportId).value(); }
    [[nodiscard]] std::vector<SetRow> storedSet(SetKind kind = SetKind::Fields) {
        return store.setRows(reportId, kind);
    }

    /// The texts of the message boxes since the last call.
    [[nodiscard]] QStringList told() {
        QStringList texts = messenger.texts();
        messenger.messages.clear();
        return texts;
    }

    /// The rows of a list, each with single blanks between its words.
    [[nodiscard]] static QStringList rowsOf(const ui::Form& form, const QString& list = {}) {
        QStringList rows = support::textsOf(control<QListWidget>(form, list));
        std::ranges::transform(rows, rows.begin(), [](const QString& row) { return row.simplified(); });
        return rows;
    }

    ui::MainWindow window{context.errors};
    support::User user{window};
    SetupForms setupForms{window};
    sestavy::Generator withWindows{context, windows, setupForms, "HW"};
};

} // namespace forms
