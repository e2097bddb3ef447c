#pragma once

#include "host/context.h"
#include "host/records.h"

namespace app {

class SampleRecords : public host::Records {
public:
    explicit SampleRecords(host::Context& context) : context_(context) {}

    bool m_Uloz(table::Cursor& cursor, bool force) override;
    QString m_GetFieldProp(const QString& field, table::Container::Property property) override;

private:
    host::Context& context_;
    /// Read on first use. A rebuild writes the same captions again, so it never goes stale.
    std::optional<table::Container> container_;
};

} // namespace app
