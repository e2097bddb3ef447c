// Each printed line is a paragraph with a tab stop for each text, which looks like the page and can still be edited.

#include "platform/report/export/document_writer.h"
#include "platform/text/code_page.h"

#include <QStringList>

#include <span>

namespace report {
namespace {

using Line = std::span<const Item* const>;

int twips(double length) {
    return qRound(length / unitsPerPoint * 20);
}

/// A control word with its number.
std::string word(std::string_view name, qsizetype number) {
    return '\\' + std::string(name) + std::to_string(number);
}

std::string escaped(const QString& text) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string rtf;
    for (const char letter : text::encode(text)) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte >= 0x80 || letter == '\\' || letter == '{' || letter == '}') {
            rtf += {'\\', '\'', digits[byte / 16], digits[byte % 16]};
        } else {
            rtf += letter;
        }
    }
    return rtf;
}

class RtfWriter : public DocumentWriter {
public:
    explicit RtfWriter(const Document& document) : file_(document.file) {
        for (const Object& object : document.layout.objects) {
            if (object.hasText() && !faces_.contains(object.font.face)) {
                faces_ << object.font.face;
            }
        }
        std::string rtf = R"({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl)";
        for (qsizetype i = 0; i < faces_.size(); ++i) {
            rtf += '{' + word("f", i) + "\\fnil\\fcharset238 " + escaped(QString(faces_[i]).remove(u';')) + ";}";
        }
        // The margins at the right and below are narrower than ours, so that rounding never breaks a line or a page.
        const QSizeF paper = paperSize(document.layout.orientation());
        textRight_ = paper.width() - pageMargin / 2;
        rtf += "}\n" + word("paperw", twips(paper.width())) + word("paperh", twips(paper.height())) +
               word("margl", twips(pageMargin)) + word("margt", twips(pageMargin)) +
               word("margr", twips(pageMargin / 2)) + word("margb", twips(pageMargin / 2));
        file_.append(rtf + (paper.width() > paper.height() ? "\\landscape\n" : "\n"));
    }

    void beginPage(int /*number*/, Orientation /*orientation*/) override {
        bottom_ = twips(pageMargin);
        breakPage_ = std::exchange(hasPage_, true);
    }

    void add(PlacedBand band) override { writeBand(band); }

    void endPage() override {}

    void close() override { file_.append("}\n"); }

private:
    void writeBand(const PlacedBand& band) {
        std::vector<const Item*> items;
        std::ranges::transform(band.items, std::back_inserter(items), [](const Item& item) { return &item; });
        std::ranges::stable_sort(items, {}, &Item::top);
        for (auto first = items.begin(); first != items.end();) {
            const auto last = std::find_if(first + 1, items.end(), [&](const Item* item) {
                return item->top >= (*first)->top + std::min(item->height, (*first)->height) / 2;
            });
            const double top = (*first)->top;
            std::ranges::sort(first, last, {}, &Item::left);
            writeParagraph({first, last}, top);
            first = last;
        }
    }

    void writeParagraph(Line line, double top) {
        const int height = std::max(20, twips(std::ranges::max(line, {}, &Item::height)->height));
        const int above = std::max(0, twips(top) - bottom_);
        bottom_ += above + height;
        std::string rtf = std::exchange(breakPage_, false) ? R"(\pard\plain\pagebb)" : R"(\pard\plain)";
        rtf += word("sb", above) + word("sl", -height);
        file_.append(rtf + (line.front()->type == ObjectType::Line ? ruleOf(*line.front()) : textsOf(line)) +
                     "\\par\n");
    }

    /// The border of an empty paragraph that is as wide as the rule.
    [[nodiscard]] std::string ruleOf(const Item& rule) const {
        return word("li", twips(rule.left - pageMargin)) + word("ri", twips(textRight_ - rule.right())) +
               R"(\brdrt\brdrs\brdrw10\fs2)";
    }

    [[nodiscard]] std::string textsOf(Line line) const {
        std::string stops;
        std::string texts;
        for (const Item* item : line) {
            if (const int stop = twips((item->alignedRight ? item->right() : item->left) - pageMargin); stop > 0) {
                stops += (item->alignedRight ? "\\tqr" : "") + word("tx", stop);
                texts += "\\tab";
            }
            texts += '{' + formatOf(item->font) + ' ' + escaped(item->text) + '}';
        }
        return stops + texts;
    }

    /// Sizes are in half points, and rounded down: a text that grew would run past the next tab stop.
    [[nodiscard]] std::string formatOf(const Font& font) const {
        return word("f", faces_.indexOf(font.face)) + word("fs", std::max(2, static_cast<int>(font.size * 2 + 0.01))) +
               ((font.style & Font::Bold) != 0 ? "\\b" : "") + ((font.style & Font::Italic) != 0 ? "\\i" : "") +
               ((font.style & Font::Underlined) != 0 ? "\\ul" : "");
    }

    files::Replacement& file_;
    QStringList faces_;
    double textRight_ = 0; ///< Where the right margin begins.
    int bottom_ = 0;       ///< Of the last paragraph, in twips.
    bool hasPage_ = false;
    bool breakPage_ = false;
};

} // namespace

std::unique_ptr<DocumentWriter> rtfWriter(const Document& document) {
    return std::make_unique<RtfWriter>(document);
}

} // namespace report
