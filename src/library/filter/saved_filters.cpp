#include "library/filter/saved_filters.h"

#include "platform/files/path.h"
#include "platform/text/strings.h"

namespace library {
namespace {

constexpr int formNameWidth = 30;

QString pathOf(const host::Globals& globals) {
    return files::join(globals.variant == host::Variant::Delmaro ? globals.Path : globals.PathCis, "SAVEFILT");
}

} // namespace

SavedFilters::SavedFilters(const host::Globals& globals, table::DataSession& session, const QString& formName)
    : rows_(session.open(pathOf(globals))), form_(text::padRight(formName.toUpper(), formNameWidth)) {
    auto closeOnFailure = qScopeGuard([&] { session.close(rows_); });
    rows_.setBuffering(table::Buffering::Table);
    rows_.setOrder("FRMNAZEV");
    rows_.setFilter("FRMNAME == " + expr::literalOf(form_));
    rows_.first();
    closeOnFailure.dismiss();
}

SavedFilters::~SavedFilters() {
    rows_.session().close(rows_);
}

std::optional<NamedFilter> SavedFilters::current() const {
    if (rows_.atEnd()) {
        return std::nullopt;
    }
    return NamedFilter{rows_.text("PODMINKA"), rows_.text("NAZEV")};
}

bool SavedFilters::find(const QString& name) {
    const table::RowId before = rows_.row();
    if (rows_.seek(QString(form_ + name.trimmed()), table::Match::Exact)) {
        return true;
    }
    rows_.goTo(before);
    return false;
}

bool SavedFilters::save(const NamedFilter& filter, host::Records& writer) {
    return commit(writer, [&] {
        if (!find(filter.name)) {
            rows_.append({{"FRMNAME", form_}, {"NAZEV", filter.name.trimmed()}});
        }
        rows_.replace("PODMINKA", filter.condition.trimmed());
    });
}

bool SavedFilters::removeCurrent(host::Records& writer) {
    if (!commit(writer, [this] { rows_.remove(); })) {
        return false;
    }
    if (!rows_.next()) {
        rows_.last();
    }
    return true;
}

bool SavedFilters::commit(host::Records& writer, const std::function<void()>& change) {
    const table::RowId before = rows_.row();
    change();
    if (writer.m_Uloz(rows_, false)) {
        return true;
    }
    // Left in the buffer, the change would be listed as though it were saved.
    rows_.revertChanges();
    rows_.goTo(before);
    return false;
}

} // namespace library
