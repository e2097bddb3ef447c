// Two stations on one root, each doing one kind of work over and over, for every pair of the kinds of work that
// stations do; now and then one of them is killed and started anew. After the next start each try must have been done
// whole or refused in the program's words, and nothing may be lost, mixed, taken or left behind. Each case prints a
// line "pair A+B | ... | faults N | kind count, ...". DELMARO_SECONDS makes each pair run longer.

#include "pair_checks.h"
#include "pair_operations.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <iostream>

#include <fcntl.h>
#include <unistd.h>

namespace {

using pairs::Operation;

struct Pair {
    std::size_t first = 0;
    std::size_t second = 0;

    [[nodiscard]] const Operation& operation(std::size_t slot) const {
        return pairs::operations()[slot == 0 ? first : second];
    }
};

void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.operation(0).name << " and " << pair.operation(1).name;
}

std::vector<Pair> everyPair() {
    std::vector<Pair> pairs;
    for (std::size_t first = 0; first < pairs::operations().size(); ++first) {
        for (std::size_t second = first; second < pairs::operations().size(); ++second) {
            pairs.push_back({first, second});
        }
    }
    return pairs;
}

std::string nameOf(const testing::TestParamInfo<Pair>& info) {
    return std::string(info.param.operation(0).name) + "_and_" + info.param.operation(1).name;
}

class Pairs : public testing::TestWithParam<Pair> {
protected:
    // On the disk rather than in memory, where the syncs that the stations make take the time that they take at a
    // user's station.
    Pairs() : folder(support::TempFolder::Medium::Disk), place(folder.path("root")) {
        QDir(folder.path()).mkdir("scratch");
        const auto restores = [](const Operation& operation) { return QString(operation.name).endsWith("_restore"); };
        pairs::makeRoot(place.path(), restores(GetParam().operation(0)) || restores(GetParam().operation(1)));
    }

    [[noreturn]] void station(const Operation& operation, unsigned seed) const {
        try {
            pairs::Station station(place.path(), seed);
            for (;;) {
                operation.run(station);
                QThread::msleep(station.dice() % 20);
            }
        } catch (const std::exception& error) {
            noteKilled(getpid(), QByteArray("fault thrown ") + QByteArray(error.what()).replace('\n', ' '));
        }
        _exit(1);
    }

    /// Written by the test for a station that it ends, or by a station that could not go on.
    void noteKilled(int process, const QByteArray& words) const {
        const QByteArray line = QByteArray::number(process) + " - " + words + '\n';
        const int diary = ::open(place.path("diary").toLocal8Bit().constData(), O_WRONLY | O_APPEND);
        std::ignore = ::write(diary, line.constData(), static_cast<std::size_t>(line.size()));
        ::close(diary);
    }

    void kill(std::optional<support::ChildProcess>& running) const {
        if (running) {
            const int process = running->id();
            running->kill();
            noteKilled(process, "killed - -");
        }
    }

    /// Whether a station has finished a try since it started, or has ended on its own.
    [[nodiscard]] bool hasWorked(const std::optional<support::ChildProcess>& running) const {
        if (!running) {
            return true;
        }
        const QString process = QString::number(running->id());
        QFile state("/proc/" + process + "/stat");
        if (!state.open(QIODevice::ReadOnly) || state.readAll().split(' ').value(2) == "Z") {
            return true;
        }
        const std::vector<pairs::DiaryLine> lines = pairs::readDiary(place.path("diary"));
        return std::ranges::any_of(lines, [&](const pairs::DiaryLine& line) {
            return line.process == process &&
                   (line.event == "done" || line.event == "refused" || line.event == "fault");
        });
    }

    /// How many tries of the operation the diary tells done.
    [[nodiscard]] int doneCount(const char* operation) const {
        const std::vector<pairs::DiaryLine> lines = pairs::readDiary(place.path("diary"));
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const pairs::DiaryLine& line) { return line.operation == operation && line.event == "done"; }));
    }

    /// Runs the pair for its time, killing one station or the other now and then, though only one that has finished
    /// a try since it started: otherwise slow work would never be done at all. Then the run goes on until each has
    /// finished one, and each station has a turn alone, started anew after the other is killed so that its start puts
    /// right what that one left, until it has done one try: work that the other keeps out for the whole run is done
    /// there, and work that is never done even alone shows.
    void work(const Pair& pair) const {
        const int seconds = qEnvironmentVariableIntValue("DELMARO_SECONDS");
        const QDeadlineTimer end(seconds > 0 ? std::chrono::milliseconds(seconds * 1000)
                                             : std::chrono::milliseconds(2000));
        const QDeadlineTimer patience(std::chrono::seconds(std::max(seconds, 2) + 120));
        std::array<std::optional<support::ChildProcess>, 2> stations;
        std::mt19937 dice(static_cast<unsigned>(pair.first * 100 + pair.second));
        unsigned starts = 0;
        const auto start = [&](std::size_t slot) {
            kill(stations.at(slot));
            stations.at(slot).emplace([&, slot, seed = ++starts]() -> int { station(pair.operation(slot), seed); });
        };
        start(0);
        start(1);
        QDeadlineTimer nextKill(500 + dice() % 600);
        for (;;) {
            QThread::msleep(50);
            const bool worked = hasWorked(stations[0]) && hasWorked(stations[1]);
            if ((end.hasExpired() && worked) || patience.hasExpired()) {
                break;
            }
            const std::size_t slot = dice() % stations.size();
            if (!end.hasExpired() && nextKill.hasExpired() && hasWorked(stations.at(slot))) {
                start(slot);
                nextKill.setRemainingTime(500 + dice() % 600);
            }
        }
        for (std::size_t slot = 0; slot < stations.size(); ++slot) {
            const int before = doneCount(pair.operation(slot).name);
            kill(stations.at(1 - slot));
            stations.at(1 - slot).reset();
            start(slot);
            while (!patience.hasExpired() && doneCount(pair.operation(slot).name) == before) {
                QThread::msleep(50);
                // A station that ended on its own, as the program does after telling the user so, starts anew.
                if (stations.at(slot)->hasEnded()) {
                    start(slot);
                }
            }
        }
        for (auto& running : stations) {
            kill(running);
        }
    }

    support::TempFolder folder;
    support::TempFolder place;
};

TEST_P(Pairs, EachIsDoneWholeOrRefusedInWordsAndNothingIsLostOrLeft) {
    const Pair pair = GetParam();
    work(pair);
    const pairs::Tally tally =
        pairs::checkRoot(place.path(), folder.path("scratch"), {pair.operation(0).name, pair.operation(1).name});
    const QString name = QString("%1+%2").arg(pair.operation(0).name, pair.operation(1).name);
    std::cout << tally.summary(name).toStdString() << std::endl;
    for (const auto& [operation, words] : tally.refusals) {
        for (const QString& told : words) {
            std::cout << "  " << operation.toStdString() << " refused: " << told.toStdString() << '\n';
        }
    }
    EXPECT_EQ(tally.faultCount(), 0) << tally.examples.join('\n').toStdString();
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const QString operation = pair.operation(slot).name;
        EXPECT_GT(tally.done.contains(operation) ? tally.done.at(operation) : 0, 0)
            << operation.toStdString() << " was never done";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Pairs, testing::ValuesIn(everyPair()), nameOf);

} // namespace
