#pragma once

#include "platform/report/page.h"

#include <QHash>

namespace report {

/// What drawing an item needs of it, and no more.
struct DrawnItem {
    ObjectType type = ObjectType::Label;
    const Font& font;
    double left = 0;
    double baseline = 0; ///< `top` and `ascent` together, as the painter adds them.
    double width = 0;    ///< Drawn only for a rule.
    const QString& text;
};

/// A finished page kept for drawing again, as the preview keeps the pages that it has shown. A list scaled down to fit
/// the paper puts millions of items on one page, and a whole `Item` costs some two hundred bytes: held that way, one
/// such page took a gigabyte. Here an item takes sixteen bytes and its text in UTF-8, and the places, widths and fonts
/// that items share, row after row and column after column, are each held once. What it keeps draws bit for bit as
/// the page that it was made of, since the painter gets the very same numbers.
class CompactPage {
public:
    CompactPage() = default;
    CompactPage(int number, Orientation orientation) : number_(number), orientation_(orientation) {}

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] Orientation orientation() const { return orientation_; }
    [[nodiscard]] std::size_t itemCount() const { return itemCount_; }

    void add(const PlacedBand& band);
    /// Lets go of what only `add` needs.
    void finish();

    /// Calls `take(kind, item)` for each item in the order in which they print.
    template <typename Take>
    void forEachItem(Take&& take) const;

private:
    /// Each value once, by its index. Doubles are told apart by their bits, so that none is changed on the way.
    template <typename Value, typename Key>
    class Shared {
    public:
        quint32 indexOf(const Value& value, const Key& key) {
            if (const auto found = indexes_.constFind(key); found != indexes_.cend()) {
                return *found;
            }
            const auto index = static_cast<quint32>(values_.size());
            indexes_.insert(key, index);
            values_.push_back(value);
            return index;
        }
        [[nodiscard]] const Value& operator[](quint32 index) const { return values_[index]; }
        void finish() {
            indexes_ = {};
            values_.shrink_to_fit();
        }

    private:
        std::vector<Value> values_;
        QHash<Key, quint32> indexes_;
    };
    using SharedNumbers = Shared<double, quint64>;

    struct CompactItem {
        quint32 left;
        quint32 baseline;
        quint32 font;
        /// The length of the text in bytes, or for a rule the index of its width. The top bit marks a rule.
        quint32 lengthOrWidth;
    };
    static constexpr quint32 ruleMark = 0x8000'0000;

    struct Band {
        BandKind kind = BandKind::Detail;
        std::vector<CompactItem> items;
        std::string texts; ///< One after another, in UTF-8.
    };

    [[nodiscard]] quint32 numberIndex(SharedNumbers& numbers, double value);

    int number_ = 0;
    Orientation orientation_ = Orientation::Portrait;
    std::vector<Band> bands_;
    std::size_t itemCount_ = 0;
    SharedNumbers lefts_;
    SharedNumbers baselines_;
    SharedNumbers widths_;
    Shared<Font, QString> fonts_;
};

template <typename Take>
void CompactPage::forEachItem(Take&& take) const {
    const QString noText;
    for (const Band& band : bands_) {
        std::size_t start = 0;
        for (const CompactItem& item : band.items) {
            const Font& font = fonts_[item.font];
            const double left = lefts_[item.left];
            const double baseline = baselines_[item.baseline];
            if ((item.lengthOrWidth & ruleMark) != 0) {
                take(band.kind, DrawnItem{ObjectType::Line, font, left, baseline,
                                          widths_[item.lengthOrWidth & ~ruleMark], noText});
            } else {
                const QString text = QString::fromUtf8(band.texts.data() + start, item.lengthOrWidth);
                start += item.lengthOrWidth;
                take(band.kind, DrawnItem{ObjectType::Label, font, left, baseline, 0, text});
            }
        }
    }
}

} // namespace report
