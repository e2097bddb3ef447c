#pragma once

// Each benchmark measures our code and a peer in the same run and prints rows of the one table of scripts/bench.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace bench {

/// The shortest of several runs of `work`, in milliseconds. `prepare` runs before each and is not timed.
double bestOf(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// Runs another program and returns its standard output. A failure ends the benchmark.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// Ends the benchmark when its result is wrong: a fast wrong answer is no figure.
void require(bool holds, const QString& what);

struct Row {
    QString work;
    double ours = 0;
    QString peer;
    double theirs = 0;
    double goal = 1; ///< The highest ratio `ours / theirs` that we aim for.
    QString unit = "ms";
};

void print(const Row& row);

} // namespace bench
