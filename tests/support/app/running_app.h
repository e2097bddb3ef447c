#pragma once

#include "app/program.h"
#include "support/gui/user.h"
#include "support/sample/sample_root.h"

namespace support {

/// The whole program, in this process, on a fresh sample root. Its windows are real and `user()` works them; its
/// message boxes go to the scripted `messenger`.
class SampleApp : public SampleRoot {
public:
    /// The program does not run yet, so that a test can first change the root. See `RunningApp`.
    explicit SampleApp(host::Variant variant = host::Variant::Delmaro, int computers = 24);
    ~SampleApp();

    /// Adds a line to the file of rights and module flags, for the next start. Values are "ANO", "NE" or a text.
    void configure(const QString& name, const QString& value);
    /// Ends the program if it runs, and starts it as far as its event loop. False when the start stopped.
    /// `meanwhile` queues the user's steps for the windows that the start opens.
    bool start(const std::function<void()>& meanwhile = {});
    /// Ends the program, with every form and table.
    void stop();

    [[nodiscard]] app::Program& program() { return *program_; }
    [[nodiscard]] library::Desktop& desktop() { return program_->desktop(); }
    [[nodiscard]] ui::MainWindow& window() { return desktop().window; }
    [[nodiscard]] User& user() { return *user_; }

    /// Presses a member of the toolbar, such as "cmdHW". Like `choose`, it returns when a modal window has closed.
    void press(const QString& tool);
    /// The names of the toolbar's enabled members, in their order.
    [[nodiscard]] QStringList enabledTools();

    /// Chooses a bar of a menu pad, both without their hot-key marks. One that is not available fails the test.
    void choose(const QString& pad, const QString& bar);
    /// The bars of a pad that are available now.
    [[nodiscard]] QStringList offered(const QString& pad);

private:
    [[nodiscard]] QList<QAction*> availableBars(const QString& pad);

    std::optional<app::Program> program_;
    std::optional<User> user_;
};

/// A `SampleApp` that has started.
class RunningApp : public SampleApp {
public:
    explicit RunningApp(host::Variant variant = host::Variant::Delmaro, int computers = 24);
};

} // namespace support
