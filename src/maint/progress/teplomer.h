#pragma once

#include "library/forms/mform2.h"
#include "maint/progress/stages.h"

#include <functional>

class QLabel;
class QProgressBar;

namespace maint {

/// The progress panel: the title of the step under way, a bar and the share that is done.
class teplomer : public QWidget {
public:
    static constexpr int fullWidth = 400;

    explicit teplomer(const QString& cNadpis = {});

    /// Shows step `nKrok` of `nCelkem` at once, although the caller does not return to the event loop.
    void Update(qint64 nKrok, const QString& cNadpis, qint64 nCelkem);

private:
    QLabel* lblNadpis_;
    QProgressBar* Ukaz_;
    QLabel* txtProc_;
};

/// A modeless window with the panel, near the bottom of the main window. Keep it on the stack, call `showModeless`
/// and then `Teplo->Update` as the work goes on. It leaves the toolbar and the window settings alone.
class form_teplo : public library::mform2 {
public:
    explicit form_teplo(library::Desktop& desktop);
    ~form_teplo() override;

    teplomer* const Teplo;

protected:
    void Init() override { fixSize(); }
    void Activate() override;
    void Destroy() override {}
};

/// Runs `work` with the panel of a `form_teplo` that stays open for just that long, and returns its result.
[[nodiscard]] bool underProgressWindow(library::Desktop& desktop,
                                       const std::function<bool(host::Context&, const ProgressPanel&)>& work);

/// A modal window that does its work as soon as it is shown and then closes. The user cannot close it
/// meanwhile, and it leaves the toolbar and the window settings alone.
class WorkWindow : public library::mform2 {
public:
    /// Shows the window and returns whether its work succeeded.
    bool run();

protected:
    WorkWindow(library::Desktop& desktop, const QString& name, const QString& caption);

    /// False, after telling the user, when the work cannot begin. The window then stays until the user closes it, so
    /// one that can refuse must be made closable.
    [[nodiscard]] virtual bool canStart() { return true; }
    /// Its result becomes `lRetVal`.
    [[nodiscard]] virtual bool work() = 0;

    void Init() override;
    void Destroy() override {}
};

} // namespace maint
