#pragma once

#include "maint/store/store_image.h"
#include "support/testing.h"
#include "tiny_root.h"

namespace support {

/// A test that draws up a store in `image`, writes it into a tiny root and reads back what became of it.
class OldStore : public testing::Test {
protected:
    /// Rows such as "HW001 HARDWARE.CISLO": texts of length 8, whose ids count on from `firstId`.
    [[nodiscard]] static maint::Dictionary dictionaryOf(const QStringList& rows, int firstId = 1);
    /// Writes a `VX_U_DIC` into a folder of the root.
    void deliver(const QString& folder, const QStringList& rows, const QString& version = "8.04");

    /// Conditions are "left|operator|value".
    void addFilter(const QString& id, const QStringList& conditions);
    void addReport(const QString& id, const QStringList& fields, const QStringList& sort = {},
                   const sestavy::DetailSummary& summary = {});
    void save() const { image.write(store); }
    void reload() { image.read(store); }

    // What `image` holds, in the notation above.
    [[nodiscard]] QStringList rowsOf(const QString& group) const;
    [[nodiscard]] QStringList conditionsOf(const QString& id) const;
    [[nodiscard]] QStringList queryIds() const;
    /// Each row as its key and its field.
    [[nodiscard]] static QStringList rowsOf(const std::vector<maint::StoredSetRow>& set);
    [[nodiscard]] sestavy::DictionaryField field(const QString& group, const QString& name) const;

    TinyRoot root;
    const QString store = root.folder.path("GEN_SEST");
    maint::StoreImage image{.counter{{"0000050"}}};
};

} // namespace support
