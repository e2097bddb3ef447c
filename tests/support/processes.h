#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace support {

/// Runs another program in the C.UTF-8 locale and returns its standard output. The test fails unless it exits with 0.
QByteArray outputOf(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// Runs a script in Debian's own Python, which has the table and worksheet readers, and returns what it prints.
QString runPython(const QString& script, const QStringList& arguments = {});

/// A second user: a forked copy of the test that runs `work` and exits with its result (1 after an exception).
/// It inherits the parent's open files and their locks, so start it before opening what both will use.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& work);
    ~ChildProcess() { kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The process's id, 0 once it has ended.
    [[nodiscard]] int id() const { return id_; }
    /// The exit code, or -1 when a signal ended the process.
    int wait();
    void kill();
    /// Whether the process has ended, without waiting for it.
    [[nodiscard]] bool hasEnded();

private:
    int id_ = 0;
    int status_ = 0; ///< Once `hasEnded` has found the process ended.
    bool ended_ = false;
};

/// For a child that comes in the middle of the parent's work, as another station would: closes the files that it
/// inherited, since it would otherwise share their locks with the parent and keep them after the parent lets go.
void closeInheritedFiles();

/// Waits, for half a minute at most, until `done` holds. A process that `done` waits for can stop the wait sooner, by
/// ending: then nothing more is coming.
[[nodiscard]] bool waitUntil(const std::function<bool()>& done, ChildProcess* from = nullptr);

/// What the test `test` of this program printed after `prefix` at the start of its lines, run in a process of its own
/// that starts in `locale` as a user's desktop does, or with no locale at all where it is empty. A run that fails
/// fails the calling test, with what it printed.
[[nodiscard]] QStringList linesOfTestInLocale(const QString& test, const QString& locale, const QString& prefix);

} // namespace support
