#pragma once

#include "platform/files/memory_file.h"

namespace host {

/// The host's configuration values (`i_*`, `dlm_*`), user rights (`plP*`) and module flags, by their names in any
/// letter case. A value that is missing, or of another type, reads as false, "" or 0.
class Settings {
public:
    [[nodiscard]] bool has(const QString& name) const { return values.contains(name.toUpper()); }
    [[nodiscard]] bool flag(const QString& name) const { return find(name, text::Type::Logical).logical(); }
    [[nodiscard]] QString text(const QString& name) const { return find(name, text::Type::Text).text(); }
    [[nodiscard]] int integer(const QString& name) const { return find(name, text::Type::Number).integer(); }
    [[nodiscard]] QDate date(const QString& name) const { return find(name, text::Type::Date).date(); }
    void set(const QString& name, const text::Value& value) { values[name.toUpper()] = value; }

    files::Variables values;

private:
    [[nodiscard]] text::Value find(const QString& name, text::Type type) const {
        const auto found = values.find(name.toUpper());
        return found != values.end() && found->second.type() == type ? found->second : text::Value::empty(type);
    }
};

} // namespace host
