/*
 * Breaks one column name in a table of saved grid layouts, rebuilds the data and checks that the
 * rebuild still succeeds: the damaged table is kept under another name, an empty one takes its
 * place and the user is told.
 */
#include "app/sample/schema.h"
#include "library/grid/saved_layouts.h"
#include "maint/rebuild/rebuild.h"
#include "platform/files/disk.h"
#include "support/damage.h"
#include "support/testing.h"
#include "tiny_root.h"

namespace {

void ignoreStep(int /*step*/, const QString& /*title*/, int /*total*/) {}

TEST(DataRebuild, SetsATableOfGridLayoutsWhoseRowsCannotComeOverAsideAndFinishes) {
    support::TinyRoot root;
    host::Globals& globals = root.context.globals;
    // Must come before createContainer, which is given this list.
    globals.SouNaz << "SAVEGRID";
    table::createTable(globals.inData("SAVEGRID"), sample::definitionOf("SAVEGRID", globals.variant));
    sample::createContainer(globals.Path, globals.variant, globals.SouNaz);
    // One saved row, so that the count of zero at the end shows that nothing came over.
    library::SavedLayouts(root.context, "FORM.GRID")
        .save({.recordSource = "HARDWARE", .sortTag = "CISLO", .columns = {{.source = "HARDWARE.CISLO", .width = 80}}});
    const QStringList rows = root.dataRows();
    // GRDSOURCE becomes GRDSO(RCE, which no table can have: its rows cannot come over into the new table.
    support::TableBytes damaged{root.folder.read("DATA/SAVEGRID.DBF")};
    // Counted from zero, byte 5 of the name is its U; overwriting it in place leaves the file's
    // length and all other bytes as they were.
    damaged.bytes[damaged.descriptionOf("GRDSOURCE") + 5] = '(';
    root.folder.write("DATA/SAVEGRID.DBF", damaged.bytes);

    ASSERT_TRUE(maint::rebuildData(root.target, ignoreStep));
    EXPECT_THAT(root.messenger.texts(),
                testing::Contains(support::Says("Tabulka SAVEGRID.DBF s uloženým rozvržením tabulek je poškozena "
                                                "(chyba 15).\nJe odložena jako SAVEGRID_POSKOZENA_1.DBF")));
    // Byte for byte, so the layouts that could not come over are still in the file set aside.
    EXPECT_EQ(root.folder.read("DATA/SAVEGRID_POSKOZENA_1.DBF"), damaged.bytes);
    EXPECT_FALSE(files::isFile(root.folder.path("DATA/REINDEX.TXT")));
    EXPECT_EQ(root.dataRows(), rows);
    EXPECT_EQ(table::DataSession().open(globals.inData("SAVEGRID")).count(), 0);
    EXPECT_TRUE(root.data.m_TAG_Kontrola());
}

} // namespace
