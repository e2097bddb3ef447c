#pragma once

#include <QString>

#include <iterator>
#include <random>

namespace sample {

/// The sample's source of chance. It does without the standard distributions, whose results differ between libraries.
class Dice {
public:
    /// Both ends are included.
    int between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    /// The pattern with a digit for each "#", a hexadecimal one for each "%" and a capital for each "@".
    QString code(QString pattern) {
        for (auto& place : pattern) {
            if (place == u'#' || place == u'%') {
                place = QLatin1Char("0123456789ABCDEF"[between(0, place == u'#' ? 9 : 15)]);
            } else if (place == u'@') {
                place = QChar(between('A', 'Z'));
            }
        }
        return pattern;
    }

private:
    std::mt19937 engine_{804};
};

} // namespace sample
