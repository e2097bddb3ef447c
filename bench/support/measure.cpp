/*
 * Times pieces of work, runs other programs and prints the rows of the benchmarks' table. A
 * benchmark gives its own work and that of the peer to bestOf, checks the results with require and
 * hands both times to print. The function run reports through require as well, so a failed check
 * and a failed program both end the process with status 1.
 */
#include "support/measure.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace bench {

double bestOf(int runs, const std::function<void()>& work, const std::function<void()>& prepare) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        // An empty function means that there is nothing to prepare.
        if (prepare) {
            prepare();
        }
        QElapsedTimer timer;
        timer.start();
        work();
        // Nanoseconds become milliseconds. With no runs the result stays infinite.
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    process.write(input);
    // A program that reads its standard input to the end would wait forever without this.
    process.closeWriteChannel();
    // Waits without a time limit. A crash, a non-zero exit code and a program that cannot be
    // started all count as failure.
    require(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            program + " succeeds");
    return process.readAllStandardOutput();
}

void require(bool holds, const QString& what) {
    if (!holds) {
        std::fprintf(stderr, "benchmark failed, expected: %s\n", qUtf8Printable(what));
        std::exit(1);
    }
}

void print(const Row& row) {
    const auto figure = [&](double value) { return QString::number(value, 'f', value < 10 ? 2 : 0) + ' ' + row.unit; };
    const double ratio = row.ours / row.theirs;
    // Negative widths align to the left. With 120 ms against 100 ms and a goal of 1, the ratio
    // reads 1.200 and the goal "1 missed"; a ratio equal to the goal still meets it.
    const QString line = QString("| %1 | %2 | %3 | %4 | %5 | %6 |")
                             .arg(row.work, -52)
                             .arg(figure(row.ours), 10)
                             .arg(row.peer, -34)
                             .arg(figure(row.theirs), 10)
                             .arg(ratio, 6, 'f', 3)
                             .arg(QString::number(row.goal) + (ratio > row.goal ? " missed" : ""), -11);
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace bench
