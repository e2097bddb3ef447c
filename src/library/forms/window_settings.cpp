/*
 * Finds one row by user and form, and reads and writes its fields through a cursor that stays on
 * it. The constructor only seeks; a caller that means to store something calls `ensureRow()`
 * first. Until then the cursor may stand at the end.
 */
#include "library/forms/window_settings.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"

namespace library {

namespace {

constexpr int userWidth = 15;
constexpr int formWidth = 20;
constexpr int pageFlags = 10;

QString tablePath(const host::Globals& globals) {
    return files::join(globals.Path, "FORMULAR.DBF");
}

} // namespace

bool WindowSettings::isAvailable(const host::Globals& globals) {
    return !globals.Path.isEmpty() && files::isFile(tablePath(globals));
}

// The key is two padded parts, 15 + 20 = 35 characters, so the form's name starts at the same
// place whatever the user's length. `session_` is declared before `row_` because it opens the
// cursor that `row_` refers to.
WindowSettings::WindowSettings(const host::Context& context, const QString& form)
    : user_(text::padRight(context.globals.cName, userWidth)), form_(text::padRight(form, formWidth)),
      session_(context.sessionSettings), row_(session_.open(tablePath(context.globals))) {
    row_.seekIn("NAME", user_ + form_, table::Match::Exact);
}

void WindowSettings::ensureRow() {
    if (!row_.atEnd()) {
        return;
    }
    table::Assignments values{{"UZIV", user_}, {"NAME", form_}, {"ORDER", 1}, {"VETA", true}, {"TRIDENI", true}};
    for (int page = 1; page <= pageFlags; ++page) {
        values.push_back({QString("KARTA_%1").arg(page), true});
    }
    row_.append(values);
}

std::optional<QRect> WindowSettings::placement() const {
    // A width or height below 1 makes the rectangle invalid, which here means that none is stored.
    const QRect stored(row_.integer("LEFT"), row_.integer("TOP"), row_.integer("WIDTH"), row_.integer("HEIGHT"));
    return stored.isValid() ? std::optional(stored) : std::nullopt;
}

std::optional<int> WindowSettings::order() const {
    return row_.logical("TRIDENI") ? std::optional(row_.integer("ORDER")) : std::nullopt;
}

void WindowSettings::setPlacement(const QRect& placement) {
    row_.replace({{"LEFT", placement.left()},
                  {"TOP", placement.top()},
                  {"WIDTH", placement.width()},
                  {"HEIGHT", placement.height()}});
}

void WindowSettings::setOrder(int order) {
    if (row_.logical("TRIDENI")) {
        row_.replace("ORDER", order);
    }
}

} // namespace library
