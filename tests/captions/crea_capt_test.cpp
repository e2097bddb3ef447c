#include "captions/crea_capt.h"

#include "platform/table/container.h"
#include "support/testing.h"

namespace {

using Property = table::Container::Property;

QStringList fieldsOf(const QString& table) {
    QStringList fields;
    for (const auto& texts : captions::of(table)) {
        fields << texts.field;
    }
    return fields;
}

TEST(Captions, CoverTheWholeRegister) {
    captions::Captions all;
    for (const auto& table : captions::tables()) {
        std::ranges::copy(captions::of(table), std::back_inserter(all));
    }
    const auto count = [&](auto condition) { return std::ranges::count_if(all, condition); };

    EXPECT_EQ(captions::tables().size(), 90);
    EXPECT_EQ(all.size(), 1862);
    EXPECT_EQ(count([](const auto& texts) { return texts.caption.isEmpty(); }), 398);
    EXPECT_EQ(count([](const auto& texts) { return texts.comment.isEmpty(); }), 61);
    EXPECT_EQ(count([](const auto& texts) { return !texts.caption.isEmpty() && texts.comment == texts.caption; }), 746);
}

TEST(Captions, AFamilyKeepsTheOrderOfItsBase) {
    EXPECT_EQ(fieldsOf("OPR_PL"), fieldsOf("OPR_HW"));
    EXPECT_EQ(fieldsOf("SW_PRIP").join(' '), "CISLO SOUBOR PRIPONA CESTA VELIKOST DATUM CAS VERZE_PROD POMOC");
}

TEST(Captions, AProcedureWritesItsOwnFieldsAndNoOthers) {
    auto container = table::Container::create("REGISTER.DBC");
    container.addTable("HARDWARE");
    container.addTable("LIK_HARD");
    container.setProperty("HARDWARE", "FAK_JED", Property::Caption, "Jednotka");
    container.setProperty("LIK_HARD", "DATHW", Property::Caption, "Starý");

    captions::run("CAPT_HARDWARE", container);
    captions::run("capt_lik_hard", container);

    const std::array<std::array<QString, 4>, 6> expected{{
        {"HARDWARE", "CISLO", "Ev.číslo", "Evidenční číslo"},
        {"HARDWARE", "POCLICEN", "Licence", "Licence sw  - ks"},
        {"HARDWARE", "FAK_JED", "Jednotka", ""},
        {"LIK_HARD", "DATHW", "", "Datum zprac. HW"},
        {"LIK_HARD", "PRV_SERV4", "Servis prov.", "Servis proveden"},
        {"LIK_HARD", "CISTYSTAV", "", ""},
    }};
    for (const auto& [table, field, caption, comment] : expected) {
        EXPECT_EQ(container.property(table, field, Property::Caption), caption);
        EXPECT_EQ(container.property(table, field, Property::Comment), comment);
    }
}

TEST(Captions, AnUnknownProcedureOrATableOutsideTheContainerIsAnError) {
    auto container = table::Container::create("REGISTER.DBC");
    const auto errorOfRunning = [&](const char* name) {
        return support::errorNumberOf([&] { captions::run(name, container); });
    };
    EXPECT_EQ(errorOfRunning("CAPT_NOTHING"), platform::UnknownName);
    EXPECT_EQ(errorOfRunning("HARDWARE"), platform::UnknownName);
    EXPECT_EQ(errorOfRunning("CAPT_SITE"), platform::NotInContainer);
}

} // namespace
