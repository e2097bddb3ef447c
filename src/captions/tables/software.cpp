#include "captions/procedure.h"

namespace captions {
namespace {

/// Purchases of software with their licences.
constexpr Procedure CAPT_SOFTWARE{
    .table = "SOFTWARE",
    .lines{
        {"CISLO", "Ev.číslo", "Evidenční číslo"},
        {"NAZEV", "Název", "Název software"},
        {"VERZE", "Verze", "Verze software"},
        {"BALIK_NAZ", "SW balík", "Název SW balíku"},
        {"DODAVATEL", "Dodavatel"},
        {"FAKTURA", "Faktura"},
        {"INTER_FA", "Inter. fakt.", "Interní faktura"},
        {"SMLOUVA", "Smlouva"},
        {"DODAK", "Dodací list"},
        {"DOKLADY", "Doklady", "Umístění dokladů"},
        {"STAV", "Stav"},
        {"UVEDENO", "Uvedení", "Datum uvedení"},
        {"DATUM", "Zakoupení", "Datum zakoupení"},
        {"CENA", "Cena"},
        {"CENAKS", "Cena ks", "Cena za kus"},
        {"LICEN", "Licenční číslo"},
        {"SC", "Specifické číslo"},
        {"IC", "Inventární číslo"},
        {"LIC_NAKUP", "Forma nákupu SW"},
        {"LIC_MINUS", "Licen. mínus", "Čerpání do mínusu"},
        {"LIC_TYP", "Typ inst.", "Typ instalace"},
        {"LIC_DOBA", "Časové omezení"},
        {"LIC_UZIV", "Omez. podle uživ", "Omez. podle uživatelů"},
        {"LIC_PRAC", "Poč. prac. uživ"},
        {"LIC_ZARIZ", "Vazba k zařízení"},
        {"OMEZENI", "Omezení", "Omezení multilicence"},
        {"OEM", "Číslo HW/PŘ"},
        {"OEMPUVOD", "", "OEM původní"},
        {"DOWNGRADE", "Downgrade", "Použití downgrade"},
        {"DOWN_POZN", "Down. pozn.", "Downgrade poznámka"},
        {"JAZYK", "Prog. jazyk", "Programovací jazyk"},
        {"PRISLUS", "PŘ", "Příslušenství"},
        {"IDOSOBA", "", "ID osoby"},
        {"OSOBA", "Odpovědná osoba"},
        {"MULTILIC", "Multi.", "Multilicence"},
        {"PC_PUVOD", "Mateř. lic.", "Počet ks mateř.lic."},
        {"PC_DODANO", "Dodáno", "Počet dodaných ks"},
        {"PC_INST", "Instalováno", "Počet instalací"},
        {"PC_ZBYVA", "", "Zbývá k přiřazení"},
        {"PC_PREVOD", "", "Přev. instalace"},
        {"PC_VOLNE", "Volné", "Volné licence"},
        {"PC_UPG", "", "Nárůst při UPG"},
        {"PC_UPGINST", "", "Přiřazené licence vzniklé nárůstem"},
        {"UPG_KS1", "", "Počet UPG_KS1"},
        {"UPG_KS2", "Upg.", "Upgradované licence"},
        {"UPG_KOD", "", "Kód pro upgrade"},
        {"INVENTURA", "Inventura"},
        {"ZARUKA", "Záruka"},
        {"ZAR_TYP", "", "Typ záruky"},
        {"ZAR_MES", "Záruka v měs.", "Záruka v měsících"},
        {"ODPIS", "Odpis", "Datum odpisu"},
        {"SIT_SOFT", "Síťový SW"},
        {"POZNAMKA", "Poznámka"},
        {"SW_LOKAL", "Lokalizace"},
        {"SW_LOKAL2", "Typ lok.", "Typ lokalizace"},
        {"SW_SYS", "Systém", "Operační systém"},
        {"AKTUAL", "Aktual.", "Datum aktualizace"},
        {"AKTUAL_NAM", "Kdo aktual.", "Kdo aktualizoval"},
        {"BASELICEN", "Mateř. lic.", "Mateřská licence"},
        {"MEDIA", "Média"},
        {"UCTOZARAD", "Zař. účto", "Zařazení do účta"},
        {"UCTOVYRAD", "Vyř. účto", "Vyřazení z účta"},
        {"UCTOEXPORT", "", "Pořadí exp. účto"},
        {"UCTOMAJET", "Druh majetku"},
        serviceSlots,
        {"CISVOLNY", "Volné číslo"},
        auxiliary("POMOC"),
        auxiliary("POMOC1"),
        auxiliary("NPOMINST"),
    },
};

/// Those that were disposed of.
constexpr Procedure CAPT_LIK_SOFT{
    .table = "LIK_SOFT",
    .like = &CAPT_SOFTWARE,
    .lines{
        {"CISLO", "Ev.číslo", "Evideční číslo"},
        {"LIC_MINUS", "Licen. mínus", "Licen. do mínusu"},
        {"LIC_UZIV", "Omez. podle uživ"},
        {"LIC_ZARIZ", "Platnost lic.zař"},
        {"OEMPUVOD", "OEM původní"},
        {"DOWNGRADE", "Downgrade", "Použ. nižší ver."},
        {"DOWN_POZN", "Down. pozn.", "Seznam niž.ver."},
        {"IDOSOBA", "", "Identifikce osoby"},
        {"PC_PUVOD", "Mateř. lic.", "Počet mat. lic."},
        {"PC_DODANO", "Dodáno", "Počet dodaných"},
        {"PC_INST", "Instalací", "Počet instalací"},
        {"PC_VOLNE", ""},
    },
};

/// Software installed on a computer.
constexpr Procedure CAPT_SOFT_PRI{
    .table = "SOFT_PRI",
    .lines{
        {"CISLO", "číslo HW", "Evidenční číslo HW"},
        {"SOFTWARE", "Číslo SW", "Evidenční číslo SW"},
        {"SOF_NAZEV", "Název software"},
        {"VERZE", "Verze software"},
        {"BALIK_NAZ", "SW balík", "Název SW balíku"},
        {"ORG_CS", "Org. číslo", "Číslo org. členění"},
        {"MISTO_CS", "Umístění"},
        {"IDOSOBA", "", "ID osoby"},
        {"OSOBA", "Odpovědná osoba"},
        {"INST", "", "Počet instalací"},
        {"DATUM", "Datum inst.", "Datum instalace"},
        {"NASEL", "", "Našel se scanem SW"},
        {"DOWNGRADE", "Downgrade", "Povolení downgrade"},
        {"DOWN_NAZEV", "Down název", "Název downgrade"},
        {"DOWN_VERZE", "Down verze", "Verze downgrade"},
        {"DOWN_BALIK", "SW Balík"},
        {"SP", "SP", "Service Pack"},
        {"SW_LOKAL", "Lokal", "Lokalizace"},
        {"IDCISLO", "", "Id číslo"},
        {"PARENT", "", "Id číslo nadříz. SW"},
        {"UPG_INST", "", "Licence navýšená při UPG"},
        auxiliary("POMOC"),
    },
};

/// The purchase lines of a licence.
constexpr Procedure CAPT_LICENCE{
    .table = "LICENCE",
    .lines{
        {"CISLO", "Číslo SW"},
        {"LICEN", "Licenční číslo"},
        {"FAKTURA", "Faktura"},
        {"INTER_FA", "Inter. faktura", "Interní faktura"},
        {"DODAVATEL", "Dodavatel"},
        {"KUSY", "Kusy"},
        {"DATUM", "Datum"},
        {"CENA", "Cena"},
        {"CENA_KS", "Cena za ks"},
        auxiliary("PRVNI"),
        auxiliary("POMOC"),
    },
};

/// The steps of an upgrade chain.
constexpr Procedure CAPT_UPGRADE{
    .table = "UPGRADE",
    .lines{
        {"CISLO", "", "Číslo SW"},
        {"KS", "", "Počet Ks"},
        {"KOD", "", "Vazba SW"},
        {"PORADI", "", "Pořadí upgrade"},
        auxiliary("POMOC"),
    },
};

/// The pieces that an upgrade takes from an older version.
constexpr Procedure CAPT_UPG_KUSY{
    .table = "UPG_KUSY",
    .lines{
        {"CISLO", "", "Evidenční číslo SW"},
        {"PUVCISLO", "", "Číslo min. verze"},
        {"KUSY", "", "Ks min. verze"},
        auxiliary("POMOC"),
    },
};

} // namespace

Procedures softwareProcedures() {
    return {&CAPT_SOFTWARE, &CAPT_LIK_SOFT, &CAPT_SOFT_PRI, &CAPT_LICENCE, &CAPT_UPGRADE, &CAPT_UPG_KUSY};
}

} // namespace captions
