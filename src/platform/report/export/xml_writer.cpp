// For other programs to read: what each band of each page shows, with whole values and without their places.

#include "platform/report/export/document_writer.h"

namespace report {
namespace {

QString elementOf(BandKind kind) {
    switch (kind) {
    case BandKind::Title: return "title";
    case BandKind::PageHeader: return "pageHeader";
    case BandKind::GroupHeader: return "groupHeader";
    case BandKind::Detail: return "detail";
    case BandKind::GroupFooter: return "groupFooter";
    case BandKind::PageFooter: return "pageFooter";
    // Leaves the switch for the return below it, so that every path returns a value without a
    // default label.
    case BandKind::Summary: break;
    }
    return "summary";
}

// The leading blank lets the result follow an element's name directly. Line breaks and runs of
// blanks become single blanks, and the escaping covers quotes, so a value cannot end its own
// attribute: `A  "B"` under `name` gives ` name="A &quot;B&quot;"`.
QString attribute(const QString& name, const QString& value) {
    return ' ' + name + "=\"" + value.simplified().toHtmlEscaped() + '"';
}

QString xmlOf(const PlacedBand& band) {
    QString content;
    for (const Item& item : band.items) {
        // An item without a value leaves no element, and a band that has only such items comes out
        // as an empty string, without even its own tags.
        if (item.value.isEmpty()) {
            continue;
        }
        content += item.type == ObjectType::Field
                       ? "      <field" + attribute("name", item.name) + '>' + item.value.toHtmlEscaped() + "</field>\n"
                       : "      <label>" + item.value.toHtmlEscaped() + "</label>\n";
    }
    if (content.isEmpty()) {
        return {}; // The rest of a memo, whose whole value stands where it began.
    }
    const QString element = elementOf(band.kind);
    // A level of 2 gives ` level="2"`; at 0 or below the attribute is left out.
    const QString level = band.level > 0 ? attribute("level", QString::number(band.level)) : QString();
    return "    <" + element + level + ">\n" + content + "    </" + element + ">\n";
}

class XmlWriter : public DocumentWriter {
public:
    explicit XmlWriter(const Document& document) : file_(document.file) {
        append(file_,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report" + attribute("name", document.title) + ">\n");
    }

    void beginPage(int number, Orientation /*orientation*/) override {
        append(file_, "  <page" + attribute("number", QString::number(number)) + ">\n");
    }

    void add(PlacedBand band) override { append(file_, xmlOf(band)); }

    void endPage() override { file_.append("  </page>\n"); }

    // Ends the element that the constructor opened; without this call the file is not well-formed
    // XML.
    void close() override { file_.append("</report>\n"); }

private:
    files::Replacement& file_;
};

} // namespace

std::unique_ptr<DocumentWriter> xmlWriter(const Document& document) {
    return std::make_unique<XmlWriter>(document);
}

} // namespace report
