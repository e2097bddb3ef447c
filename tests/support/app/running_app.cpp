/*
 * Runs the program inside the test's process and reaches its toolbar and menus as a user would.
 * `start` builds the program and then the user who works its window, and `stop` takes both down
 * and resets the shared context, so one root can serve several starts.
 */
#include "support/app/running_app.h"

#include "app/sample/settings.h"
#include "support/testing.h"

#include <QMenu>
#include <QMenuBar>

namespace support {
namespace {

QString promptOf(const QAction* action) {
    return action->text().remove('&');
}

} // namespace

SampleApp::SampleApp(host::Variant variant, int computers) : SampleRoot(variant, computers) {}

SampleApp::~SampleApp() {
    stop();
}

// Earlier lines stay, and the new one goes to the end of the file.
void SampleApp::configure(const QString& name, const QString& value) {
    const QString file = QString("DATA/") + sample::rightsFile;
    folder.write(file, folder.read(file) + (name + " = " + value + '\n').toUtf8());
}

// The user exists before `meanwhile` runs, and `meanwhile` runs before the start, which may not
// return while a window it opened waits for an answer.
bool SampleApp::start(const std::function<void()>& meanwhile) {
    stop();
    program_.emplace(context);
    user_.emplace(window());
    if (meanwhile) {
        meanwhile();
    }
    return program_->start();
}

// The user goes first, since it was built on the program's window. The tables and flags belong to
// the context, which outlives the program, so without this the next start would find them as the
// last run left them.
void SampleApp::stop() {
    user_.reset();
    program_.reset();
    context.data.closeAll();
    host::Globals& globals = context.globals;
    globals.lChyba = globals.plMainError = globals.lObnova = globals.plLikvidace = false;
}

void SampleApp::press(const QString& tool) {
    click(program_->toolbar(), tool);
}

QStringList SampleApp::enabledTools() {
    QStringList names;
    for (const product::ToolDescription& member : product::toolbarMembers()) {
        if (member.tool != product::Tool::Txt1 && program_->toolbar().isToolEnabled(member.tool)) {
            names << member.name;
        }
    }
    return names;
}

void SampleApp::choose(const QString& pad, const QString& bar) {
    const QList<QAction*> bars = availableBars(pad);
    const auto found = std::ranges::find(bars, bar, promptOf);
    ASSERT_NE(found, bars.end()) << pad.toStdString() << " does not offer " << bar.toStdString();
    (*found)->trigger();
}

QStringList SampleApp::offered(const QString& pad) {
    QStringList prompts;
    std::ranges::transform(availableBars(pad), std::back_inserter(prompts), promptOf);
    return prompts;
}

// `aboutToShow` is sent by hand because no menu really opens; whatever adjusts the bars on opening
// has then run before their state is read. A pad that is missing or disabled offers nothing.
QList<QAction*> SampleApp::availableBars(const QString& pad) {
    for (const QAction* action : window().menuBar()->actions()) {
        if (promptOf(action) == pad && action->isEnabled() && window().menuBar()->isEnabled()) {
            emit action->menu()->aboutToShow();
            QList<QAction*> bars = action->menu()->actions();
            bars.removeIf([](const QAction* bar) { return bar->isSeparator() || !bar->isEnabled(); });
            return bars;
        }
    }
    return {};
}

RunningApp::RunningApp(host::Variant variant, int computers) : SampleApp(variant, computers) {
    EXPECT_TRUE(start()) << messenger.texts().join('\n').toStdString();
}

} // namespace support
