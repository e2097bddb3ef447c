#pragma once

#include "platform/report/layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <map>

namespace report {

/// The measures of one face in one style, per point of size. Each letter is measured once.
class Typeface {
public:
    explicit Typeface(const Font& font);

    [[nodiscard]] double ascent() const { return ascent_; }
    [[nodiscard]] double height() const { return height_; }
    [[nodiscard]] double widthOf(QStringView text) const;
    /// Breaks at line ends, at blanks, and inside a word that is too long for a line of its own.
    [[nodiscard]] QStringList wrap(const QString& text, double width) const;

private:
    [[nodiscard]] double widthOf(QChar letter) const;
    [[nodiscard]] qsizetype fittingLength(QStringView text, double width) const;

    QFontMetricsF metrics_;
    double ascent_;
    double height_;
    mutable std::array<double, 0x180> latin_{}; ///< Up to the end of Latin Extended-A; 0 until measured.
    mutable QHash<QChar, double> others_;
};

/// Shares typefaces between the objects of a layout.
class Typefaces {
public:
    [[nodiscard]] const Typeface& of(const Font& font) {
        return known_.try_emplace({font.face, font.style}, font).first->second;
    }

private:
    std::map<std::pair<QString, int>, Typeface> known_;
};

} // namespace report
