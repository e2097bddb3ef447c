/*
 * Holds the constant lists from which the rows of the sample are drawn. Some entries depend on
 * each other by position or by spelling: a title points to its maker by index, its own place is
 * also the index of its purchase and licence count, and the names of the systems must agree with
 * the titles. Reordering or renaming entries therefore has effects beyond the list itself.
 */
#pragma once

// What the catalogues list and the registers refer to. Every company and product here is made up.

#include <array>

namespace sample {

// The strings are literals, so a company can be copied freely and owns nothing. `domain` is a bare
// word without an ending.
struct Company {
    const char* name;
    const char* street;
    const char* postcode;
    const char* town;
    const char* domain;
};

// Names carry their diacritics while the domains are plain ASCII, as with "Řadič servis a.s." and
// "radic".
inline constexpr Company suppliers[] = {
    {"Bitovna Haná s.r.o.", "Sladovní 14", "779 00", "Olomouc", "bitovna"},
    {"Cívka a syn v.o.s.", "Mlýnská 3", "586 01", "Jihlava", "civka"},
    {"Čipárna Vysočina a.s.", "Tovární 118", "674 01", "Třebíč", "ciparna"},
    {"Datokruh Morava s.r.o.", "Cejl 76", "602 00", "Brno", "datokruh"},
    {"Hardmlýn spol. s r.o.", "Nádražní 52", "301 00", "Plzeň", "hardmlyn"},
    {"Chytrý drát s.r.o.", "U Vodárny 9", "130 00", "Praha 3", "chytrydrat"},
    {"Řadič servis a.s.", "Hlubinská 20", "702 00", "Ostrava", "radic"},
    {"Šroubek & Tonerová s.r.o.", "Krajinská 7", "370 01", "České Budějovice", "sroubek"},
};

// `Title::maker` counts from 0 here, so the 2 of "Štít Antivirus" means "Štítsoft s.r.o.". A new
// maker belongs at the end, or the titles would change hands.
inline constexpr Company makers[] = {
    {"Kvantil Software a.s.", "Vinohradská 210", "100 00", "Praha 10", "kvantil"},
    {"Programovna Lípa s.r.o.", "Lipová 5", "602 00", "Brno", "lipa"},
    {"Štítsoft s.r.o.", "Na Valech 31", "500 03", "Hradec Králové", "stitsoft"},
    {"Spolek Volný kód", "Studentská 2", "460 01", "Liberec", "volnykod"},
};

// Each of these three names must equal the name and version of a title joined by one space, since
// `SoftwareBatch::installOn` compares them that way. If "Stanix 11" changed only here, computers
// with that system would get no row for it.
inline constexpr auto desktopSystem = "Stanix 11";
inline constexpr auto olderSystem = "Stanix 10";
inline constexpr auto serverSystem = "Stanix Server 22";

// Two of the numbers also choose a path. A price of 0 leaves out the licence and the LICENCE row.
// A percentage of 0 marks an operating system, so an ordinary title needs at least 1, or it would
// be installed only where its name matches the system.
struct Title {
    const char* name;
    const char* version;
    const char* area;
    const char* subArea;
    int maker;   ///< Its place in `makers`.
    int price;   ///< Of one licence; 0 for a title that needs none.
    int percent; ///< Of the computers that have it. An operating system has 0: it comes with the computer.
    // The scan lists this file in a folder named after the title.
    const char* mainFile;
};

// The size is written out: a fifteenth title does not compile until it is raised, while a size
// above the number of entries would leave titles with null names at the end.
// `Organisation::licences` takes its length from here and follows by itself.
inline constexpr std::array<Title, 14> titles{{
    {"Stanix", "10", "Systém", "Operační systémy", 0, 2900, 0, "stanix.exe"},
    {"Stanix", "11", "Systém", "Operační systémy", 0, 3400, 0, "stanix.exe"},
    {"Stanix Server", "22", "Systém", "Operační systémy", 0, 21500, 0, "stanixsrv.exe"},
    {"Kancelář Lípa", "2021", "Kancelář", "Kancelářské balíky", 1, 5200, 25, "lipa.exe"},
    {"Kancelář Lípa", "2024", "Kancelář", "Kancelářské balíky", 1, 6150, 45, "lipa.exe"},
    {"Holubník", "7.2", "Kancelář", "Pošta", 3, 0, 30, "holubnik.exe"},
    {"Čtečka dokumentů", "12", "Kancelář", "Prohlížeče", 3, 0, 30, "ctecka.exe"},
    {"Štít Antivirus", "16", "Bezpečnost", "Antiviry", 2, 790, 70, "stit.exe"},
    {"Chráněná záloha", "5.1", "Bezpečnost", "Zálohování", 2, 1890, 10, "zaloha.exe"},
    {"Účtárna Kvantil", "9.4", "Ekonomika", "Účetnictví", 0, 12400, 10, "uctarna.exe"},
    {"Mzdovník", "2026", "Ekonomika", "Mzdy", 1, 8900, 6, "mzdovnik.exe"},
    {"Rýsovna 3D", "8", "Grafika", "Konstrukce", 0, 38700, 6, "rysovna.exe"},
    {"Štětec", "3.0", "Grafika", "Úprava obrázků", 3, 0, 10, "stetec.exe"},
    {"Řadič archivů", "4.6", "Systém", "Nástroje", 3, 0, 15, "archivy.exe"},
}};

// The size is deduced, so a brand can be added without changing a count.
inline constexpr std::array brands{"Avrelo", "Brenix", "Čejkon", "Chronel", "Kvarton", "Šumarix"};

// The number of rows is the weight of a kind. Of the ten below five are "Stolní", three "Notebook"
// and one is a server, so about one computer in ten would be a server if rows are drawn evenly.
struct ComputerKind {
    const char* build;
    const char* use;
    const char* namePrefix;
    int price;
    // Stands last with a default, so that only the server has to state it.
    bool isServer = false;
};

/// The common kinds stand here twice or more, so that any row is as likely as the next.
inline constexpr ComputerKind computerKinds[] = {
    {"Server", "Serverovna", "SRV", 118000, true},
    {"Stolní", "Kancelář", "PC", 16500},
    {"Notebook", "Kancelář", "NB", 23900},
    {"Stolní", "Kancelář", "PC", 18900},
    {"Notebook", "Služební cesty", "NB", 32500},
    {"Stolní", "Výroba", "PC", 14200},
    {"Stolní", "Učebna", "PC", 13400},
    {"Pracovní stanice", "Konstrukce", "WS", 54000},
    {"Notebook", "Kancelář", "NB", 21400},
    {"Stolní", "Kancelář", "PC", 17300},
};

// Starts at 1, which makes `Network` 2 and `None` 3. `None` is thus a real value, and a
// zero-initialised attachment equals none of the three.
enum class Attachment { Computer = 1, Network, None };

struct AccessoryType {
    const char* number;
    const char* name;
    Attachment attachment;
    int price;
    // Both places need a name: a single one would leave a null pointer in the second.
    std::array<const char*, 2> models;
    const char* area;
};

// Four types belong to a computer, two to a network and two stand alone.
inline constexpr AccessoryType accessoryTypes[] = {
    {"MON", "Monitor", Attachment::Computer, 4800, {"Monitor Avrelo 24", "Monitor Chronel 27"}, "Zobrazení"},
    {"TISK", "Tiskárna", Attachment::Computer, 6900, {"Tiskárna Brenix L210", "Tiskárna Brenix C480"}, "Tisk"},
    {"DOK", "Dokovací stanice", Attachment::Computer, 3200, {"Dok Kvarton D3", "Dok Avrelo Mini"}, "Připojení"},
    {"UPS", "Záložní zdroj", Attachment::Computer, 2700, {"Zdroj Šumarix 650", "Zdroj Šumarix 1500"}, "Napájení"},
    {"PREP", "Přepínač", Attachment::Network, 14500, {"Přepínač Čejkon 24G", "Přepínač Čejkon 48G"}, "Aktivní prvky"},
    {"WIFI", "Přístupový bod", Attachment::Network, 3900, {"Bod Čejkon A6", "Bod Kvarton Strop"}, "Aktivní prvky"},
    {"PROJ", "Projektor", Attachment::None, 17800, {"Projektor Chronel P4", "Projektor Chronel P7"}, "Zobrazení"},
    {"EXT", "Externí disk", Attachment::None, 2300, {"Disk Kvarton 2 TB", "Disk Kvarton 4 TB"}, "Úložiště"},
};

// A code with its readable name. It is small and owns nothing, so `Person` holds its unit by
// value.
struct Coded {
    const char* code;
    const char* name;
};

// The codes are text and not numbers, as in the other coded lists.
inline constexpr Coded units[] = {
    {"100", "Ředitelství"},        {"210", "Účtárna"},    {"220", "Personální oddělení"}, {"310", "Obchod"},
    {"320", "Nákup a zásobování"}, {"410", "Konstrukce"}, {"420", "Chemická laboratoř"},  {"430", "Výroba"},
    {"500", "Informatika"},
};

/// The free code list, which this organisation uses for sources of funding.
inline constexpr Coded fundings[] = {
    {"INV", "Investiční rozpočet"}, {"PROVOZ", "Provozní rozpočet"}, {"DOTACE", "Dotace na digitalizaci"}};

inline constexpr Coded revision{"REV", "Elektrická revize"};
inline constexpr Coded cleaning{"PRO", "Profylaxe"};
inline constexpr Coded repair{"OPR", "Oprava"};

// Deduced sizes again, here and in the lists below, so entries can be added freely.
inline constexpr std::array applications{"Docházka", "Ekonomický systém", "Sklad", "Spisová služba"};
inline constexpr std::array documentKinds{"Příručka", "Záruční list", "Předávací protokol", "Servisní smlouva"};

/// The users whose names stand in the rows as those who last changed them.
inline constexpr std::array keepers{"SPRAVCE", "NOVOTNA", "CHALUPA"};

} // namespace sample
