#include "captions/procedure.h"

namespace captions {
namespace {

/// Organisational units.
constexpr Procedure CAPT_CIS_ORGA{
    .table = "CIS_ORGA",
    .lines{
        {"CISLO", "Org. číslo", "Číslo org. členění"},
        {"NAZEV", "Název org. členění"},
        {"POZNAMKA", "Poznámka"},
        approvalMark,
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// Locations.
constexpr Procedure CAPT_CIS_UMIS{
    .table = "CIS_UMIS",
    .lines{
        {"CISLO", "Umístění", "Číslo umístění"},
        {"NAZEV", "Název umístění"},
        {"POZNAMKA", "Poznámka"},
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// Persons.
constexpr Procedure CAPT_CIS_OSOB{
    .table = "CIS_OSOB",
    .lines{
        {"OSOBA", "Jméno", "Jméno osoby"},
        {"OS_CISLO", "Osob. č.", "Osobní číslo"},
        {"IDCISLO", "", "Identifikace"},
        {"POHLAVI", "Pohlaví"},
        {"TITULPR", "Titul před", "Titul před jménem"},
        {"TITULZA", "Titul za", "Titul za jménem"},
        {"ORG_CS", "Org. číslo", "Číslo org. členění"},
        {"MISTO_CS", "Umístění"},
        {"FUNKCE", "Funkce"},
        {"USERJM", "Uživatel. jméno"},
        {"TYPOS", "Stupeň zař.", "Stupeň org. zař."},
        {"TELEFON", "Telefon", "Ćíslo telefonu"},
        {"MOBIL", "Mobil"},
        {"FAX", "Fax", "Číslo faxu"},
        {"EMAIL", "Email", "Emailová adresa"},
        {"POZNAMKA", "Poznámka"},
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// Applications.
constexpr Procedure CAPT_CIS_APLI{
    .table = "CIS_APLI",
    .lines{
        {"NAZEV", "Název", "Název aplikace"},
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// A person's account in an application.
constexpr Procedure CAPT_APLI_PRI{
    .table = "APLI_PRI",
    .lines{
        {"OSOBA", "Jméno", "Jméno osoby"},
        {"IDOSOBA", "", "Identifikce osoby"},
        {"UZIVATEL", "Uživatel"},
        {"HESLO", "Heslo"},
        {"APLIKACE", "Název", "Název aplikace"},
        {"DATUM", "Změny", "Datum změny"},
        {"PRISTUP", "Přístup"},
        {"POZNAMKA", "Poznámka"},
        auxiliary("POMOC"),
    },
};

/// Companies.
constexpr Procedure CAPT_FIRMY{
    .table = "FIRMY",
    .lines{
        {"NAZEV", "Název", "Název firmy"},
        {"ICO", "IČO"},
        {"DIC", "DIČ"},
        {"JMENO", "Jméno 1"},
        {"TELEFON1", "Telefon 1"},
        {"EMAIL1", "Email 1"},
        {"JMENO2", "Jméno 2"},
        {"TELEFON2", "Telefon 2"},
        {"EMAIL2", "Email 2"},
        {"FAX", "Fax"},
        {"ULICE", "Ulice"},
        {"MESTO", "Město"},
        {"PSC", "Psč"},
        {"WWW", "www stránky"},
        {"POZNAMKA", "Poznámka"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"AKTUAL", "Aktual.", "Datum aktualizace"},
    },
};

/// Types of service.
constexpr Procedure CAPT_CIS_SERV{
    .table = "CIS_SERV",
    .lines{
        {"TYP_SERVC", "Typ", "Typ servisu"},
        {"NAZEV", "Název", "Název servisu"},
        {"INT_SERV", "Interval", "Interval servisu"},
        {"DAT_ZAHAJ", "Dat. zahaj.", "Datum zahájení serv."},
        {"REVIZE", "Revize"},
        {"POZNAMKA", "Poznámka"},
        {"SKUPINA", "Skupina", "Revize - skupina"},
        {"TROCHR", "Tř.ochr", "Revize - tř.ochr."},
        {"NAPETI", "Napětí", "Revize - napětí"},
        {"VYKON", "Výkon", "Revize - výkon"},
        {"PROUD", "Proud", "Revize - proud"},
        approvalMark,
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// The free code list.
constexpr Procedure CAPT_CIS_VOLN{
    .table = "CIS_VOLN",
    .lines{
        {"CISLO", "Číslo", "Číslo volný"},
        {"NAZEV", "Název", "Název volný"},
        approvalMark,
        auxiliary("POMOC"),
        auxiliary("NOVY"),
    },
};

/// Kinds of documents.
constexpr Procedure CAPT_CIS_DOKU{
    .table = "CIS_DOKU",
    .lines{
        {"NAZEV", "Název"},
        auxiliary("POMOC"),
    },
};

} // namespace

Procedures codeListProcedures() {
    return {&CAPT_CIS_ORGA, &CAPT_CIS_UMIS, &CAPT_CIS_OSOB, &CAPT_CIS_APLI, &CAPT_APLI_PRI,
            &CAPT_FIRMY,    &CAPT_CIS_SERV, &CAPT_CIS_VOLN, &CAPT_CIS_DOKU};
}

} // namespace captions
