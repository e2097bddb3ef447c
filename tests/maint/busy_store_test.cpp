// Stations on one store: two reindex it and one maintains it, over and over, while users add, copy, rename, save
// conditions and delete, and now and then one of them is killed and started anew. DELMARO_SECONDS makes the run longer.
// Then the ways into the store, each meeting a change at another station, which they must wait for.

#include "app/sample/configuration_tables.h"
#include "app/sample/root.h"
#include "forms/manager/definitions.h"
#include "library/application/error_hook.h"
#include "maint/maintenance/store_maintenance.h"
#include "maint/store/store_image.h"
#include "maint/store/store_reindex.h"
#include "maint/store/store_swap.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/menu/delivery.h"
#include "sestavy/store/tables.h"
#include "support/processes.h"
#include "support/sample/sample_root.h"
#include "support/sample/scripted_windows.h"
#include "support/testing.h"
#include "tiny_root.h"

#include <QDeadlineTimer>
#include <QThread>

#include <iostream>
#include <random>

#include <unistd.h>

namespace {

using sestavy::QueryId;
using sestavy::QueryRow;

constexpr auto busyWords = "Se soubory generátoru sestav právě pracuje jiný uživatel";
constexpr auto deniedError = "1705";

/// What every process of the run knows of the root: the report that users copy, and the field of their conditions.
struct Shared {
    QString root;
    QString log;
    QueryId source;
    sestavy::DictionaryField price;
};

/// A station's program on the root, with the application's answer to errors.
class Station {
public:
    Station(const Shared& shared, const char* role) : shared_(shared), role_(role) {
        sample::describeRoot(shared.root, host::Variant::Delmaro, context.globals);
        context.globals.cName = sample::administrator;
        log_.setFileName(shared.log);
        if (!log_.open(QIODevice::Append | QIODevice::Unbuffered)) {
            throw std::runtime_error("no log");
        }
        auto hook =
            context.errors.install([this](const auto& report) { return library::answerError(context, report); });
        hook_ = std::make_shared<decltype(hook)>(std::move(hook));
    }

    /// One line, written whole by one call, so that the lines of several processes never mix.
    void note(const QString& line) { log_.write((QString::number(getpid()) + ' ' + line + '\n').toUtf8()); }
    /// Notes the message boxes that the station has shown since the last time.
    void noteMessages() {
        for (const platform::Message& message : std::exchange(messenger.messages, {})) {
            if (message.icon == platform::Icon::Question || QString(message.text).startsWith("Smazat ")) {
                continue;
            }
            note(QString("told %1 %2").arg(role_, QString(message.text).replace('\n', ' ')));
        }
    }

    support::ScriptedMessenger messenger;
    host::Context context{messenger};
    const Shared& shared_;

private:
    const char* role_;
    QFile log_;
    std::shared_ptr<void> hook_;
};

/// Their number and each one's value tell the version. Version 0 has none.
sestavy::Conditions conditionsOf(const sestavy::DictionaryField& field, int version) {
    return sestavy::Conditions(version == 0 ? 0 : 1 + version % 5, {.field = sestavy::forConditions(field),
                                                                    .left = field.name.trimmed() + ' ',
                                                                    .operatorText = "> ",
                                                                    .value = QString::number(version)});
}

/// A user who opens the generator, does a few things to definitions of their own and leaves it again. What they
/// were told was done is noted as "done", after a "try" before it.
class User : public Station {
public:
    User(const Shared& shared, unsigned seed) : Station(shared, "user"), dice_(seed) {}

    [[noreturn]] void work() {
        for (;;) {
            context.errors.guard("GenSes", [&] {
                // As the generator's entry does. A user who works on in a generator that is open already, or runs a
                // report from a form, does not.
                if (dice_() % 4 != 0 || maint::recoverStore(context)) {
                    sestavy::Generator generator(context, windows_, windows_, "HW");
                    for (int deeds = 1 + static_cast<int>(dice_() % 4); deeds > 0; --deeds) {
                        doSomething(generator);
                    }
                }
            });
            noteMessages();
            QThread::msleep(dice_() % 20);
        }
    }

private:
    struct Own {
        QString title;
        int version = 0;
        bool isCopy = false;
    };

    void doSomething(sestavy::Generator& generator) {
        forms::Definitions definitions(generator);
        messenger.notices.clear();
        const auto told = [&](const char* words) { return messenger.notices.contains(words); };
        if (own_.empty() || dice_() % 4 == 0) {
            const bool copies = dice_() % 2 == 0;
            const QString title = QString("%1 %2 %3").arg(copies ? "Kopie" : "Filtr").arg(getpid()).arg(++made_);
            const std::optional<QueryId> id = definitions.issueId(title);
            if (!id) {
                return;
            }
            note("issued " + id->text());
            note(QString("try %1 %2 %3").arg(copies ? "copy" : "add", id->text(), title));
            const bool done = copies ? (definitions.copy(*generator.store.query(shared_.source), *id, title),
                                        told("Sestava byla zkopírována..."))
                                     : definitions.add(forms::DefinitionKind::Filter, *id, title);
            if (done) {
                note(QString("done %1 %2 %3").arg(copies ? "copy" : "add", id->text(), title));
                own_[id->text()] = {title, 0, copies};
            }
            return;
        }
        auto mine = std::next(own_.begin(), static_cast<long>(dice_() % own_.size()));
        const QueryId id(mine->first);
        Own& definition = mine->second;
        const std::optional<QueryRow> row = generator.store.query(id);
        if (!row) {
            note("vanished " + id.text());
            own_.erase(mine);
            return;
        }
        switch (dice_() % (definition.isCopy ? 2 : 3)) {
        case 0: {
            const QString title = definition.title.section(' ', 0, 2) + QString(" r%1").arg(dice_() % 1000);
            note(QString("try rename %1 %2").arg(id.text(), title));
            if (definitions.rename(*row, title) && !told("Soubor je používán.")) {
                note(QString("done rename %1 %2").arg(id.text(), title));
                definition.title = title;
            }
            break;
        }
        case 1:
            messenger.answers.push_back(platform::Answer::Yes);
            note(QString("try delete %1 -").arg(id.text()));
            if (definitions.remove(*row)) {
                note(QString("done delete %1 -").arg(id.text()));
                own_.erase(mine);
            }
            messenger.answers.clear();
            break;
        default: {
            const int version = definition.version + 1;
            note(QString("try save %1 %2").arg(id.text()).arg(version));
            if (VX_SAVE(generator.store, messenger, id, definition.title, conditionsOf(shared_.price, version))) {
                note(QString("done save %1 %2").arg(id.text()).arg(version));
                definition.version = version;
            }
        }
        }
    }

    std::mt19937 dice_;
    support::ScriptedWindows windows_;
    std::map<QString, Own> own_;
    int made_ = 0;
};

/// Reindexes the store, or maintains it, over and over.
class Keeper : public Station {
public:
    Keeper(const Shared& shared, bool maintains, unsigned seed)
        : Station(shared, maintains ? "maintainer" : "reindexer"), maintains_(maintains), dice_(seed) {}

    [[noreturn]] void work() {
        for (;;) {
            bool done = false;
            context.errors.guard("Test",
                                 [&] { done = maintains_ ? maint::Udrzba(context) : maint::reindexStore(context); });
            const bool refused = messenger.texts().join('\n').contains(busyWords);
            note(QString("%1 %2").arg(done      ? "kept"
                                      : refused ? "refused"
                                                : "failed",
                                      maintains_ ? "maintenance" : "reindex"));
            noteMessages();
            QThread::msleep(dice_() % 30);
        }
    }

private:
    bool maintains_;
    std::mt19937 dice_;
};

/// What one definition became, by what its user was told.
struct Expected {
    bool exists = false;
    QString title;
    int version = 0;
    bool isCopy = false;

    void apply(const QString& deed, const QString& argument) {
        if (deed == "add" || deed == "copy") {
            *this = {true, argument, 0, deed == "copy"};
        } else if (deed == "rename") {
            title = argument;
        } else if (deed == "save") {
            version = argument.toInt();
        } else if (deed == "delete") {
            exists = false;
        }
    }
};

class BusyStore : public testing::Test, protected support::SampleRoot {
protected:
    BusyStore() {
        shared_.root = folder.path();
        shared_.log = folder.path("log");
        folder.write("log", "");
        sestavy::DefinitionStore store(sestavy::storeFolder(folder.path()));
        for (const QueryRow& query : store.queries("HW")) {
            if (!query.isFilter && !store.setRows(query.id, sestavy::SetKind::Fields).empty()) {
                shared_.source = query.id;
                break;
            }
        }
        for (const auto& field : store.dictionary("HW")) {
            if (field.name.trimmed() == "HARDWARE.CENA") {
                shared_.price = field;
            }
        }
        for (const QString& name : layoutNames(shared_.source)) {
            folder.write("SESTAVY/" + name, ("layout " + name).toUtf8());
        }
    }

    [[nodiscard]] static QStringList layoutNames(const QueryId& report) {
        QStringList names;
        for (const QString& base : {report.cLayoutNameCol(), report.cLayoutNameForm()}) {
            names << base + ".FRX" << base + ".FRT";
        }
        return names;
    }

    /// Runs the stations, killing one of them now and then, and leaves none running.
    void run(std::chrono::seconds length) {
        std::array<std::optional<support::ChildProcess>, 7> stations;
        const auto start = [&](std::size_t station, unsigned seed) {
            stations.at(station).emplace([this, station, seed]() -> int {
                try {
                    if (station < 4) {
                        User(shared_, seed).work();
                    }
                    Keeper(shared_, station == 6, seed).work();
                } catch (...) {
                    // The program ended, as the error hook said.
                    Station(shared_, "station").note("ended");
                }
                return EXIT_FAILURE;
            });
        };
        std::mt19937 dice;
        unsigned seed = 0;
        for (std::size_t station = 0; station < stations.size(); ++station) {
            start(station, ++seed);
        }
        // A sanitizer build on a loaded machine does a few deeds a second: the run goes on, with kills, until the
        // users have made enough definitions to show something, four times its length at most.
        const QDeadlineTimer end(length);
        const QDeadlineTimer longest(4 * length);
        while (!longest.hasExpired() && (!end.hasExpired() || madeDefinitions() < enoughDefinitions)) {
            QThread::msleep(200 + dice() % 800);
            start(dice() % stations.size(), ++seed);
        }
        // On a slow build the users and the kills may have left a keeper no turn. With the users gone and nobody
        // killed, each kind of keeping must then come through, or the store would be kept from it for good.
        for (std::size_t user = 0; user < 4; ++user) {
            stations.at(user).reset();
        }
        std::ignore = support::waitUntil([&] {
            const QString log = QString::fromUtf8(folder.read("log"));
            return log.contains(" kept maintenance") && log.contains(" kept reindex");
        });
    }

    /// The definitions that users were told they had added or copied.
    [[nodiscard]] int madeDefinitions() const {
        const QString log = QString::fromUtf8(folder.read("log"));
        return static_cast<int>(log.count(" done add ") + log.count(" done copy "));
    }
    static constexpr int enoughDefinitions = 21;

    struct Line {
        QString process;
        QString word;
        QStringList rest;
    };

    [[nodiscard]] std::vector<Line> log() const {
        std::vector<Line> lines;
        for (const QString& text : QString::fromUtf8(folder.read("log")).split('\n', Qt::SkipEmptyParts)) {
            const QStringList words = text.split(' ');
            lines.push_back({words.value(0), words.value(1), words.mid(2)});
        }
        return lines;
    }

    Shared shared_;
};

TEST_F(BusyStore, NoIdTwiceAndNothingDoneUndoneWhileStationsReindexAndMaintain) {
    context.data.closeAll();
    run(std::chrono::seconds(std::max(20, qEnvironmentVariableIntValue("DELMARO_SECONDS"))));

    // The next start.
    support::ScriptedMessenger messenger;
    host::Context start(messenger);
    sample::describeRoot(folder.path(), host::Variant::Delmaro, start.globals);
    auto hook = start.errors.install([&](const auto& report) { return library::answerError(start, report); });
    ASSERT_TRUE(maint::recoverStore(start)) << messenger.texts().join('\n').toStdString();

    std::map<QString, Expected> done;
    std::map<QString, std::pair<QString, QString>> pending; // A deed tried and not reported, by a killed process.
    std::map<QString, int> issued;
    std::map<QString, int> told;
    std::map<QString, int> keeping;
    int vanished = 0;
    for (const Line& line : log()) {
        if (line.word == "issued") {
            ++issued[line.rest.value(0)];
        } else if (line.word == "try") {
            pending[line.rest.value(1)] = {line.rest.value(0), line.rest.mid(2).join(' ')};
        } else if (line.word == "done") {
            done[line.rest.value(1)].apply(line.rest.value(0), line.rest.mid(2).join(' '));
            pending.erase(line.rest.value(1));
        } else if (line.word == "vanished") {
            ++vanished; // Reported done, and then gone while the user worked.
        } else if (line.word == "told") {
            ++told[line.rest.join(' ').left(70)];
        } else {
            ++keeping[line.word + ' ' + line.rest.join(' ')];
        }
    }

    int twice = 0;
    int highest = 0;
    for (const auto& [id, times] : issued) {
        twice += times > 1 ? 1 : 0;
        highest = std::max(highest, QueryId(id).text().mid(2).toInt());
    }
    sestavy::DefinitionStore store(sestavy::storeFolder(folder.path()));
    QByteArrayList sourceLayouts;
    for (const QString& name : layoutNames(shared_.source)) {
        sourceLayouts << folder.read("SESTAVY/" + name);
    }
    const auto sourceFields = store.setRows(shared_.source, sestavy::SetKind::Fields);
    const auto sourceSort = store.setRows(shared_.source, sestavy::SetKind::Sort);

    /// Whether the store holds the definition as `expected` has it.
    const auto holds = [&](const QString& id, const Expected& expected) {
        const std::optional<QueryRow> row = store.query(QueryId(id));
        if (!row || !expected.exists) {
            return row.has_value() == expected.exists;
        }
        const auto rows = store.conditionRows(QueryId(id));
        return row->title == expected.title && rows.size() == conditionsOf(shared_.price, expected.version).size() &&
               std::ranges::all_of(rows, [&](const auto& condition) {
                   return condition.value.trimmed() == QString::number(expected.version);
               });
    };
    int lost = 0;
    for (const auto& [id, expected] : done) {
        Expected after = expected;
        if (pending.contains(id)) {
            after.apply(pending[id].first, pending[id].second);
        }
        if (!holds(id, expected) && !holds(id, after)) {
            ++lost;
            const auto row = store.query(QueryId(id));
            ADD_FAILURE() << id.toStdString()
                          << " is not as reported: " << (row ? row->title.toStdString() : std::string("missing"))
                          << " against " << (expected.exists ? expected.title.toStdString() : std::string("deleted"))
                          << " " << expected.version;
        }
    }

    int withoutLayouts = 0;
    int copies = 0;
    std::set<QString> ids;
    int sameId = 0;
    for (const QueryRow& row : store.queries("HW")) {
        sameId += ids.insert(row.id.text()).second ? 0 : 1;
        if (!row.title.startsWith("Kopie")) {
            continue;
        }
        ++copies;
        QByteArrayList layouts;
        for (const QString& name : layoutNames(row.id)) {
            layouts << (QFile::exists(folder.path("SESTAVY/" + name)) ? folder.read("SESTAVY/" + name) : "missing");
        }
        const bool whole = layouts == sourceLayouts &&
                           store.setRows(row.id, sestavy::SetKind::Fields) == sourceFields &&
                           store.setRows(row.id, sestavy::SetKind::Sort) == sourceSort;
        withoutLayouts += whole ? 0 : 1;
    }
    const int counter = store.table("VX_ID").first() ? store.table("VX_ID").text("ID_VALUE").toInt() : 0;

    int denied = 0;
    for (const auto& [text, times] : told) {
        std::cout << "told " << times << "x: " << text.toStdString() << '\n';
        denied += text.contains(deniedError) ? times : 0;
    }
    for (const auto& [what, times] : keeping) {
        std::cout << what.toStdString() << ": " << times << '\n';
    }
    std::cout << "issued " << issued.size() << ", definitions reported " << done.size() << ", copies " << copies
              << "\nvanished while in use " << vanished << ", ids issued twice " << twice << ", ids held twice "
              << sameId << ", not as reported " << lost << ", copies not whole " << withoutLayouts << ", denied boxes "
              << denied << ", counter " << counter << " of " << highest << " issued\n";
    EXPECT_EQ(vanished, 0);
    EXPECT_EQ(keeping["ended "], 0);
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(sameId, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(withoutLayouts, 0);
    EXPECT_EQ(denied, 0);
    EXPECT_GE(counter, highest);
    EXPECT_GT(keeping["refused reindex"] + keeping["refused maintenance"], 0);
    EXPECT_GT(keeping["kept reindex"], 0);
    EXPECT_GT(keeping["kept maintenance"], 0);
    EXPECT_EQ(keeping["failed reindex"] + keeping["failed maintenance"], 0);
    EXPECT_GE(done.size(), std::size_t{enoughDefinitions});
}

/// A change of the whole store at another station, which leaves its folder for a moment and then finishes.
class ChangeElsewhere {
public:
    ChangeElsewhere(const support::TinyRoot& root, const QString& folder)
        : station_([&root, folder] {
              const QString lock = root.folder.path("GEN_SEST.LCK");
              const files::File held(lock, files::Access::Create, files::Claim::Exclusive);
              files::makeFolder(root.folder.path("GEN_SEST/" + folder));
              root.folder.write("working", "");
              QThread::msleep(300);
              files::removeFolder(root.folder.path("GEN_SEST/" + folder));
              return 0;
          }) {
        EXPECT_TRUE(support::waitUntil([&] { return QFile::exists(root.folder.path("working")); }));
    }
    ~ChangeElsewhere() { EXPECT_EQ(station_.wait(), 0); }

private:
    support::ChildProcess station_;
};

TEST(StoreEntry, WaitsForAChangeAtAnotherStationRatherThanTakeItForOneThatBrokeOff) {
    support::TinyRoot root;
    maint::writeDelivery(root.folder.path("GEN_SEST"), {{.file = "8.04"}});
    root.data.u_ZavriFile();
    const struct {
        const char* folder;
        std::function<bool()> entry;
    } entries[]{
        {"REINDEX", [&] { return maint::recoverStore(root.context); }},
        {"REINDEX", [&] { return sestavy::DefinitionStore(root.folder.path("GEN_SEST")).table("VX_LIST").first(); }},
        {"UDRZBA", [&] { return sestavy::prepareMaintenance(root.context); }},
    };
    for (const auto& [folder, entry] : entries) {
        SCOPED_TRACE(folder);
        QFile::remove(root.folder.path("working"));
        const ChangeElsewhere change(root, folder);
        root.messenger.messages.clear();
        EXPECT_TRUE(entry());
        EXPECT_THAT(root.messenger.texts(), testing::IsEmpty());
    }
}

} // namespace
