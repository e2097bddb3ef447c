#pragma once

#include "host/context.h"
#include "library/output/device.h"

namespace library {

/// Opens a file in its program, and answers whether that worked.
using FileOpener = std::function<bool(const QString& path)>;

/// Hands the file to the desktop's own service. No command line is involved.
bool openInDesktop(const QString& path);

/// The path on the disk of a file of the output folder.
[[nodiscard]] QString outputPath(const host::Globals& globals, const QString& name);

/// How many megabytes a part of a long DOC holds before the next begins; with none, each page is a part.
inline constexpr int partMegabytes = 15;

/// Writes a report into a file and opens it. XML is not opened, nor is a DOC so long that it comes in parts
/// (NAME01.DOC ...); the user is told of those instead. The parts replace all those that an earlier export made under
/// the name, as one set: where that fails, the old set is put back. Throws what rendering and writing throw.
void exportAndOpen(host::Context& context, const Printout& printout, const QString& path, const QString& type,
                   const FileOpener& open = openInDesktop, int megabytesPerPart = partMegabytes);

/// Clears what exports into the folder left when they died: their temporaries, and the folders in which they made a
/// document's parts, unless the export that claims one is still at work. A set of parts that was whole when its export
/// died is completed first, so that the parts under its name are those of one export. Every export does this first,
/// and so does the start.
void clearAbandonedExports(const QString& folder) noexcept;

/// What the user is told when an export job does not take its parameters.
inline constexpr auto exportRefused = "Výstupní soubor se nepodařilo vytvořit ...";

} // namespace library
