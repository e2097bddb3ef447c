#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace host {

/// The two products that share the system. The registers of TORVELIN carry the plant key `ZAVOD`.
enum class Variant { Delmaro, Torvelin };

/// The values that the host keeps for the whole run.
struct Globals {
    QString prg;       ///< The application root, absolute. It holds GEN_SEST, UDR_SEST and OCX.
    QString Path;      ///< The data folder: the register's tables and the start-up markers.
    QString PathCis;   ///< The folder of the central code lists.
    QString PathPrac;  ///< The work folder, where a rebuild keeps its copy of the data.
    QString PathPom;   ///< The folder into which archives are unpacked.
    QString PathSestQ; ///< The folder of the report layouts.
    QString PathTisk;  ///< The output folder. Unlike the others it may be relative to `prg`: see `absolute`.

    Variant variant = Variant::Delmaro;
    QString cPrgNaz;    ///< The program's title, on the framework's message boxes.
    QString cPrgVer;    ///< The program's version.
    QString dCompile;   ///< The stamp of its build.
    QString cName;      ///< The user's name, at most 15 characters.
    bool Debug = false; ///< Developer mode: longer error messages.

    QStringList SouNaz; ///< The names of the register's tables, in their fixed order.
    QStringList SouFpt; ///< The file names of their memo files.
    QStringList SouCfg; ///< The names of the configuration files, which lie in the data folder.

    QString cSouMem;  ///< The path of the memory-variable file that keeps the `i_*` settings.
    QString cSouConf; ///< The same for the product's `dlm_*` settings.
    QString cSouAut;  ///< The same for the automation's `aut_*` settings.

    QDate dAktDen;            ///< The working date.
    bool plLikvidace = false; ///< The archive of disposals is shown instead of the current data.

    QString cLastForm; ///< The name of the active data form; empty when there is none.

    bool lChyba = false;      ///< Set by the error hook for a failure that the calling code tests, and then clears.
    bool plMainError = false; ///< Set when the user ignored an unexpected error.
    bool lObnova = false;     ///< Restore mode: the data are damaged and stay closed.

    /// "DELMARO" or "TORVELIN". It names the container and the main menu.
    [[nodiscard]] QString cUniv() const { return variant == Variant::Delmaro ? "DELMARO" : "TORVELIN"; }
    /// The file names of the register's tables, in the order of `SouNaz`.
    [[nodiscard]] QStringList SouDbf() const;
    /// The names of the container's three files.
    [[nodiscard]] QStringList containerFiles() const;
    /// The path of a file of the data folder.
    [[nodiscard]] QString inData(const QString& name) const;
    /// The path on the disk of a name that a user or a table gave. A relative one starts at the application root.
    [[nodiscard]] QString absolute(const QString& path) const;
};

} // namespace host
