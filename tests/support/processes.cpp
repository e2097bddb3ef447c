/*
 * Runs other programs, forked copies of the test and single tests of this same program, and brings
 * their results back. `outputOf` and `linesOfTestInLocale` use `QProcess` with a prepared
 * environment. `ChildProcess` works with `fork` and `waitpid`, where an ended process can be
 * collected only once; `hasEnded`, `wait` and `kill` share `status_` and `ended_` to keep to that.
 */
#include "support/processes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace support {

QByteArray outputOf(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    // The tests read what the other program prints as it prints it in C.UTF-8: in no locale some print "?" for
    // each letter beyond ASCII, and in others they may translate their words or write a decimal comma.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.remove("LANGUAGE");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    // A program that reads its input to the end would wait forever if the channel stayed open.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(300'000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.errorString().toStdString() << '\n'
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QString runPython(const QString& script, const QStringList& arguments) {
    // The "-" makes Python read the script from its standard input, so what follows it reaches the
    // script as its arguments.
    return QString::fromUtf8(outputOf("/usr/bin/python3", QStringList{"-X", "utf8", "-"} + arguments, script.toUtf8()));
}

ChildProcess::ChildProcess(const std::function<int()>& work) : id_(fork()) {
    if (id_ != 0) {
        return;
    }
    try {
        // The child must never return into the test it was copied from. `_exit` also skips the
        // destructors and exit handlers that belong to the parent.
        _exit(work());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "child process: %s\n", error.what());
        _exit(1);
    }
}

void closeInheritedFiles() {
    constexpr unsigned firstBeyondTheStandardOnes = 3;
    ::close_range(firstBeyondTheStandardOnes, ~0U, 0);
}

int ChildProcess::wait() {
    int status = status_;
    // If `hasEnded` has already collected the process, its stored status is used and `waitpid` is
    // left out. A child that returned 3 gives 3 here either way; a second call finds `id_` 0 and
    // gives -1.
    if (!std::exchange(ended_, false) && (id_ <= 0 || waitpid(id_, &status, 0) < 0)) {
        id_ = 0;
        return -1;
    }
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::kill() {
    if (id_ > 0) {
        // The system may give the id of a collected process to another one, so no signal is sent
        // then.
        if (!ended_) {
            ::kill(id_, SIGKILL);
        }
        wait();
    }
}

bool ChildProcess::hasEnded() {
    // With `WNOHANG`, `waitpid` returns 0 while the child runs. Its id means that the child has
    // ended and is now collected, so the status must be kept for `wait`.
    if (!ended_ && id_ > 0 && waitpid(id_, &status_, WNOHANG) == id_) {
        ended_ = true;
    }
    return ended_ || id_ <= 0;
}

bool waitUntil(const std::function<bool()>& done, ChildProcess* from) {
    const QDeadlineTimer deadline(30'000);
    while (!done()) {
        // `done` is asked once more after the process has ended, since it may have done its last
        // work between the two checks.
        if (deadline.hasExpired() || (from && from->hasEnded() && !done())) {
            return false;
        }
        QThread::msleep(2);
    }
    return true;
}

QStringList linesOfTestInLocale(const QString& test, const QString& locale, const QString& prefix) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The inherited values go first: `LC_ALL` would override `LANG`, and an empty `locale` must
    // leave none of them set.
    for (const char* name : {"LANG", "LC_ALL", "LC_NUMERIC", "LANGUAGE"}) {
        environment.remove(name);
    }
    if (!locale.isEmpty()) {
        environment.insert("LANG", locale);
        environment.insert("LC_ALL", locale);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    // A sanitizer build on a loaded machine takes its time to start a desktop.
    EXPECT_TRUE(child.waitForFinished(300'000)) << test.toStdString();
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    QStringList lines;
    for (const QString& line : output.split('\n')) {
        if (line.startsWith(prefix)) {
            // With the prefix "N=", the line "N=1,5" yields "1,5"; lines that start otherwise,
            // such as GoogleTest's own, are dropped.
            lines << line.mid(prefix.size());
        }
    }
    return lines;
}

} // namespace support
