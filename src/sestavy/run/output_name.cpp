/*
 * Settles what the output file is called and whether it may be written. completeOutputName trims,
 * completes or refuses the name in the run, outputFileOf derives the file's full name from it, and
 * VX_FILE tests the resulting path. VX_FILE relies on the name having passed completeOutputName
 * first.
 */
#include "sestavy/run/output_name.h"

#include "platform/base/error.h"
#include "platform/convert/format.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"
#include "platform/text/strings.h"
#include "sestavy/store/tables.h"

namespace sestavy {
namespace {

bool namesFolder(const QString& name) {
    return name.endsWith('\\') || name.endsWith('/');
}

QString faultOf(const QString& name) {
    if (name.isEmpty()) {
        return "Název výstupního souboru je prázdný. ";
    }
    if (namesFolder(name)) {
        return "Název výstupního souboru není správně zadán. ";
    }
    // Taking the first character needs a name that is not empty, which the two checks above
    // ensure. "TISK\1DATA" is refused for its digit, "TISK\DATA1" is accepted.
    return files::nameOf(name).front().isLetter() ? "" : "Název výstupního souboru musí začínat písmenem. ";
}

/// The host may keep tables in its data folders that it does not list. Their index tells them from an earlier export,
/// which has none.
bool isOwnTable(const Generator& generator, const QString& path) {
    const host::Globals& globals = generator.context.globals;
    const QString file = files::canonical(path);
    const auto liesIn = [&](const QString& folder) { return files::isSamePlace(files::folderOf(file), folder); };
    // The first two lists are matched by name without extension, SouCfg by name with it, all
    // regardless of case.
    const bool isListed = (globals.SouNaz + DefSoubory()).contains(files::stemOf(file), Qt::CaseInsensitive) ||
                          globals.SouCfg.contains(files::nameOf(file), Qt::CaseInsensitive);
    // All three conditions must hold, so even a listed name is free in another folder or with
    // another extension.
    return text::sameName(files::extensionOf(file), u"DBF") &&
           (liesIn(globals.Path) || liesIn(globals.PathCis) || liesIn(generator.store.folder())) &&
           (isListed || files::isFile(table::indexPath(file)));
}

bool canCreate(const QString& path) {
    try {
        // Never committed: what counts is whether it can be opened at all. A failure is thrown and
        // becomes false.
        const files::Replacement probe(path);
        return !files::isFolder(path);
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

QString defaultOutputName(const QString& PathTisk) {
    // "TISK" gives "TISK\VXF_TEMP"; an empty folder gives the bare name, without a leading
    // backslash.
    return PathTisk + (PathTisk.isEmpty() || namesFolder(PathTisk) ? "" : "\\") + "VXF_TEMP";
}

bool completeOutputName(RunContext& run) {
    QString& name = run.cOutputFileName;
    name = name.trimmed();
    if (!writesFile(run.cOutput_type)) {
        // Types that write no file are never refused: an empty name becomes "Sestav" and "TISK\"
        // becomes "TISK\Sestav".
        name += name.isEmpty() || namesFolder(name) ? "Sestav" : "";
    } else if (const QString fault = faultOf(name); !fault.isEmpty()) {
        run.generator.warn(fault);
        return false;
    }
    return true;
}

QString outputFileOf(const RunContext& run) {
    const auto format = convert::formatOf(infoOf(run.cOutput_type).code);
    // A format's extension is appended to the whole name, so a dot already in it stays.
    return format ? run.cOutputFileName + '.' + convert::extensionOf(*format)
                  : files::withExtension(run.cOutputFileName, "MRG");
}

bool VX_FILE(const RunContext& run) {
    const QString path = run.generator.context.globals.absolute(outputFileOf(run));
    // The order keeps the probe away from the host's own tables. Either refusal gives the same
    // warning.
    if (!isOwnTable(run.generator, path) && canCreate(path)) {
        return true;
    }
    run.generator.messenger.warn("Soubor sestavy " + run.cOutputFileName +
                                     " nebyl vytvořen protože je plný disk, nebo špatné jméno souboru nebo adresář.",
                                 "Could Not Create File");
    return false;
}

} // namespace sestavy
