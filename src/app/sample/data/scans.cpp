/*
 * Writes what a scan of one computer found. Installed titles, stray files, an occasional game and
 * the disk get rows in tables of their own, tied to the computer by its number. The dates and the
 * counts go into the row that the caller passes, which is only filled here: the caller still has
 * to append it.
 */
#include "app/sample/data/registers.h"

namespace sample {
namespace {

// A file name with its folder, and the table in which the scan lists it.
struct StrayFile {
    const char* table;
    const char* name;
    const char* folder;
};

/// What a scan finds beside the software that it knows.
constexpr StrayFile strayFiles[] = {
    {"SW_NEURC", "prevodnik.exe", R"(C:\Nastroje)"},
    {"SW_ARCH", "sklad2009.exe", R"(D:\Archiv)"},
    {"SW_ZRUS", "instalace.exe", R"(C:\Temp)"},
    {"SW_PRIP", "porada.mp3", R"(D:\Dokumenty)"},
};

// Fills the fields that all file tables share and returns the filler with the row still open. The
// caller adds its own fields and must append, or the values would run into the next row of that
// table.
TableFiller& fileRow(Plant& plant, const char* table, const Asset& computer, const char* name, const QString& folder) {
    return plant.row(table).set({{"CISLO", computer.number},
                                 {"SOUBOR", name},
                                 {"CESTA", folder},
                                 {"VELIKOST", plant.dice.between(40'000, 9'000'000)},
                                 {"DATUM", plant.daySince(computer.bought)},
                                 {"CAS", plant.dice.code("1#:2#:3#")}});
}

void addTitle(Plant& plant, const Asset& computer, const SoftwareBatch::Installation& installation) {
    const auto& [title, number] = installation;
    // A free title has a software number too, but its rows carry no licence.
    const auto licence = title.price > 0 ? number : QString();
    const auto day = plant.daySince(computer.bought);
    // Each title gets two rows with the same day: one in SW_NALEZ, and one in SW_LICSW or SW_BEZLI
    // depending on its price. "Holubník" costs 0 and goes to SW_BEZLI.
    for (const auto* table : {"SW_NALEZ", title.price > 0 ? "SW_LICSW" : "SW_BEZLI"}) {
        plant.row(table)
            .set({{"CISLO", computer.number}, {"NAZEV", title.name}, {"VERZE", title.version}, {"CISLOLIC", licence}})
            .set({{"DATUM", day}, {"SW_LOKAL", "CZ"}, {"OS", title.percent == 0}})
            .set({{"POCSOUBORU", 1}, {"COUNTINS", 1}, {"KS", 1}})
            .append();
    }
    fileRow(plant, "SW_SOUB", computer, title.mainFile, QString(R"(C:\Programy\)") + title.name)
        .set({{"NAZEV", title.name}, {"VERZE", title.version}, {"VERZE_PROD", title.version}, {"CISLOLIC", licence}})
        .append();
    plant.row("SW_REG")
        .set({{"CISLO", computer.number}, {"NAZEV", QString(title.name) + ' ' + title.version}})
        .append();
}

/// Returns whether one of them is undetermined.
bool addStrayFiles(Plant& plant, const Asset& computer) {
    bool undetermined = false;
    // The loop must go by reference, because the address tells below whether this is the first
    // entry. That entry has to stay the undetermined one if the list is reordered.
    for (const auto& file : strayFiles) {
        if (plant.dice.chance(30)) {
            // The extension of "porada.mp3" is "mp3". It is offered, as `set` would throw for a
            // table without that field.
            fileRow(plant, file.table, computer, file.name, file.folder)
                .offer({{"PRIPONA", QString(file.name).section('.', -1)}})
                .append();
            undetermined = undetermined || &file == &strayFiles[0];
        }
    }
    return undetermined;
}

} // namespace

void addScan(Plant& plant, const Asset& computer, const std::vector<SoftwareBatch::Installation>& installed,
             TableFiller& row) {
    int licensed = 0;
    for (const auto& installation : installed) {
        addTitle(plant, computer, installation);
        licensed += installation.title.price > 0 ? 1 : 0;
    }
    // Drawn once, since both the extra row and the count in the computer's row depend on it.
    const bool hasGame = plant.dice.chance(20);
    if (hasGame) {
        plant.row("SW_NEVED")
            .set({{"CISLO", computer.number}, {"NAZEV", "Karetní hry"}, {"VERZE", "2"}, {"KS", 1}})
            .append();
    }
    plant.row("HH_LOGHD")
        .set({{"CISLO", computer.number},
              {"DISK", "C:"},
              {"VELIKOST", 244'000},
              {"VOLNE", plant.dice.between(9'000, 190'000)}})
        .append();
    // The scan is at most 60 days old and never older than the computer.
    const auto day = plant.daySince(std::max(computer.bought, plant.today.addDays(-60)));
    row.set(
        {{"DATSW", day}, {"DATTXTSW", day}, {"DATHW", day}, {"DATTXTHW", day}, {"SWZPRAC", true}, {"HWZPRAC", true}});
    // Five installations of which three have a price count as 3 and 2. The stray files are written
    // while this list is being built, so their rows exist before the count is set.
    row.set({{"POCLICEN", licensed},
             {"POCBEZLIC", static_cast<int>(installed.size()) - licensed},
             {"POCINST", hasGame ? 1 : 0},
             {"POCNEURC", addStrayFiles(plant, computer) ? 1 : 0}});
}

} // namespace sample
