#include "app/procedures/register.h"

#include "app/sample/configuration_tables.h"
#include "app/sample/schema.h"
#include "app/sample/settings.h"
#include "host/table_probe.h"
#include "maint/archive/archive_folder.h"
#include "platform/base/waiting.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"
#include "sestavy/store/tables.h"

namespace app {
namespace {

/// Another station's start takes a moment, so its lock is waited for longer than a record's.
constexpr int startPatience = 5;

void rebuildTags(const QString& path, const std::vector<table::Tag>& tags) {
    table::DataSession session;
    table::Cursor& table = session.open(path, {.exclusive = true, .bare = true});
    table.deleteTags();
    for (const table::Tag& tag : tags) {
        table.createTag(tag);
    }
}

bool isIndexFault(const platform::Error& error) {
    using namespace platform;
    return std::ranges::count(std::array{DamagedIndex, IndexMissing, PrimaryIndexMissing, NotInContainer},
                              error.number()) > 0;
}

bool hasTags(const QString& path, const std::vector<table::Tag>& tags) {
    try {
        return std::ranges::is_permutation(table::DataSession().open(path).tags(), tags);
    } catch (const platform::Error& error) {
        if (!isIndexFault(error)) {
            throw;
        }
        return false;
    }
}

void ensureTags(const QString& path, const table::TableDefinition& definition) {
    if (!hasTags(path, definition.tags)) {
        rebuildTags(path, definition.tags);
    }
}

/// Our fields, widened and added to wherever a table of another writer holds more: a repair must lose nothing.
table::Schema withRoomFor(const table::Schema& ours, const table::Schema& theirs) {
    using enum table::FieldType;
    const auto wholeDigits = [](const table::Field& field) {
        return field.width - (field.decimals > 0 ? field.decimals + 1 : 0);
    };
    std::vector<table::Field> fields = ours.fields();
    for (const table::Field& other : theirs) {
        const auto index = ours.find(other.name);
        table::Field& field =
            index ? fields[*index] : fields.emplace_back(table::Field::forShape(other.name, other.shape()));
        if (field.type == Character && other.type == Character) {
            field.width = std::max(field.width, other.width);
        } else if (field.type == Numeric && other.type == Numeric) {
            const int decimals = std::max(field.decimals, other.decimals);
            const int width = std::max(wholeDigits(field), wholeDigits(other)) + (decimals > 0 ? decimals + 1 : 0);
            field = table::Field::forShape(field.name, {text::Type::Number, width, decimals});
        }
    }
    return fields;
}

/// The tables that hold only what makes work easier: a user who loses them loses none of his data, and the register
/// must not stay shut for one of them.
bool holdsOnlyConveniences(const QString& name) {
    return files::stemOf(name).compare("SAVEGRID", Qt::CaseInsensitive) == 0;
}

/// What a table's files hold, as opposed to a disk or a station that refuses to read or write them.
bool isDamage(const platform::Error& error) {
    using namespace platform;
    return std::ranges::count(std::array{NotATable, DamagedTable, DamagedMemoFile, BadField, DuplicateField},
                              error.number()) > 0;
}

int liveRowsOf(const QString& path, const table::OpenOptions& options) {
    return table::DataSession().open(path, options).count();
}

} // namespace

struct SampleRegister::Reservation {
    table::DataSession session;
    table::Lock lock;
};

void SampleRegister::OpenData() {
    for (const QString& name : globals_.SouDbf()) {
        context_.errors.guard("OpenData", [&] { context_.data.use(globals_.inData(name)); });
    }
}

void SampleRegister::u_ZavriFile() {
    for (const QString& table : globals_.SouNaz) {
        context_.data.close(table);
    }
}

void SampleRegister::OpenPrist() {
    for (const char* name : {"PRISTUPY.DBF", "FORMULAR.DBF"}) {
        indexConfigurationFile(name);
    }
    sample::loadSettings(globals_, context_.settings);
    sample::loadRights(globals_, globals_.plLikvidace ? sample::readOnlyUser : globals_.cName, context_.settings);
}

void SampleRegister::indexConfigurationFile(const QString& name) {
    if (name.compare("PRISTUPY.DBF", Qt::CaseInsensitive) == 0) {
        ensureTags(globals_.inData(name), sample::rightsDefinition());
    } else if (name.compare("FORMULAR.DBF", Qt::CaseInsensitive) == 0) {
        ensureTags(globals_.inData(name), sample::windowSettingsDefinition());
    }
}

bool SampleRegister::m_TAG_Kontrola() {
    return std::ranges::all_of(globals_.SouNaz, [&](const QString& table) {
        const bool sound = context_.succeeds("m_tag_kontrola", [&] {
            return hasTags(globals_.inData(table), sample::definitionOf(table, globals_.variant).tags);
        });
        if (!sound) {
            context_.inform("Indexy tabulky " + table + " nejsou v pořádku, provedu obnovu ...");
        }
        return sound;
    });
}

void SampleRegister::stampArchive(host::ArchiveKind kind, const QString& folder) {
    files::writeAll(files::join(folder, stampName(kind)), (globals_.cUniv() + ' ' + sestavy::storeVersion).toUtf8());
}

QString SampleRegister::stampName(host::ArchiveKind kind) const {
    return kind == host::ArchiveKind::Data ? "ARCHIV.VER" : "ARCHCFG.VER";
}

bool SampleRegister::o_Akt_Verze(host::ArchiveKind kind, const QString& folder) {
    const QString path = files::join(folder, stampName(kind));
    if (!files::isFile(path)) {
        context_.warn("V archivu chybí soubor " + stampName(kind) + " s verzí programu ...");
        return false;
    }
    const QString found = QString::fromUtf8(files::readAll(path)).trimmed();
    const QString own = globals_.cUniv() + ' ' + sestavy::storeVersion;
    if (found != own) {
        context_.warn("Archiv pochází z programu " + found.left(40) + ", tento program je " + own + " ...");
    }
    return found == own;
}

bool SampleRegister::ZalModuly(const QString& folder) {
    const QString path = files::join(folder, maint::accountingTable);
    return !files::isFile(path) || host::isSoundTable(path);
}

bool SampleRegister::holdsOwnFields(const QString& folder) {
    return std::ranges::all_of(globals_.SouNaz, [&](const QString& table) {
        return host::holdsFieldsOf(files::join(folder, table + ".DBF"),
                                   sample::definitionOf(table, globals_.variant).schema);
    });
}

table::Lock SampleRegister::reserve() {
    std::shared_ptr<Reservation> held = reservation_.lock();
    if (!held) {
        held = std::make_shared<Reservation>();
        held->session.settings.lockRetry = startPatience * context_.sessionSettings.lockRetry;
        // Held by a start or a maintenance of the data, not by a record: the user is told what he waits for.
        const platform::WaitReason reason("Moment, jiný uživatel právě spouští program nebo provádí údržbu dat ...");
        held->lock = held->session.open(globals_.inData(sample::keyTable)).lockRow();
        if (!held->lock) {
            context_.warn("Jiný uživatel právě spouští program nebo provádí údržbu dat.\nZkuste to za chvíli ...");
            return {};
        }
        reservation_ = held;
    }
    return table::Lock([held]() mutable { held.reset(); });
}

bool SampleRegister::setAsideConvenience(const QString& name, const platform::Error& damage) {
    if (!holdsOnlyConveniences(name)) {
        return false;
    }
    const QString path = globals_.inData(files::stemOf(name) + ".DBF");
    setAsideFrom(path, path, damage);
    return true;
}

void SampleRegister::setAsideFrom(const QString& damaged, const QString& path, const platform::Error& damage) {
    // Copied whole before the table is replaced, so that what it held can still be looked into.
    const QString aside = table::asideName(path);
    table::copyTable(damaged, aside);
    table::createTable(path, sample::definitionOf(files::stemOf(path), globals_.variant));
    context_.warn(QString("Tabulka %1 s uloženým rozvržením tabulek je poškozena (chyba %2).\n"
                          "Je odložena jako %3 a nahrazena prázdnou, rozvržení tabulek se ztratila.")
                      .arg(files::nameOf(path).toUpper())
                      .arg(damage.number())
                      .arg(files::nameOf(aside)));
}

void SampleRegister::u_ObnovData(const QString& source, const platform::Progress& progress) {
    sample::createContainer(globals_.Path, globals_.variant, globals_.SouNaz);
    renewed_.clear();
    for (const QString& name : globals_.SouDbf()) {
        const QString path = globals_.inData(name);
        try {
            carryOver(files::join(source, name), path, progress);
        } catch (const platform::Error& error) {
            if (!holdsOnlyConveniences(name) || !isDamage(error)) {
                throw;
            }
            // Its old rows do not come over, so a rebuild would fail at every start and keep the register shut.
            setAsideFrom(files::join(source, name), path, error);
            renewed_ << name;
        }
    }
}

void SampleRegister::carryOver(const QString& from, const QString& path, const platform::Progress& progress) {
    table::DataSession session;
    const table::Cursor& old = session.open(from, {.alias = "OLD", .readOnly = true, .bare = true});
    table::TableDefinition definition = sample::definitionOf(files::stemOf(path), globals_.variant);
    definition.schema = withRoomFor(definition.schema, old.schema());
    table::createTable(path, std::move(definition));
    // The rebuild's and the restore's safety copies stand until the tables have been checked, so a table needs its
    // syncs only once.
    session.open(path, {.exclusive = true}).appendFrom(old, progress, table::Cursor::Syncs::OnceAtEnd);
}

void SampleRegister::u_Idx_Kontrol(const QString& source) {
    for (const QString& name : globals_.SouDbf()) {
        if (!renewed_.contains(name) && liveRowsOf(globals_.inData(name), {}) !=
                                            liveRowsOf(files::join(source, name), {.readOnly = true, .bare = true})) {
            throw platform::Error(platform::DamagedTable, name, "Obnovená tabulka '" + name + "' nemá všechny věty.");
        }
    }
}

void SampleRegister::u_Index(const platform::Progress& progress) {
    for (qint64 done = 0; const QString& table : globals_.SouNaz) {
        rebuildTags(globals_.inData(table), sample::definitionOf(table, globals_.variant).tags);
        progress(++done, globals_.SouNaz.size());
    }
}

} // namespace app
