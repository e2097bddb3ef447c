#pragma once

#include "app/sample/data/dice.h"
#include "app/sample/data/table_filler.h"
#include "app/sample/data/vocabulary.h"

#include <QDate>

namespace sample {

/// A register whose rows are numbered, and the tables that go with it.
struct Series {
    const char* table;
    const char* prefix;
    const char* repairs = nullptr;
    const char* documentLinks = nullptr;
    const char* archive = nullptr;
};

inline constexpr Series computerSeries{"HARDWARE", "HW", "OPR_HW", "DOK_HW", "LIK_HARD"};
inline constexpr Series softwareSeries{"SOFTWARE", "SW", "OPR_SW", "DOK_SW", "LIK_SOFT"};
inline constexpr Series accessorySeries{"PRISLUSE", "PR", "OPR_PR", "DOK_PR", "LIK_PRIS"};
inline constexpr Series networkAccessorySeries{"PRIS_LAN", "PL", "OPR_PL", "DOK_PRL", "LIK_PLAN"};
inline constexpr Series looseAccessorySeries{"PRIS_VOL", "PV", "OPR_PV", "DOK_PRV", "LIK_PVOL"};
inline constexpr Series networkSeries{"SITE", "SI", "OPR_LN", "DOK_LN", "LIK_SITE"};
inline constexpr Series documentSeries{"DOKUMENT", "DO"};
inline constexpr Series requestSeries{"POZADAV", "PO"};

/// Who is responsible for something, and where it is. Blank for nobody.
struct Person {
    int id = 0;
    QString name;
    Coded unit{"", ""};
    QString room;
};

struct LicenceCount {
    int bought = 0;
    int installed = 0;
};

/// What the plants share while the sample is made.
struct Organisation {
    RegisterFiller tables;
    QDate today;
    Dice dice;
    std::array<LicenceCount, titles.size()> licences{}; ///< Of each title.
    std::map<QString, int> highestNumbers;              ///< Of each series, in any plant.
};

/// One plant while its rows are made. A register of DELMARO is a single plant.
class Plant {
public:
    /// Plants count from 1.
    Plant(Organisation& owner, int ordinal, int size)
        : organisation(owner), dice(owner.dice), today(owner.today), computers(size), ordinal_(ordinal) {}

    /// The filler of a table, with the plant key set where the table has one.
    [[nodiscard]] TableFiller& row(const char* table);
    /// A table without the plant key cannot tell the plants' numbers apart, so only the first plant writes to it.
    [[nodiscard]] bool writesTo(const char* table) const;
    [[nodiscard]] int ordinal() const { return ordinal_; }

    /// The next number of a series, as in HW000123. Every plant counts from 1.
    [[nodiscard]] QString nextNumber(const Series& series);
    /// A working day, at most so many days ago.
    [[nodiscard]] QDate dayWithin(int days);
    /// A working day from `day` until today.
    [[nodiscard]] QDate daySince(QDate day);

    Organisation& organisation;
    Dice& dice;
    const QDate today;
    const int computers;
    std::vector<Person> people;
    std::vector<Person> technicians;
    QStringList networks; ///< Their numbers.

private:
    int ordinal_;
    std::map<std::string_view, int> lastNumbers_;
};

} // namespace sample
