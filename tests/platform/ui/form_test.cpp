/*
 * Checks how forms open, block each other, wait, close and take their place in the main window. A
 * Probe writes its activations, its closing and its OK button into a log shared with the fixture,
 * and the tests compare that log with the expected order of events. Since showModal() returns only
 * when its form has closed, what the user does meanwhile is scripted beforehand through
 * user.when() and user.clickIn().
 */
#include "platform/ui/form.h"

#include "platform/ui/window_messenger.h"
#include "support/gui/user.h"
#include "support/testing.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>

namespace {

using platform::Answer;
using testing::ElementsAre;

/// Writes down what happens to it.
class Probe : public ui::Form {
public:
    Probe(ui::MainWindow& window, const QString& name, QStringList& log) : Form(window, name, name), log_(log) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box);
        QPushButton* ok = button("\\<OK", [this] { log_ << this->name() + " OK"; });
        QPushButton* back = button("\\<Zpět", [this] { release(); });
        layout->addWidget(ok);
        layout->addWidget(back);
        setDefaultButton(ok);
        setCancelButton(back);
    }

    // The initialiser runs before the constructor's body, which already puts the box into the
    // layout.
    QLineEdit* box = new QLineEdit;
    // The answer that QueryUnload() gives; false makes the form refuse to close.
    bool willing = true;

protected:
    void Activate() override { log_ << name() + " active"; }
    bool QueryUnload() override { return willing; }
    void Destroy() override { log_ << name() + " closed"; }

private:
    QStringList& log_;
};

class Forms : public testing::Test {
protected:
    platform::ErrorHandling errors;
    // Declared before the window and so destroyed after it, because each Probe keeps a reference
    // to the log.
    QStringList log;
    ui::MainWindow window{errors};
    support::User user{window};
};

TEST_F(Forms, AModalFormBlocksOlderFormsAndTheMenuButNotTheToolbar) {
    QToolBar* toolbar = window.addToolBar("Menu");
    auto& data = window.open<Probe>(window, "data", log);
    user.when("dialog", [&](ui::Form& dialog) {
        EXPECT_FALSE(data.isEnabled());
        EXPECT_FALSE(window.menuBar()->isEnabled());
        EXPECT_TRUE(toolbar->isEnabled());
        // An older form that is asked to the front must not take activation from the modal one.
        data.bringToFront();
        EXPECT_EQ(window.activeForm(), &dialog);
        // The keys go to the main window, not to the dialog, and must still reach its default and
        // cancel buttons: Return logs "dialog OK", Escape releases the form.
        support::press(window, Qt::Key_Return);
        support::press(window, Qt::Key_Escape);
    });
    Probe(window, "dialog", log).showModal();

    EXPECT_THAT(log, ElementsAre("data active", "dialog active", "dialog OK", "dialog closed", "data active"));
    EXPECT_TRUE(window.menuBar()->isEnabled());
    EXPECT_TRUE(data.box->hasFocus());
}

TEST_F(Forms, AHiddenModalFormWaitsOnAndActivatesNothingThatItBlocks) {
    window.open<Probe>(window, "data", log);
    user.when("outer", [&](ui::Form& outer) {
        outer.setFormHidden(true);
        Probe(window, "inner", log).showModal();
        // Inner has closed, outer is hidden and data is still blocked by outer, so no form is left
        // to activate. The log therefore has no "data active" between "inner closed" and "outer
        // active".
        EXPECT_EQ(window.activeForm(), nullptr);
        outer.setFormHidden(false);
    });
    user.clickIn("inner", "Zpět");
    user.clickIn("outer", "Zpět");
    Probe(window, "outer", log).showModal();

    EXPECT_THAT(log, ElementsAre("data active", "outer active", "inner active", "inner closed", "outer active",
                                 "outer closed", "data active"));
}

TEST_F(Forms, AnAbandonedErrorEndsEveryWaitAndSkipsWhatFollowsIt) {
    const auto hook = errors.install([](const platform::ErrorReport&) { return platform::Recovery::Abandon; });
    // Without this the error would be abandoned but the nested showModal() calls would go on
    // waiting.
    errors.onUnwind = [&](platform::Recovery recovery) { window.endWaits(recovery); };
    Probe outer(window, "outer", log);
    // Inner waits inside a click handler of outer, so two waits are nested when the error comes.
    // Both must end, and the line after inner.showModal() must not run.
    outer.layout()->addWidget(outer.button("Dál", [&] {
        Probe inner(window, "inner", log);
        inner.layout()->addWidget(inner.button("Chyba", [] { throw platform::Error(platform::DiskFull); }));
        inner.showModal();
        log << "went on";
    }));
    user.clickIn("outer", "Dál");
    user.clickIn("inner", "Chyba");

    EXPECT_THROW(outer.showModal(), platform::Unwind);
    EXPECT_THAT(log, testing::Not(testing::Contains("went on")));
    EXPECT_THAT(log, testing::IsSupersetOf({"inner closed", "outer closed"}));
    EXPECT_TRUE(window.forms().empty());
    EXPECT_FALSE(window.isWaiting());
}

TEST_F(Forms, ClosingAllStopsAtOneThatRefuses) {
    window.open<Probe>(window, "first", log);
    auto& second = window.open<Probe>(window, "second", log);
    window.open<Probe>(window, "third", log);
    second.willing = false;
    EXPECT_FALSE(window.closeForms());
    // The middle form refuses, so one form has closed before it and one is left untouched,
    // whichever end the closing starts from.
    EXPECT_EQ(window.forms().size(), 2U);

    second.willing = true;
    second.setClosable(false);
    // Closing the frame, as a user would, has no effect on a form that is not closable, whereas
    // closeForms() still closes it.
    second.parentWidget()->close();
    EXPECT_TRUE(second.isOpen());
    EXPECT_TRUE(window.closeForms());
}

TEST_F(Forms, APlacementOutlastsMinimisingAndStaysWithinTheWindow) {
    auto& form = window.open<Probe>(window, "form", log);
    const QRect placement(40, 30, 500, 300);
    form.setPlacement(placement);
    EXPECT_EQ(form.size(), placement.size());
    form.setMinimized(true);
    EXPECT_EQ(form.placement(), placement);
    form.setMinimized(false);
    EXPECT_EQ(form.placement(), placement);

    // Far off to the right and above the top edge: the frame has to be moved back until all of it
    // lies within the central widget.
    form.setPlacement({5000, -200, 500, 300});
    EXPECT_TRUE(window.centralWidget()->rect().contains(form.parentWidget()->geometry()));
}

TEST_F(Forms, MessageBoxesSpeakCzechAndTheKeyThatEndsANoticeDoesNothingElse) {
    ui::WindowMessenger messenger;
    messenger.setWindow(window);
    auto& form = window.open<Probe>(window, "form", log);
    // The default button follows the answer passed to confirm(), here No. The check is queued
    // before the answer, as the box blocks until it is answered.
    user.then([] { EXPECT_TRUE(support::control<QPushButton>(*QApplication::activeModalWidget(), "Ne").isDefault()); });
    user.answer("Smazat", Answer::Yes);
    EXPECT_TRUE(messenger.confirm("Smazat ?", "DELMARO", Answer::No));

    user.dismissNotice("Hotovo");
    messenger.noticeAndWait("Hotovo");
    messenger.notice("Pracuji");
    support::type(form, "x");
    // Exactly "x": the key that dismissed the first notice left nothing in the box, while the key
    // typed during the second, which does not wait, both reached the box and hid the notice.
    EXPECT_EQ(form.box->text(), "x");
    EXPECT_FALSE(support::control(window, "notice").isVisible());
}

} // namespace
