#include "captions/procedure.h"

namespace captions {
namespace {

/// Documents.
constexpr Procedure CAPT_DOKUMENT{
    .table = "DOKUMENT",
    .lines{
        {"CISLO", "Ev.číslo", "Evidenční číslo"},
        {"NAZEV", "Název"},
        {"DODAVATEL", "Dodavatel"},
        {"FAKTURA", "Faktura"},
        {"INTER_FA", "Inter. fakt", "Interní faktura"},
        {"DODAK", "Dodací list"},
        {"DATUM", "Zakoupení"},
        {"CENA", "Cena"},
        {"ORG_CS", "Org. číslo", "Číslo org. členění"},
        {"MISTO_CS", "Umístění"},
        {"IDOSOBA", "", "ID osoby"},
        {"OSOBA", "Odpovědná osoba"},
        {"OBSAH", "Obsah"},
        {"AUTOR", "Autor"},
        {"JAZYK", "Jazyk"},
        {"EDICE", "Edice"},
        {"VYDANI", "Vydání"},
        {"DAT_ZAP", "Dat.zapůj.", "Dat. zapůjčení"},
        {"IDZAPUJCIL", "Identifikce zapůjčení"},
        {"OSOBA_ZAP", "Komu zapůjčeno"},
        {"INVENTURA", "Inventura"},
        {"VAZBA", "Vazba"},
        {"KUSY", "Kusy"},
        {"VOLNEKUSY", "Volné ks", "Volné kusy"},
        {"POZNAMKA", "Poznámka"},
        {"AKTUAL", "Aktual.", "Aktualizace"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"SC", "Spec. číslo", "Specifické číslo"},
        auxiliary("POMOC"),
        auxiliary("POMOC1"),
    },
};

/// The links from a document to a record of another register.
constexpr Procedure CAPT_DOK_SW{
    .table = "DOK_SW",
    .lines{
        {"CISLO", "Číslo", "Číslo DO"},
        {"NAZEV", "Název", "Název dokum."},
        {"VAZBA", "Vazba", "Číslo Hw/Př/.."},
        {"VAZBANAZEV", "Název vazby"},
        {"KUSY", "Kusy"},
        auxiliary("POMOC"),
    },
};

constexpr Procedure CAPT_DOK_HW{
    .table = "DOK_HW",
    .like = &CAPT_DOK_SW,
    .lines{
        {"CISLO", "Číslo PŘ"},
    },
};

constexpr Procedure CAPT_DOK_PR{.table = "DOK_PR", .like = &CAPT_DOK_SW};

constexpr Procedure CAPT_DOK_LN{.table = "DOK_LN", .like = &CAPT_DOK_SW};

constexpr Procedure CAPT_DOK_PRL{.table = "DOK_PRL", .like = &CAPT_DOK_SW};

constexpr Procedure CAPT_DOK_PRV{.table = "DOK_PRV", .like = &CAPT_DOK_SW};

/// The document files of a computer.
constexpr Procedure CAPT_DOKUSCAN{
    .table = "DOKUSCAN",
    .lines{
        {"CISLO", "Vazba HW"},
        {"DRUH", "Druh dokum.", "Druh dokumentu"},
        {"TYP", "Typ dokum.", "Typ dokumentu"},
        {"SOUBOR", "Soubor"},
        {"ADRESAR", "Adresář"},
        auxiliary("POMOC"),
        {"POZNAMKA", "Poznámka"},
    },
};

/// Requests.
constexpr Procedure CAPT_POZADAV{
    .table = "POZADAV",
    .lines{
        {"CISLO", "Ev. číslo", "Evidenční číslo"},
        {"VAZBA", "Vazba na HW"},
        {"IDWEB", "", "ID z webu"},
        {"KATEGORIE", "Kategorie"},
        {"STAV", "Stav", "Stav požadavku"},
        {"IDZADATEL", "", "Identifikce žadatele"},
        {"ZADATEL", "Žadatel"},
        {"IDRESITEL", "", "Identifikce řešitele"},
        {"RESITEL", "Řešitel"},
        {"TYP", "Typ"},
        {"SUBJECT", "Předmět"},
        {"DETAIL", "", "Detail"},
        {"RESENI", "", "Řešení"},
        {"ZPRAVA", "", "Zpráva pro žadatele"},
        {"ZAEVIDOVAL", "Zaevidoval"},
        {"ZAEVIDOVAN", ""},
        {"PREVZATO", "Převzato", "Datum převzání"},
        {"VYRESENO", "Vyřešeno", "Datum vyřešení"},
        {"REKLAMACE", "Reklamace", "Datum reklamace"},
        {"UZAVRENO", "Uzavřeno", "Datum uzavření"},
        {"ODSTRANENO", "Odstraněno", "Datum odtranění"},
        {"VYRESENI", "Vyřešení", "Předpok. datum vyřeš."},
        {"PREDANO", "Předáno", "Datum předání"},
        {"POSLZMEN", ""},
        {"WEB", "", "Pomocná, zda je z webu"},
        {"ORG_CS", "Org. číslo", "Číslo org. členění"},
        {"MISTO_CS", "Umístění"},
        {"AKTUAL", "Aktual.", "Datum aktualizace"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"DODAVATEL", "", "Dodavatel"},
        {"CENA_PRED", "", "Předpokládaná cena"},
        {"ZAPOCATO", "", "Započato"},
        {"UKONCENO", "", "Datum ukončení"},
        {"CENA", "", "Cena"},
        {"KS", ""},
        {"FAKTURA", "", "Faktura"},
        {"INTER_FA", "", "Interní faktura"},
        auxiliary("POMOC"),
        auxiliary("POMOC1"),
    },
};

/// Complaints about a request.
constexpr Procedure CAPT_POZAREKL{
    .table = "POZAREKL",
    .lines{
        {"CISLO", "Ev. číslo", "Evidenční číslo"},
        {"IDWEB", "", "ID z webu"},
        {"IDWEBPOZ", "", "ID požadavku z webu"},
        {"DUVOD", "", "Důvod reklamace"},
        {"VYJADRENI", "", "Vyjádření"},
        {"OPRAVNENA", "Oprávněná", "Oprávněná ANO/NE"},
        {"REKLAMOVAN", "Reklamováno"},
        {"VYRIZENO", "Vyřízeno"},
        auxiliary("POMOC"),
        auxiliary("POMOC1"),
    },
};

} // namespace

Procedures documentProcedures() {
    return {&CAPT_DOKUMENT, &CAPT_DOK_SW,  &CAPT_DOK_HW,   &CAPT_DOK_PR,  &CAPT_DOK_LN,
            &CAPT_DOK_PRL,  &CAPT_DOK_PRV, &CAPT_DOKUSCAN, &CAPT_POZADAV, &CAPT_POZAREKL};
}

} // namespace captions
