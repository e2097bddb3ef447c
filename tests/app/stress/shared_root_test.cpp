// Four processes on one root, of which one after another is killed and replaced. DELMARO_SECONDS makes the run longer.

#include "app/stress/clerk.h"
#include "sestavy/store/tables.h"
#include "support/processes.h"
#include "support/sample/sample_root.h"
#include "support/testing.h"

#include <QDeadlineTimer>
#include <QThread>

#include <iostream>

namespace {

using stress::Clerk;

struct Entry {
    QString subject;
    int number = 0;
};

class SharedRoot : public testing::Test, protected support::SampleRoot {
protected:
    void levelPair() {
        for (const char* name : {"HARDWARE", "SOFTWARE"}) {
            data(name).goTo(Clerk::pairedRow);
            data(name).replace("CENA", 0);
        }
        context.data.closeAll();
    }

    void work(std::chrono::seconds length) {
        std::array<std::optional<support::ChildProcess>, 4> clerks;
        folder.write("diary", "");
        std::mt19937 dice;
        const QDeadlineTimer end(length);
        const QDeadlineTimer patience(length + std::chrono::minutes(2));
        for (unsigned turn = 0; !end.hasExpired() || (diary("reported").empty() && !patience.hasExpired()); ++turn) {
            // The first clerk is spared, so that there is progress on the slowest machine too.
            const std::size_t replaced = turn < clerks.size() ? turn : 1 + dice() % (clerks.size() - 1);
            clerks.at(replaced).emplace([&] { return runClerk(turn); });
            QThread::msleep(dice() % 150);
        }
    }

    int runClerk(unsigned seed) const {
        try {
            for (Clerk clerk(folder.path(), folder.path("diary"), seed);;) {
                clerk.doSomething();
            }
        } catch (const std::exception& failure) {
            folder.write("failure", failure.what());
        }
        return EXIT_FAILURE;
    }

    [[nodiscard]] std::vector<Entry> diary(const QString& deed) const {
        std::vector<Entry> entries;
        for (const QString& line : QString(folder.read("diary")).split('\n')) {
            if (const QStringList words = line.split(' '); words.size() == 3 && words[0] == deed) {
                entries.push_back({words[1], words[2].toInt()});
            }
        }
        return entries;
    }

    /// The highest number for each subject. Two clerks who reached the same one have overwritten each other.
    [[nodiscard]] std::map<QString, int> highest(const QString& deed) const {
        std::map<QString, int> numbers;
        std::set<std::pair<QString, int>> seen;
        for (const auto& [subject, number] : diary(deed)) {
            EXPECT_TRUE(seen.emplace(subject, number).second) << (deed + ' ' + subject).toStdString() << ' ' << number;
            numbers[subject] = std::max(numbers[subject], number);
        }
        std::cout << deed.toStdString() << ": " << seen.size() << '\n';
        return numbers;
    }

    static void expectWhole(table::Cursor& table) {
        const int rows = table.count();
        for (const table::Tag& tag : table.tags()) {
            table.setOrder(tag.name);
            EXPECT_EQ(table.count(), rows) << (table.alias() + '.' + tag.name).toStdString();
        }
    }

    void expectComputers() {
        table::Cursor& computers = data("HARDWARE");
        for (const auto& [number, price] : diary("added")) {
            ASSERT_EQ(computers.rowsWithKey("CISLO", number).size(), 1) << number.toStdString();
            computers.seekIn("CISLO", number);
            ASSERT_EQ(computers.integer("CENA"), price) << number.toStdString();
        }
        for (const auto& [row, price] : highest("raised")) {
            computers.goTo(row.toInt());
            EXPECT_GE(computers.integer("CENA"), price);
            EXPECT_EQ(computers.text("POZNAMKA").toInt(), computers.integer("CENA"));
        }
        computers.goTo(Clerk::pairedRow);
        data("SOFTWARE").goTo(Clerk::pairedRow);
        EXPECT_GE(computers.integer("CENA"), highest("paired")["-"]);
        EXPECT_EQ(computers.integer("CENA"), data("SOFTWARE").integer("CENA"));
    }

    /// The shared filter and report, and every copy of the report, are each of one save.
    void expectShared() const {
        sestavy::DefinitionStore definitions(sestavy::storeFolder(folder.path()));
        const auto filter = definitions.query(Clerk::sharedFilter).value();
        const auto rows = definitions.conditionRows(Clerk::sharedFilter);
        const int version = filter.title.section(' ', 1).toInt();
        EXPECT_EQ(filter.conditionCount, rows.size());
        EXPECT_EQ(rows, definitions.conditionRows(Clerk::sharedFilter)); // Read again, after any recovery.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.size(), Clerk::conditionsOf(version).size()) << filter.title.toStdString();
        EXPECT_THAT(rows, testing::Each(testing::Field(&sestavy::ConditionRow::value, QString::number(version))));
        std::cout << "shared saves: " << diary("shared").size() << ", picks: " << diary("picked").size() << '\n';

        std::set<QString> copies;
        for (const sestavy::QueryRow& report : definitions.queries("HW")) {
            if (report.id != Clerk::sharedReport && !report.title.startsWith("Kopie")) {
                continue;
            }
            copies.insert(report.id.text());
            for (const auto kind : {sestavy::SetKind::Fields, sestavy::SetKind::Sort}) {
                EXPECT_TRUE(Clerk::versionOf(definitions.setRows(report.id, kind))) << report.id.text().toStdString();
            }
        }
        for (const auto& [id, zero] : diary("copied")) {
            EXPECT_TRUE(copies.contains(id)) << id.toStdString();
        }
        std::cout << "copies: " << copies.size() - 1 << " of " << diary("copied").size() << " reported\n";
    }

    /// A filter is as it was last saved, or wholly as a killed clerk was saving it.
    void expectFilters() const {
        sestavy::DefinitionStore definitions(sestavy::storeFolder(folder.path()));
        for (const auto& [id, version] : highest("saved")) {
            const auto rows = definitions.conditionRows(sestavy::QueryId(id));
            ASSERT_TRUE(definitions.query(sestavy::QueryId(id)) && !rows.empty()) << id.toStdString();
            EXPECT_GE(rows[0].value.toInt(), version);
            EXPECT_EQ(rows.size(), Clerk::conditionsOf(rows[0].value.toInt()).size()) << id.toStdString();
            EXPECT_THAT(rows, testing::Each(testing::Field(&sestavy::ConditionRow::value, rows[0].value)));
        }
    }
};

TEST_F(SharedRoot, KilledUsersLoseNothingThatWasSavedAndNoIdIsIssuedTwice) {
    levelPair();
    Clerk::share(folder.path());
    work(std::chrono::seconds(std::max(3, qEnvironmentVariableIntValue("DELMARO_SECONDS"))));

    EXPECT_FALSE(QFile::exists(folder.path("failure"))) << folder.read("failure").toStdString();
    for (const QString& name : context.globals.SouNaz) {
        expectWhole(data(name));
    }
    for (const QString& name : sestavy::DefSoubory()) {
        expectWhole(store(name));
    }
    expectComputers();
    expectFilters();
    expectShared();
    EXPECT_EQ(highest("added").size(), diary("added").size());
    EXPECT_FALSE(highest("issued").empty());
    EXPECT_FALSE(diary("reported").empty());
}

} // namespace
