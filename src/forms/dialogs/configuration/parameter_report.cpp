/*
 * Builds a report of the bulk entry settings and sends it to the device picked in a chooser. Sheet
 * stacks labels and fields from top to bottom and puts each value into a session variable, which
 * its field names as an expression. The session is therefore kept until the output is done, and a
 * cursor with a single record drives the one Detail band.
 */
#include "forms/dialogs/configuration/parameter_report.h"

#include "forms/dialogs/configuration/parameters.h"
#include "library/output/tiskzar.h"

namespace forms {
namespace {

using report::Object;

constexpr auto title = "Hromadné zadávání hodnot Oprav";
constexpr double lineStep = 1.3 * report::lineHeight;
constexpr double valuesLeft = 1.6 * report::unitsPerInch;

/// Lays the parameters out line by line. Their texts are read from variables of the session.
class Sheet {
public:
    explicit Sheet(expr::Environment& variables) : variables_(variables) {}

    void addHeading(const QString& text, double size) {
        top_ += objects_.empty() ? 0 : lineStep;
        Object& heading = objects_.emplace_back(Object::label(text, 0, top_, width_));
        heading.font = {.size = size, .style = report::Font::Bold};
        heading.height = 1.5 * report::lineHeight;
        // Read through heading before the push_back() below, which may move the vector's objects
        // and leave the reference dangling.
        top_ += heading.height;
        objects_.push_back(Object::line(0, top_, width_));
        // Counted in line heights, the first heading has its rule at 1.5 and the next line at
        // about 1.93, which is 1.5 + 1.3 / 3.
        top_ += lineStep / 3;
    }

    void addLine(const QString& label, const QString& variable, const QString& text) {
        // Each line needs a variable of its own: a second line with the same name would change
        // what the first one prints.
        variables_.set(variable, text);
        objects_.push_back(Object::label(label, 0, top_, valuesLeft));
        objects_.push_back(Object::field("m." + variable, valuesLeft, top_, width_ - valuesLeft));
        top_ += lineStep;
    }

    [[nodiscard]] report::Layout layout() const {
        // The band is as high as all the lines so far, so layout() has to come after the last one
        // is added.
        auto layout = report::Layout::withBands({Object::band(report::BandKind::Detail, top_)});
        for (const Object& object : objects_) {
            layout.add(report::BandKind::Detail, object);
        }
        return layout;
    }

private:
    expr::Environment& variables_;
    std::vector<Object> objects_;
    double width_ = report::printableWidth(report::Orientation::Portrait);
    double top_ = 0;
};

report::Layout layoutOf(const host::Context& context, expr::Environment& variables) {
    Sheet sheet(variables);
    sheet.addHeading(title, 13);
    for (const BulkEntry& entry : bulkEntries(context.globals.variant)) {
        sheet.addHeading(entry.title, 10);
        sheet.addLine(entry.flag.caption, entry.flag.variable,
                      context.settings.flag(entry.flag.variable) ? "Ano" : "Ne");
        for (const RememberedValue& value : entry.values) {
            if (value.isShownIn(context.globals.variant)) {
                // simplified() turns line breaks and runs of spaces into single spaces, so a memo
                // becomes one line of text.
                sheet.addLine(value.label, value.variable, value.shown(context.settings).simplified());
            }
        }
    }
    return sheet.layout();
}

} // namespace

void printParameters(library::Desktop& desktop) {
    library::tiskzar chooser(desktop, "KonfVyb");
    chooser.allowClosing();
    chooser.showModal();
    if (!chooser.Zarizeni) {
        return;
    }
    table::DataSession session;
    table::Cursor& pomoc = session.createCursor("pomoc", {{"CISLO", table::FieldType::Character, 8}});
    pomoc.append({{"CISLO", "1"}}); // The one record that drives the layout.
    const library::Printout printout{title, layoutOf(desktop.context, session.environment), {pomoc}};
    if (!library::showOrPrint(desktop.window, *chooser.Zarizeni, printout)) {
        chooser.tiskex(printout);
    }
}

} // namespace forms
