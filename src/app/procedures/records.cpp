#include "app/procedures/records.h"

namespace app {

bool SampleRecords::m_Uloz(table::Cursor& cursor, bool force) {
    return context_.succeeds("m_Uloz", [&] {
        switch (cursor.saveChanges(force)) {
        case table::SaveResult::Saved: return true;
        case table::SaveResult::Conflict:
            context_.warn("Větu mezitím změnil jiný uživatel, vaše změny nebyly uloženy ...");
            break;
        case table::SaveResult::Locked: context_.warn("Větu právě používá jiný uživatel, zkuste to znovu ..."); break;
        }
        return false;
    });
}

QString SampleRecords::m_GetFieldProp(const QString& field, table::Container::Property property) {
    if (!container_) {
        container_ = table::Container::open(context_.globals.inData(context_.globals.containerFiles().front()));
    }
    return container_->property(field.section('.', 0, 0), field.section('.', 1), property);
}

} // namespace app
