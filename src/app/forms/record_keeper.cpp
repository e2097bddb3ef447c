#include "app/forms/record_keeper.h"

#include "library/application/numbering.h"

namespace app {

namespace {

constexpr int identifierWidth = 8;

bool has(const table::Cursor& records, const QString& field) {
    return records.schema().find(field).has_value();
}

/// The key with its padding, field by field.
QStringList keyOf(const table::Cursor& records) {
    QStringList key;
    for (const QString& field : keyFields(records)) {
        key << records.value(field).text();
    }
    return key;
}

/// What the record holds in those of its fields that are picked from another table, unless it is blank.
std::map<const Link*, QString> codesOf(const table::Cursor& records) {
    std::map<const Link*, QString> codes;
    for (const table::Field& field : records.schema()) {
        if (const Link* link = linkOf(records.alias(), field.name); link && !records.text(field.name).isEmpty()) {
            codes[link] = records.text(field.name);
        }
    }
    return codes;
}

} // namespace

table::Cursor& targetOf(const host::Globals& globals, const Link& link, const table::Cursor& records) {
    table::Cursor& target = sideCursor(globals, records.session(), link.target);
    if (records.evaluate(link.key).isEmpty()) {
        target.goTo(0);
    } else {
        target.seek(records.evaluate(keyExpression(link.key, records, target)));
    }
    return target;
}

RecordKeeper::RecordKeeper(host::Context& context, host::Records& writer, const FormDescription& description,
                           table::Cursor& records)
    : context_(context), writer_(writer), description_(description), records_(records) {}

bool RecordKeeper::mayChange() const {
    if (!context_.settings.flag("plPZmeny")) {
        context_.warn("Nemáte právo měnit data ...");
        return false;
    }
    return true;
}

QString RecordKeeper::identifier(int number) const {
    const QString prefix = description_.prefix;
    return prefix + QString::number(number).rightJustified(identifierWidth - prefix.size(), '0');
}

std::optional<table::Assignments> RecordKeeper::startRecord() {
    oldCodes_.clear();
    table::Assignments values;
    if (has(records_, "ZAVOD")) {
        values.push_back({"ZAVOD", records_.atEnd() ? text::Value("01") : records_.value("ZAVOD")});
    }
    if (has(records_, "SW_LOKAL")) {
        values.push_back({"SW_LOKAL", context_.settings.text("i_Lokal")});
    }
    if (*description_.prefix) {
        offered_ = library::NewId(context_, description_.table, description_.prefix);
        if (offered_ == 0) {
            return std::nullopt;
        }
        values.push_back({"CISLO", identifier(offered_)});
    }
    return values;
}

void RecordKeeper::startChange() {
    oldKey_ = keyOf(records_);
    oldCodes_ = codesOf(records_);
}

bool RecordKeeper::codesExist() const {
    for (const auto& [link, code] : codesOf(records_)) {
        // A record that has lost its target can still be changed in other ways.
        const bool entered = !oldCodes_.contains(link) || oldCodes_.at(link) != code;
        if (entered && targetOf(context_.globals, *link, records_).atEnd()) {
            context_.warn("Hodnota \"" + code + "\" údaje " + captionOf(link->key) + " není v číselníku ...");
            return false;
        }
    }
    return true;
}

QString RecordKeeper::captionOf(const QString& field) const {
    return writer_.m_GetFieldProp(records_.alias() + '.' + field, table::Container::Property::Caption);
}

bool RecordKeeper::save(bool isNew) {
    if (keyOf(records_).front().trimmed().isEmpty()) {
        context_.warn("Vyplňte údaj " + captionOf(keyFields(records_).front()) + " ...");
        return false;
    }
    if (!codesExist() || (isNew && *description_.prefix && !takeNumber())) {
        return false;
    }
    if (records_.violatedTag()) {
        context_.warn("Duplicita údajů ...");
        return false;
    }
    complete();
    table::Transaction transaction(records_.session());
    if (!isNew && keyOf(records_) != oldKey_) {
        carryKey();
    }
    if (!writer_.m_Uloz(records_, false)) {
        return false;
    }
    transaction.commit();
    return true;
}

bool RecordKeeper::takeNumber() {
    const QString prefix = description_.prefix;
    const int typed = records_.text("CISLO").mid(prefix.size()).toInt();
    // An identifier of the user's own making is no number of the series.
    if (typed <= 0 || records_.text("CISLO") != identifier(typed)) {
        return true;
    }
    const int issued = library::NewId(context_, description_.table, prefix, library::SavedNumber{offered_, typed});
    if (issued == 0) {
        return false;
    }
    records_.replace("CISLO", identifier(issued));
    // The number is this record's now. Should the save fail and be tried again, it counts as chosen by the user.
    offered_ = 0;
    return true;
}

void RecordKeeper::complete() {
    if (has(records_, "AKTUAL")) {
        records_.replace({{"AKTUAL", context_.globals.dAktDen}, {"AKTUAL_NAM", context_.globals.cName}});
    }
    for (const Link& link : links()) {
        if (link.table == records_.alias() && !link.nameCopy.isEmpty()) {
            records_.replace(link.nameCopy, targetOf(context_.globals, link, records_).value("NAZEV"));
        }
    }
}

std::vector<RecordKeeper::Referrers> RecordKeeper::referrers(const QStringList& key,
                                                             const std::function<bool(const Link&)>& wanted) const {
    const QString joined = key.join("");
    std::vector<Referrers> found;
    for (const Link& link : links()) {
        if (link.target != records_.alias() || !wanted(link) || joined.trimmed().isEmpty()) {
            continue;
        }
        table::Cursor& table = sideCursor(context_.globals, records_.session(), link.table);
        const QString plant = has(records_, "ZAVOD") && has(table, "ZAVOD") ? records_.value("ZAVOD").text() : "";
        if (auto rows = table.rowsWithKey(link.tag(), QString(joined + plant)); !rows.empty()) {
            found.push_back({&link, &table, std::move(rows)});
        }
    }
    return found;
}

void RecordKeeper::carryKey() {
    const QStringList key = keyOf(records_);
    for (const auto& [link, table, rows] : referrers(oldKey_, [](const Link&) { return true; })) {
        table::Assignments values;
        for (int part = 0; const QString& field : link->key.split('+')) {
            values.push_back({field, key[part++]});
        }
        for (const table::RowId row : rows) {
            table->goTo(row);
            table->replace(values);
        }
    }
}

QStringList RecordKeeper::tablesInTheWay() const {
    QStringList tables;
    const auto refusing = [](const Link& link) { return link.onDelete == OnDelete::Refuse; };
    for (const auto& referring : referrers(keyOf(records_), refusing)) {
        tables << referring.link->table;
    }
    return tables;
}

void RecordKeeper::releaseDependants() {
    const auto dependent = [](const Link& link) { return link.onDelete != OnDelete::Refuse; };
    for (const auto& [link, table, rows] : referrers(keyOf(records_), dependent)) {
        for (const table::RowId row : rows) {
            table->goTo(row);
            link->onDelete == OnDelete::Remove ? table->remove() : table->replace(link->key, "");
        }
    }
}

} // namespace app
