#pragma once

#include "app/procedures/register.h"
#include "maint/rebuild/closed_data.h"
#include "platform/base/waiting.h"
#include "support/sample/scripted_windows.h"
#include "support/scripted_messenger.h"

#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <random>

namespace pairs {

/// The names that every station and the final check use for the things they share.
struct Names {
    /// Issued as the root is made, before the stations start.
    static inline QString sharedFilter;
    static inline QString sharedReport;
    static inline QString renamedReport;
    static inline const QString gridName = "FRMHARD.PGF.PAGE1.GRD1";
    static inline const QString existingLayout = "SESTAVY/SPOLECNA";
    static inline const QString archive = "ARCHIV";
    static inline const QString plainArchive = "ARCHIV/PROSTY";
};

/// One line of the diary that all stations of a root share:
///
///     <process> <operation> <event> <object> <version>
///
/// `event` is "try" before the operation starts, then "done", "refused" or "fault" (whose object is the kind of fault
/// and whose version is what the station was told), "words" after a refusal with what it was told, and "waited" with
/// the milliseconds of its longest wait without a notice, and "unshown" when a wait went on past the silence without
/// one. The test adds "killed" for a station
/// that it ends.
struct DiaryLine {
    QString process;
    QString operation;
    QString event;
    QString object;
    QString version;
};

/// A station has no windows to keep painted; its waits are still told in words, as the program's window tells them.
class NoScreen : public platform::WaitScreen {
public:
    void showBusy(bool) override {}
    void keepPainted() override {}
};

/// Shows a station's waits as the program does, and times them: a user who waits is shown that he does once a wait
/// has gone on for `ShownWaits::silence`, so a wait that went on past that without a notice is a fault, however slow
/// the machine.
class TimedWaits : public platform::WaitWatcher {
public:
    TimedWaits(support::ScriptedMessenger& messenger, NoScreen& screen)
        : messenger_(messenger), shown_(messenger, screen) {}

    void begins(const QString& reason) override;
    void goesOn(std::chrono::milliseconds waited) override;
    void ends() override;

    /// Starts the count of a try anew.
    void clear() {
        longestSilent = 0;
        unshown = false;
    }

    qint64 longestSilent = 0; ///< The milliseconds of the try's longest wait without a notice.
    bool unshown = false;     ///< Whether a wait of the try went on past the silence without a notice.

private:
    support::ScriptedMessenger& messenger_;
    platform::ShownWaits shown_;
    QElapsedTimer clock_;
    qsizetype noticesBefore_ = 0;
    bool pastSilence_ = false;
};

/// A station's program on a shared root, with the application's answer to errors, as a user starts it.
class Station {
public:
    Station(const QString& root, unsigned seed);

    /// Runs one operation of a kind and notes what it did. `work` returns whether the user was told it was done.
    void attempt(const QString& operation, const QString& object, const QString& version,
                 const std::function<bool()>& work);
    /// Notes an outcome whose object is known only once it is done, after a "try" of the same operation.
    void note(const QString& operation, const QString& event, const QString& object, const QString& version);
    [[nodiscard]] QString root() const { return root_; }
    [[nodiscard]] QString path(const QString& name) const { return root_ + '/' + name; }
    /// A word unique to this process's try, as "M4711x12".
    [[nodiscard]] QString nextMark();

    std::mt19937 dice;
    support::ScriptedMessenger messenger;
    support::ScriptedWindows windows;
    NoScreen screen;
    TimedWaits timedWaits{messenger, screen};
    const platform::WatchedWaits watchedWaits{timedWaits};
    host::Context context{messenger};
    app::SampleRegister data{context};
    const maint::Register target{context, data};

private:
    void describe();
    /// What the program's start does about work that broke off, while no maintenance runs elsewhere.
    void start();

    QString root_;
    QFile diary_;
    int marks_ = 0;
    QStringList errors_; ///< Of the try under way: "E<number> <text>".
    std::shared_ptr<void> hook_;
};

/// Splits the diary into its lines. A line that a killed station tore is left out.
[[nodiscard]] std::vector<DiaryLine> readDiary(const QString& path);

} // namespace pairs
