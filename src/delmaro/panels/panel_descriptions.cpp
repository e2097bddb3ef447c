#include "delmaro/panels/panel_descriptions.h"

namespace product {
namespace {

constexpr BoxCheck unique{.unique = true};
constexpr BoxCheck anyName{"Název nesmí být prázdný"};

constexpr BoxCheck key(const char* ifEmpty) {
    return {ifEmpty, true};
}

constexpr BoxCheck code(const char* ifEmpty) {
    return {ifEmpty, true, true};
}

constexpr auto postcode = "999 99";
constexpr auto companyNumber = "99999999";
constexpr auto taxNumber = "999-9999999999";

constexpr PanelBox area[] = {
    {"Oblast", "TxtNazev", "NAZEV", 30, "Název oblasti software", {"Zadejte název oblasti ..."}},
    {"Podoblast", "TxtPodoblast", "PODOBLAST", 30, "Název podoblasti software", unique},
};

constexpr PanelBox hardwareSystem[] = {
    {"Název operačního systému hardware", "Txt1", "NAZEV", 40, "", key("Název nesmí být prázdný ...")},
};
constexpr PanelBox softwareSystem[] = {
    {"Název operačního systému software", "Txt1", "NAZEV", 40, "", key("Název nesmí být prázdný ...")},
};

constexpr PanelBox freeCode[] = {
    {"Číslo ", "txtCislo", "CISLO", 30, "Číslo  (nesmí být duplicitní)", code("Zadejte číslo ...")},
    {"Název", "txtNazev", "NAZEV", 60, "Název (může být duplicitní)", anyName},
};

constexpr PanelBox location[] = {
    {"Číslo umístění", "txtCislo", "CISLO", 8, "Číslo umístění (nesmí být duplicitní)",
     code("Zadejte číslo umístění ...")},
    {"Název umístění", "txtNazev", "NAZEV", 30, "Název umístění (může být duplicitní)", anyName},
    {"Poznámka", "txtPoznamka", "POZNAMKA", 30, "Poznámka"},
};

constexpr PanelBox unit[] = {
    {"Číslo org. členění", "txtCislo", "CISLO", 8, "Číslo organizačního členění (nesmí být duplicitní)",
     code("Zadejte číslo org. členění ...")},
    {"Název org. členění", "txtNazev", "NAZEV", 30, "Název organizačního členění (může být duplicitní)", anyName},
    {"Poznámka", "txtPoznamka", "POZNAMKA", 30, "Poznámka"},
};

constexpr PanelBox nameOnly[] = {{"Název", "txtNazev", "NAZEV", 30, "Název", unique}};

constexpr PanelBox makerAddress[] = {
    {"Název výrobce", "txtNazev", "NAZEV", 40, "Název výrobce software", key("Zadejte název výrobce SW ...")},
    {"- ulice", "txtUlice", "ULICE", 25, "Adresa výrobce - ulice"},
    {"- psč, město", "txtPsc", "PSC", 6, "Adresa výrobce - psč", {}, postcode},
    {nullptr, "txtMesto", "MESTO", 25, "Adresa výrobce - město"},
    {"Adresa - stát", "txtStat", "STAT", 40, "Adresa výrobce - stát"},
    {"- IČO", "txtIco", "ICO", 8, "IČO výrobce", {}, companyNumber},
    {"DIČ", "txtDic", "DIC", 14, "DIČ výrobce", {}, taxNumber},
};
constexpr PanelBox makerContact[] = {
    {"Odpovědná osoba", "txtJmeno", "JMENO", 30, "Jméno odpovědné osoby"},
    {"Telefon", "txtTelefon", "TELEFON", 50, "Telefon výrobce"},
    {"Fax", "txtFax", "FAX", 50, "Fax výrobce"},
    {"E-Mail", "txtEmail", "EMAIL", 50, "E-Mail výrobce"},
    {"WWW", "txtWWW", "WWW", 50, "WWW stránka výrobce"},
    {"Poznámka", "txtPoznamka", "POZNAMKA", 80, "Poznámka"},
};

constexpr PanelBox companyAddress[] = {
    {"Název firmy", "txtNazev", "NAZEV", 30, "Název firmy", key("Zadejte název firmy ...")},
    {"Adresa - ulice", "txtUlice", "ULICE", 25, "Ulice"},
    {"              - psč, město", "txtPsc", "PSC", 6, "PSČ", {}, postcode},
    {nullptr, "txtMesto", "MESTO", 25, "Město"},
    {"IČO", "txtIco", "ICO", 8, "IČO firmy", {}, companyNumber},
    {"DIČ", "txtDic", "DIC", 14, "DIČ firmy", {}, taxNumber},
};
constexpr PanelBox companyContact[] = {
    {"Odpovědná osoba", "txtJmeno", "JMENO", 30, "Jméno kontaktní osoby"},
    {"Telefon", "txtTelefon1", "TELEFON1", 50, "Telefon kontaktní osoby"},
    {"E-Mail", "txtEmail1", "EMAIL1", 50, "E-Mail kontaktní osoby"},
    {"Odpovědná osoba", "txtJmeno2", "JMENO2", 30, "Jméno kontaktní osoby"},
    {"Telefon", "txtTelefon2", "TELEFON2", 50, "Telefon kontaktní osoby"},
    {"E-Mail", "txtEmail2", "EMAIL2", 50, "E-Mail kontaktní osoby"},
    {"Fax", "txtFax", "FAX", 50, "faxové číslo firmy"},
    {"WWW", "txtWWW", "WWW", 50, "Adresa WWW stránek firmy"},
};
constexpr PanelBox companyNote[] = {{"", "editPoznamka", "POZNAMKA", 0, "Poznámka"}};

constexpr PanelFrame maker[] = {{" Adresa :", makerAddress}, {" Kontakt :", makerContact}};
constexpr PanelFrame company[] = {
    {" Adresa ", companyAddress}, {" Kontakt ", companyContact}, {" Poznámka ", companyNote}};

template <const auto& boxes>
constexpr PanelFrame untitled[] = {{"", boxes}};

} // namespace

constexpr PanelDescription cisobla = untitled<area>;
constexpr PanelDescription cisvyr = maker;
constexpr PanelDescription cissyshw = untitled<hardwareSystem>;
constexpr PanelDescription cissyssw = untitled<softwareSystem>;
constexpr PanelDescription cisvolny = untitled<freeCode>;
constexpr PanelDescription cisumis = untitled<location>;
constexpr PanelDescription cisorga = untitled<unit>;
constexpr PanelDescription cisdoku = untitled<nameOnly>;
constexpr PanelDescription cishw = untitled<nameOnly>;
constexpr PanelDescription cisfirmy = company;

} // namespace product
