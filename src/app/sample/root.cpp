#include "app/sample/root.h"

#include "app/sample/configuration_tables.h"
#include "app/sample/data/sample_data.h"
#include "app/sample/schema.h"
#include "app/sample/settings.h"
#include "app/sample/store/delivered_store.h"
#include "app/sample/variant.h"
#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "sestavy/store/tables.h"

namespace sample {
namespace {

constexpr auto dataFolder = "DATA";
/// Stands in the root, held open, while that is being created.
constexpr auto creationMarker = "VYTVARIM.TXT";

bool isUnfinished(const QString& root) {
    return files::isFile(files::join(root, creationMarker));
}

} // namespace

bool isVacant(const QString& root) {
    return isUnfinished(root) || (files::listFiles(root).isEmpty() && files::listFolders(root).isEmpty());
}

void createRoot(const QString& root, const Recipe& recipe) {
    if (!isVacant(root)) {
        throw platform::Error(platform::FolderExists, root, "Adresář " + root + " není prázdný.");
    }
    host::Globals globals;
    describeRoot(root, recipe.variant, globals);
    const auto storeFolder = sestavy::storeFolder(globals.prg);
    const auto markerPath = files::join(globals.prg, creationMarker);
    files::makeFolder(globals.prg);
    {
        // The claim keeps out a second program that starts at the same moment.
        files::File marker(markerPath, files::Access::Create, files::Claim::Exclusive);
        marker.sync();
        for (const auto& folder : {globals.Path, storeFolder, globals.PathSestQ, globals.absolute(globals.PathTisk),
                                   globals.PathPrac, globals.PathPom}) {
            files::removeFolder(folder); // What an earlier attempt left may be of the other variant.
            files::makeFolder(folder);
        }
        createContainer(globals.Path, recipe.variant, globals.SouNaz);
        writeSampleData(globals.Path, recipe);
        createConfigurationTables(globals.Path, recipe.variant);
        createSettings(globals);
        writeDeliveredStore(storeFolder, recipe.variant);
    }
    files::removeFile(markerPath);
}

std::optional<host::Variant> variantOf(const QString& root) {
    const auto data = files::resolve(dataFolder, root);
    // Either sign will do: a program must start on a root that has lost one of them, or nobody could repair it.
    for (const auto variant : variants) {
        if (files::isFile(files::join(data, containerFileName(variant)))) {
            return variant;
        }
    }
    return variantInKeyTable(data);
}

void describeRoot(const QString& root, host::Variant variant, host::Globals& globals) {
    globals.prg = files::resolve(root);
    globals.Path = globals.absolute(dataFolder);
    globals.PathCis = globals.Path;
    globals.PathPrac = globals.absolute("PRAC");
    globals.PathPom = globals.absolute("POM");
    globals.PathSestQ = globals.absolute("SESTAVY");
    globals.PathTisk = "TISK";
    globals.variant = variant;
    globals.cPrgNaz = globals.cUniv();
    globals.cPrgVer = sestavy::storeVersion;
    globals.dCompile = __DATE__;
    globals.SouNaz = tableNames(variant);
    globals.SouFpt = memoFileNames(variant);
    describeSettings(globals);
}

} // namespace sample
