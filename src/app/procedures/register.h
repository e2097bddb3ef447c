#pragma once

#include "host/context.h"
#include "host/register_data.h"

namespace app {

/// The sample register as a whole: the tables that `SouNaz` names, with their definitions from the sample's schema.
class SampleRegister : public host::RegisterData {
public:
    explicit SampleRegister(host::Context& context) : context_(context), globals_(context.globals) {}

    void OpenData() override;
    void u_ZavriFile() override;
    void OpenPrist() override;
    void indexConfigurationFile(const QString& name) override;
    bool m_TAG_Kontrola() override;

    void stampArchive(host::ArchiveKind kind, const QString& folder) override;
    [[nodiscard]] QString stampName(host::ArchiveKind kind) const override;
    bool o_Akt_Verze(host::ArchiveKind kind, const QString& folder) override;
    /// The sample's one add-on module is the accounting export.
    bool ZalModuly(const QString& folder) override;
    bool holdsOwnFields(const QString& folder) override;

    bool setAsideConvenience(const QString& name, const platform::Error& damage) override;

    /// The lock on the row of the key table. This station may hold it several times over.
    table::Lock reserve() override;

    void u_ObnovData(const QString& source, const platform::Progress& progress) override;
    void u_Idx_Kontrol(const QString& source) override;
    void u_Index(const platform::Progress& progress) override;

private:
    struct Reservation;

    /// Copies the table `damaged` aside beside `path`, makes `path` anew, empty, and says so.
    void setAsideFrom(const QString& damaged, const QString& path, const platform::Error& damage);
    /// Makes the table `path` anew with the rows of `from`.
    void carryOver(const QString& from, const QString& path, const platform::Progress& progress);

    host::Context& context_;
    const host::Globals& globals_;
    std::weak_ptr<Reservation> reservation_;
    /// The tables that the last `u_ObnovData` made anew, empty, for their old rows could not be carried over.
    QStringList renewed_;
};

} // namespace app
