#pragma once

#include "sestavy/generator.h"
#include "support/sample/scripted_windows.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace sestavy {

/// A register that is small enough to know by heart, with a generator on its id HW.
///
///     HARDWARE  CISLO  NAZEV        KOD  CENA    DATUM       AKTIV  POZN      ORG_CS  ZAVOD
///               1      Server       ab   100.40  01.02.2020  yes    v racku   10      A
///               2      Čtečka, USB  AB   20.60   15.06.2021  no               10      B
///               3      (all blank)                                                    A
///               4      server 2     abc  300.00  31.12.2022  yes    vyřadit   20      A
///               5      (deleted)
///     CIS_ORGA  10 Účtárna (A), 10 Server (B), 20 Sklad (A)
///
/// `KOD` is case-exact, `CAS` is `DATUM` at 08:30, and `DPH` is an expression.
class SmallRegister : public testing::Test {
protected:
    SmallRegister();

    [[nodiscard]] DictionaryField field(const QString& name);
    /// Changes one field of the dictionary row with this name.
    void changeDictionary(const QString& name, const table::Assignment& change);

    /// Names without a table are those of `HARDWARE`.
    [[nodiscard]] Condition condition(const QString& name, char code, const QString& left, const QString& operatorText,
                                      const QString& value);
    [[nodiscard]] Condition everything() { return condition("CISLO", 'L', "EMPTY(HARDWARE.CISLO) ", "= ", ".F. "); }
    void saveFilter(const Conditions& conditions);
    void saveReport(std::vector<SetRow> fields, std::vector<SetRow> sort = {}, OutputType type = OutputType::Browse);

    /// Runs the saved report with the saved filter, and gives the rows that were browsed.
    QStringList run();
    /// The numbers of the computers that a filter selects, as in "124".
    [[nodiscard]] QString selectedBy(const Conditions& conditions);

    const QueryId filterId{"HW", 1};
    const QueryId reportId{"HW", 2};

    support::TempFolder folder;
    support::ScriptedMessenger messenger;
    support::ScriptedWindows windows;
    host::Context context{messenger};
    Generator generator;
    DefinitionStore& store = generator.store;
};

} // namespace sestavy
