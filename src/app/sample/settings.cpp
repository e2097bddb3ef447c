/*
 * Writes the configuration of a new root and reads it back in layers: three memory-variable files,
 * then the text file, whose values win. `describeSettings` comes first, because the other
 * functions take their paths from the globals it fills. `loadRights` must follow `loadSettings`,
 * which puts the rights in as the text file states them, before any user's denials are applied.
 */
#include "app/sample/settings.h"

#include "app/sample/configuration_tables.h"
#include "host/file_groups.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "sestavy/store/tables.h"

namespace sample {
namespace {

// Serves both as the stored `I_ARCHIV` and as the folder that is made, so the two agree in a new
// root.
constexpr auto archiveFolder = "ARCHIV";

// One `name = value` to a line. A semicolon makes a comment only at the start of a line; after a
// value it would become part of the value.
constexpr auto defaultRights =
    R"(; Práva a moduly. Hodnoty jsou ANO, NE, číslo nebo text. Změna platí od příštího spuštění programu.

; Práva k evidencím
plPS_HW = ANO
plPS_PR = ANO
plPS_SW = ANO
plPS_LAN = ANO
plPS_PRLan = ANO
plPS_PRVol = ANO

; Změny dat, generátor sestav a údržba. Jednotlivým uživatelům je odebírá tabulka PRISTUPY.
plPZmeny = ANO
plPSestavy = ANO
plPUdrzba = ANO

; Práva ke zpracování scanů, ke klientu Halvex a ke grafům
plPHwScan = ANO
plPSwScan = ANO
plPSpustHx = ANO
plPOcxHxClient = ANO
plPGrafy = ANO

; Moduly instalace
lSestavy = ANO
lPrisHw = ANO
lPrisPr = ANO
lPrisSw = ANO
lHwScan = ANO
lSwScan = ANO
lGraf = ANO

; A přidá menu nadstavby
cMult = N

; Při spuštění: po kolika dnech nabídnout archivaci dat (0 = nikdy), a zda pokaždé obnovit databázi
nAutoArchiv = 0
lAutoReindex = NE

; Zde lze pevně určit i kterýkoli parametr konfigurace, například:
; i_Archiv = /mnt/zalohy
; i_Grafy = /opt/KavelGrafy
; i_HxcPriStartu = NE
)";

/// A right that a user has only while a field of PRISTUPY allows it.
struct UserRight {
    // The name is the same in the text file and in the settings.
    const char* name;
    const char* field;
    // The answer for a user who has no row in PRISTUPY.
    bool withoutRow;
};

// The two rights that rest on SPRAVCE need a row that grants them; the other two hold until a row
// takes them away.
constexpr std::array userRights{
    UserRight{"plPZmeny", "ZMENY", true},
    UserRight{"plPSestavy", "SESTAVY", true},
    UserRight{"plPUdrzba", "SPRAVCE", false},
    UserRight{"plPOcxHxClient", "SPRAVCE", false},
};

text::Value valueOf(const QString& written) {
    if (written.compare("ANO", Qt::CaseInsensitive) == 0 || written.compare("NE", Qt::CaseInsensitive) == 0) {
        // Only the two words get here, so the length tells them apart: ANO has three letters and
        // gives true, NE has two and gives false.
        return written.size() == 3;
    }
    bool isNumber = false;
    const int number = written.toInt(&isNumber);
    // `0` becomes a number, while `N`, a path, an empty value or digits too large for an int stay
    // text.
    return isNumber ? text::Value(number) : text::Value(written);
}

host::Settings readRightsFile(const host::Globals& globals) {
    host::Settings settings;
    for (const QString& line : QString::fromUtf8(files::readAll(globals.inData(rightsFile))).split('\n')) {
        // The comments must be skipped expressly, since the examples among them contain an equals
        // sign too.
        if (line.contains('=') && !line.trimmed().startsWith(';')) {
            // Cut at the first equals sign only, so a value may contain more of them. Trimming
            // also removes the carriage return of a file saved with Windows line ends.
            settings.set(line.section('=', 0, 0).trimmed(), valueOf(line.section('=', 1).trimmed()));
        }
    }
    return settings;
}

void merge(const files::Variables& values, host::Settings& settings) {
    for (const auto& [name, value] : values) {
        settings.set(name, value);
    }
}

} // namespace

void describeSettings(host::Globals& globals) {
    globals.cSouMem = globals.inData("NASTAV.MEM");
    globals.cSouConf = globals.inData("KONFIG.MEM");
    globals.cSouAut = globals.inData("AUTOMAT.MEM");
    // Assigned anew before the other names are appended, so a second call does not lengthen the
    // list. It holds bare file names, while the three members above hold full paths.
    globals.SouCfg = {"PRISTUPY.DBF", "FORMULAR.DBF", rightsFile};
    for (const QString& path : {globals.cSouMem, globals.cSouConf, globals.cSouAut}) {
        globals.SouCfg << files::nameOf(path);
    }
}

void createSettings(const host::Globals& globals) {
    files::writeAll(globals.inData(rightsFile), defaultRights);
    files::saveVariables(globals.cSouMem, {{"I_VERZE", sestavy::storeVersion},
                                           {"I_FIRMA", "Ukázková organizace"},
                                           {"I_ARCHIV", archiveFolder},
                                           {"I_GRAFY", ""},
                                           {"I_LOKAL", "CZ"},
                                           {"I_FRMVEL", true},
                                           {"I_MAX", false},
                                           {"I_HXCPRISTARTU", true},
                                           {"I_UCTOEXPORT", false}});
    files::saveVariables(globals.cSouConf, {{"DLM_UVOD", false}});
    files::saveVariables(globals.cSouAut, {{"AUT_ARCHD", QDate()}});
    // Comes after the files are written, so that the copies include them. PRISTUPY.DBF and
    // FORMULAR.DBF are on the list but are not written here; they must already lie in the data
    // folder.
    host::copyFiles(globals.Path, globals.absolute("ZALOHA"), globals.SouCfg);
    files::makeFolder(globals.absolute(archiveFolder));
}

void loadSettings(const host::Globals& globals, host::Settings& settings) {
    for (const QString& path : {globals.cSouMem, globals.cSouConf, globals.cSouAut}) {
        merge(files::loadVariables(path), settings);
    }
    merge(readRightsFile(globals).values, settings);
}

void saveVersion(const host::Globals& globals, host::Settings& settings) {
    // From the file, so that the values which the text file overrides stay as they are stored, and under its lock, so
    // that what another station saves meanwhile stays too.
    files::changeVariables(globals.cSouMem,
                           [](files::Variables& stored) { stored["I_VERZE"] = sestavy::storeVersion; });
    // The change above reached only the file; the loaded settings are a separate copy.
    settings.set("i_verze", sestavy::storeVersion);
}

void loadRights(const host::Globals& globals, const QString& user, host::Settings& settings) {
    // Read afresh rather than taken from `settings`, which may already carry the denials of an
    // earlier user. So each call starts from the full grant, and a change of user can give rights
    // back.
    const host::Settings granted = readRightsFile(globals);
    table::DataSession session;
    table::Cursor& users = session.open(globals.inData("PRISTUPY.DBF"), {.readOnly = true});
    // Finds the row by exact name and reads the field in one step, because each search moves the
    // shared cursor.
    const auto allows = [&](const QString& name, const UserRight& right) {
        return users.seekIn("JMENO", SIF2(name), table::Match::Exact) ? users.logical(right.field) : right.withoutRow;
    };
    // Rights outside this list stay as they are in `settings`. If the file grants plPZmeny, `user`
    // has no row and the signed-in user's ZMENY is false, the result is false.
    for (const UserRight& right : userRights) {
        // Taking on another's rights never gives the signed-in user one that they lack.
        settings.set(right.name, granted.flag(right.name) && allows(user, right) && allows(globals.cName, right));
    }
}

} // namespace sample
