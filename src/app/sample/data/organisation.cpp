#include "app/sample/data/registers.h"

#include <algorithm>

namespace sample {
namespace {

using ByGender = std::array<const char*, 2>; ///< A man's form and a woman's.

constexpr ByGender surnames[] = {
    {"Novák", "Nováková"},     {"Černý", "Černá"},       {"Chalupa", "Chalupová"},     {"Dvořák", "Dvořáková"},
    {"Šťastný", "Šťastná"},    {"Horák", "Horáková"},    {"Řezáč", "Řezáčová"},        {"Svoboda", "Svobodová"},
    {"Žák", "Žáková"},         {"Cibulka", "Cibulková"}, {"Procházka", "Procházková"}, {"Kučera", "Kučerová"},
    {"Veselý", "Veselá"},      {"Němec", "Němcová"},     {"Pokorný", "Pokorná"},       {"Marek", "Marková"},
    {"Hájek", "Hájková"},      {"Jelínek", "Jelínková"}, {"Král", "Králová"},          {"Růžička", "Růžičková"},
    {"Beneš", "Benešová"},     {"Fiala", "Fialová"},     {"Sedláček", "Sedláčková"},   {"Doležal", "Doležalová"},
    {"Zeman", "Zemanová"},     {"Kolář", "Kolářová"},    {"Navrátil", "Navrátilová"},  {"Čermák", "Čermáková"},
    {"Urban", "Urbanová"},     {"Vaněk", "Vaňková"},     {"Blažek", "Blažková"},       {"Kříž", "Křížová"},
    {"Kovář", "Kovářová"},     {"Bartoš", "Bartošová"},  {"Vlček", "Vlčková"},         {"Šimek", "Šimková"},
    {"Charvát", "Charvátová"}, {"Holub", "Holubová"},    {"Tichý", "Tichá"},
};
constexpr ByGender firstNames[] = {
    {"Jan", "Jana"},      {"Petr", "Eva"},       {"Jiří", "Hana"},    {"Pavel", "Lenka"},   {"Tomáš", "Kateřina"},
    {"Martin", "Věra"},   {"Miroslav", "Lucie"}, {"Zdeněk", "Alena"}, {"Václav", "Petra"},  {"Michal", "Jitka"},
    {"Ondřej", "Tereza"}, {"Lukáš", "Zuzana"},   {"Karel", "Šárka"},  {"Vojtěch", "Ivana"}, {"Aleš", "Markéta"},
    {"Radek", "Eliška"},  {"Štěpán", "Dagmar"},
};
constexpr ByGender jobs[] = {
    {"referent", "referentka"}, {"specialista", "specialistka"}, {"technik", "technička"}, {"asistent", "asistentka"}};
constexpr std::array degrees{"Ing.", "Mgr.", "Bc."};
constexpr std::array roomKinds{"Kancelář", "Kancelář", "Kancelář", "Dílna", "Zasedací místnost", "Učebna"};

constexpr int mostPeople = 8000;
constexpr int unitCount = std::size(units);

/// No two indexes give the same name: namesakes are told apart by a number, as the register's keepers do it.
QString nameOf(int index) {
    constexpr int surnameCount = std::size(surnames);
    constexpr int firstNameCount = std::size(firstNames);
    // The three counts have no common divisor, so every combination comes once before any comes again.
    const auto gender = static_cast<std::size_t>(index % 2);
    const QString name =
        QString(surnames[index % surnameCount][gender]) + ' ' + firstNames[index % firstNameCount][gender];
    const int round = index / (2 * surnameCount * firstNameCount);
    return round == 0 ? name : name + ' ' + QString::number(round + 1);
}

/// "Černá Eva" gives "cerna.eva".
QString loginOf(const QString& name) {
    QString login;
    for (const auto letter : name.toLower().normalized(QString::NormalizationForm_D)) {
        if (!letter.isMark()) {
            login += letter == ' ' ? '.' : letter;
        }
    }
    return login;
}

QStringList addRooms(Plant& plant, int count) {
    QStringList numbers;
    for (int room = 0; room < count; ++room) {
        const QChar building('A' + room / 120);
        const int door = 100 * (1 + room % 4) + 1 + room % 120 / 4;
        numbers << building + QString::number(door);
        plant.row("CIS_UMIS")
            .set({{"CISLO", numbers.back()},
                  {"NAZEV", QString("%1 %2").arg(plant.dice.pick(roomKinds)).arg(door)},
                  {"POZNAMKA", QString("Budova %1, %2. podlaží").arg(building).arg(door / 100)}})
            .append();
    }
    return numbers;
}

void addAccounts(Plant& plant, const Person& person) {
    for (const auto* application : applications) {
        if (plant.writesTo("APLI_PRI") && plant.dice.chance(35)) {
            plant.row("APLI_PRI")
                .set({{"OSOBA", person.name},
                      {"IDOSOBA", person.id},
                      {"UZIVATEL", loginOf(person.name).left(20)},
                      {"APLIKACE", application},
                      {"DATUM", plant.dayWithin(900)},
                      {"PRISTUP", plant.dice.chance(60) ? "Zápis" : "Čtení"}})
                .append();
        }
    }
}

Person addPerson(Plant& plant, int index, const QStringList& rooms) {
    auto& dice = plant.dice;
    // The plants' lists overlap, so that some names stand in both.
    const int nameIndex = index + 4 * (plant.ordinal() - 1);
    const Person person{index + 1, nameOf(nameIndex), units[unitCount - 1 - index % unitCount], dice.pick(rooms)};
    const bool isHead = index < unitCount;
    const auto login = loginOf(person.name);
    auto& row = plant.row("CIS_OSOB");
    setKeeper(row, person);
    row.set({{"IDCISLO", person.id},
             {"OS_CISLO", QString::number(10000 * plant.ordinal() + person.id)},
             {"POHLAVI", 1 + nameIndex % 2},
             {"TITULPR", isHead || dice.chance(30) ? dice.pick(degrees) : ""},
             {"FUNKCE", isHead ? "vedoucí" : dice.pick(jobs)[static_cast<std::size_t>(nameIndex % 2)]},
             {"USERJM", login.left(20)},
             {"TELEFON", QString("linka %1").arg(200 + index)},
             {"EMAIL", login + "@podnik.example"}})
        .append();
    addAccounts(plant, person);
    return person;
}

} // namespace

void addOrganisation(Plant& plant) {
    for (const auto& unit : units) {
        plant.row("CIS_ORGA")
            .set({{"CISLO", unit.code},
                  {"NAZEV", unit.name},
                  {"POZNAMKA", QString("Středisko %1%2").arg(plant.ordinal()).arg(unit.code)},
                  {"SCHVALIL", true}})
            .append();
    }
    for (const auto& funding : fundings) {
        plant.row("CIS_VOLN").set({{"CISLO", funding.code}, {"NAZEV", funding.name}, {"SCHVALIL", true}}).append();
    }
    const int people = std::clamp(plant.computers * 7 / 10, unitCount, mostPeople);
    const auto rooms = addRooms(plant, std::max(4, people / 3));
    for (int index = 0; index < people; ++index) {
        plant.people.push_back(addPerson(plant, index, rooms));
        // The last unit is the one that looks after the computers.
        if (index % unitCount == 0 && plant.technicians.size() < 4) {
            plant.technicians.push_back(plant.people.back());
        }
    }
}

} // namespace sample
