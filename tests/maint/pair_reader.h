#pragma once

#include "host/context.h"
#include "sestavy/store/definition_store.h"
#include "support/scripted_messenger.h"

#include <map>

namespace pairs {

/// Reads back what a root holds of the objects that stations change, in the same terms as `expected` gives what one
/// version of each writes: "-" for one that is not there.
class Reader {
public:
    /// `scratch` is a folder of the test's own, where exports are made again to be compared.
    Reader(const QString& root, const QString& scratch);

    [[nodiscard]] QString observed(const QString& object);
    [[nodiscard]] QString expected(const QString& object, const QString& version);

private:
    [[nodiscard]] static QString fieldsText(const std::vector<sestavy::SetRow>& rows);
    [[nodiscard]] QString layoutOf(const QString& name) const;
    /// The bytes of an export, without the moment at which a document says it was made, and without the count of
    /// the times that a table of its name was replaced, which the table's header keeps at byte 24.
    [[nodiscard]] static QString exportText(const QString& name, QByteArray bytes);
    /// The bytes that the export of this version writes, made again apart from the root.
    [[nodiscard]] QString exportOf(const QString& name, const QString& version);

    QString root_;
    support::ScriptedMessenger messenger_;
    host::Context context_{messenger_};
    sestavy::DefinitionStore store_;
    QString scratch_;
    std::map<QString, QString> exports_;
};

} // namespace pairs
