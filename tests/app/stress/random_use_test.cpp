// Random keys and clicks through the whole program. For a longer or another run set DELMARO_SEED and DELMARO_MOVES;
// QT_LOGGING_RULES=delmaro.monkey.debug=true lists the moves.

#include "app/program.h"
#include "app/sample/configuration_tables.h"
#include "app/sample/root.h"
#include "app/stress/monkey.h"
#include "platform/ui/window_messenger.h"
#include "support/sample/sample_root.h"
#include "support/testing.h"

#include <iostream>

namespace {

int setting(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

/// Real message boxes and notices, of which none may be one that only a fault of the program leads to.
class WatchfulMessenger : public ui::WindowMessenger {
public:
    platform::Answer show(const platform::Message& message) override {
        watch(message.text);
        return WindowMessenger::show(message);
    }
    void noticeAndWait(const QString& text) override {
        watch(text);
        WindowMessenger::noticeAndWait(text);
    }

private:
    static void watch(const QString& text) {
        static const QRegularExpression unexpected("Chyba číslo|SQL SELECT|VX_.* Chyba:|Data dictionary");
        EXPECT_FALSE(text.contains(unexpected)) << text.toStdString();
    }
};

/// What the monkey is drawn to, from one start of the program to the next.
constexpr std::array interests{
    "cmdHW|cmdGEN|cmSOprava|Spustit|Upravit sestavu|sheet|Ano",
    "CmdNew|CmdOprava|CmdSave|CmdDel|Ano",
    "cmdHW|cmdGEN|cmFNova|Nová|Další krok|Ok|OK",
    "Údržba|^Sestavy|Archivace|Obnova|Reindex|Ano",
    "cmdFilt|CmdTisk|QHeaderView|Změna sloupců",
    "cmdHW|cmdGEN|cmSOprava|Typ výstupu|položky|Spustit|Ok|Ano",
    "Program|CmdKonf|Číselníky|QTabBar",
};

/// In whatever order the forms came and went, they have given everything back.
void expectAtRest(app::Program& program) {
    const QStringList expected{"CmdExit", "cmdHW", "cmdHelp", "CmdKonf", "chkLikvi"};
    for (const product::ToolDescription& member : product::toolbarMembers()) {
        const bool enabled = program.toolbar().isToolEnabled(member.tool);
        EXPECT_TRUE(enabled || !expected.contains(member.name)) << member.name << " is still off";
        EXPECT_FALSE(enabled && member.kind == product::ToolKind::Record) << member.name << " is still on";
    }
    EXPECT_FALSE(program.desktop().context.globals.lObnova);
    EXPECT_EQ(program.desktop().context.data.transactionLevel(), 0);
}

struct Sitting {
    const char* name;
    host::Variant variant;
    const char* user;
    int seed;
};

class RandomUse : public testing::TestWithParam<Sitting> {
protected:
    RandomUse() {
        // No printer is found then, so nothing reaches the developer's own.
        qputenv("CUPS_SERVER", folder.path("no-printers").toLocal8Bit());
        sample::createRoot(root, {GetParam().variant, 12, support::SampleRoot::today});
    }

    /// From the program's start to its end, which the monkey may bring about earlier.
    void runProgram(stress::Monkey& monkey, int moves) {
        WatchfulMessenger messenger;
        host::Context context(messenger);
        sample::describeRoot(root, GetParam().variant, context.globals);
        context.globals.cName = GetParam().user;
        app::Program program(context);
        ui::MainWindow& window = program.desktop().window;
        messenger.setWindow(window);
        monkey.sitAt(window, moves, [&] { program.application().end(); });
        monkey.onBareWindow = [&] { expectAtRest(program); };
        ASSERT_EQ(program.run(), EXIT_SUCCESS);
    }

    support::TempFolder folder;
    const QString root = folder.path("ROOT");
};

TEST_P(RandomUse, EndsInNoCrashAndNoUnexpectedError) {
    constexpr int movesPerStart = 250;
    const int moves = setting("DELMARO_MOVES", 200);
    const int seed = setting("DELMARO_SEED", 0) + GetParam().seed;
    stress::Monkey monkey(seed);
    for (int start = 0; monkey.movesMade() < moves && !HasFatalFailure(); ++start) {
        monkey.setFavourites(interests.at((seed + start) % interests.size()));
        runProgram(monkey, std::min(movesPerStart, moves - monkey.movesMade()));
    }
    std::cout << "Moves by form:";
    for (const auto& [form, count] : monkey.visits().toStdMap()) {
        std::cout << ' ' << form.toStdString() << '=' << count;
    }
    std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(, RandomUse,
                         testing::Values(Sitting{"Delmaro", host::Variant::Delmaro, sample::administrator, 0},
                                         Sitting{"Torvelin", host::Variant::Torvelin, sample::administrator, 2},
                                         Sitting{"WithoutRights", host::Variant::Delmaro, sample::readOnlyUser, 4}),
                         [](const auto& test) { return test.param.name; });

} // namespace
