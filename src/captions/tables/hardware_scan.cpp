#include "captions/procedure.h"

namespace captions {
namespace {

/// The logical disks found on a computer.
constexpr Procedure CAPT_HH_LOGHD{
    .table = "HH_LOGHD",
    .lines{
        {"CISLO", "Vazba HW"},
        {"VELIKOST", "Velikost"},
        {"VOLNE", "Volné", "Volné místo"},
        auxiliary("POMOC"),
        {"DISK", "Disk"},
        {"SYSTEM", "Systém"},
        {"PARAMETRY", "Parametry"},
    },
};

/// Its changed accessories.
constexpr Procedure CAPT_HH_ZMENY{
    .table = "HH_ZMENY",
    .lines{
        {"CISLO", "Vazba HW"},
        {"NAZEV", "Název PŘ"},
        {"TYP", "Typ PŘ"},
        {"TYPNAZ", "Typ PŘ"},
        {"OBLAST1", "Oblast1"},
        {"IRQ", "Irq"},
        {"PORT", "Port"},
        {"NODE", "Node"},
        {"NETWORK", "Network"},
        {"VC", "Výrobní číslo"},
        {"IC", "Inventární číslo"},
        {"IP", "IP adresa"},
        {"VOLNE1", "Volné 1"},
        {"VOLNE2", "Volné 2"},
        {"BUS", "Bus"},
        {"VYROBCE", "Výrobce"},
        auxiliary("RUCNEPRIR"),
        auxiliary("POMOC"),
    },
};

/// Its undetermined devices.
constexpr Procedure CAPT_HH_NEURC{
    .table = "HH_NEURC",
    .like = &CAPT_HH_ZMENY,
    .without = "RUCNEPRIR",
    .lines{
        {"VIRTUALNI", "", "Virtuální zařízení", after("VYROBCE")},
    },
};

/// Its slots.
constexpr Procedure CAPT_HH_SLOTY{
    .table = "HH_SLOTY",
    .lines{
        {"CISLO", "Vazba HW"},
        {"NAZEV", "Název"},
        {"SLOT", "Slot"},
        {"USING", "Using"},
        {"NUMBER", "Number"},
        {"NAPETI", "Napětí"},
    },
};

/// Its connectors.
constexpr Procedure CAPT_HH_KONEK{
    .table = "HH_KONEK",
    .lines{
        {"CISLO", "Vazba HW"},
        {"NAZEV", "Název"},
        {"KON_TYPE", "Typ konektoru"},
        {"INT_REF", "Reference"},
        {"PORT_TYPE", "Typ portu"},
    },
};

/// Known processors.
constexpr Procedure CAPT_HH_PROC{
    .table = "HH_PROC",
    .lines{
        {"ID", "ID procesoru"},
        {"NAZEV", "Název"},
        {"NAZEV_PUV", "Původní název"},
        {"VYROBCE", "Výrobce"},
        {"VYROBCEID", "ID výrobce"},
        {"VERZE", "", "Pomocná verze PRG"},
    },
};

/// Known PCI devices.
constexpr Procedure CAPT_HH_PCI{
    .table = "HH_PCI",
    .lines{
        {"ID", "ID PCI"},
        {"NAZEV", "Název"},
        {"NAZEV_PUV", "Původní název"},
        {"VERZE", "", "Pomocná verze PRG"},
    },
};

/// Known drive models.
constexpr Procedure CAPT_HH_HARD{
    .table = "HH_HARD",
    .lines{
        {"MODEL", "Model"},
        {"PRODUCT", "Výrobce"},
        {"CAPACITY", "Kapacita"},
        {"INTERFACE", "Interface"},
        {"CACHE", "Cache"},
        {"TRANSFER", "Transfer"},
        {"VYRID", "VyrID"},
        {"OTACKY", "Otáčky"},
        {"TYP", "Typ"},
        {"VERZE", "", "Pomocná verze PRG"},
    },
};

} // namespace

Procedures hardwareScanProcedures() {
    return {&CAPT_HH_LOGHD, &CAPT_HH_ZMENY, &CAPT_HH_NEURC, &CAPT_HH_SLOTY,
            &CAPT_HH_KONEK, &CAPT_HH_PROC,  &CAPT_HH_PCI,   &CAPT_HH_HARD};
}

} // namespace captions
