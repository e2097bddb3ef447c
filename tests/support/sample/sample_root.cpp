/*
 * Builds the sample root on disk, then describes it in the context's globals, and lets both
 * accessors open tables by their path below that root through the context's single data session.
 */
#include "support/sample/sample_root.h"

#include "app/sample/configuration_tables.h"
#include "app/sample/root.h"

namespace support {

SampleRoot::SampleRoot(host::Variant variant, int computers) {
    sample::createRoot(folder.path(), {variant, computers, today});
    sample::describeRoot(folder.path(), variant, context.globals);
    context.globals.cName = sample::administrator;
}

table::Cursor& SampleRoot::data(const QString& table) {
    return context.data.use(folder.path("DATA/" + table));
}

table::Cursor& SampleRoot::store(const QString& table) {
    return context.data.use(folder.path("GEN_SEST/" + table));
}

} // namespace support
