#pragma once

#include "host/context.h"
#include "host/register_data.h"
#include "library/application/start_up.h"

namespace product {

/// The product's tests of the data folder. The host adds `CiziTabulky` and `Automat`.
class Soubory : public library::DataChecks {
public:
    Soubory(host::Context& context, host::RegisterData& data) : context_(context), data_(data) {}

    bool Tabulky() override;
    bool TestTabulek() override;
    bool Indexy() override;
    library::ContainerCheck Databaz() override;

    /// Where this user's copies of doubtful tables are tried: beside the data folder, whatever the user is called.
    [[nodiscard]] QString testFolder() const;

protected:
    /// What the host does by itself at every start.
    virtual void Automat() = 0;

private:
    struct Findings {
        QStringList damaged;
        QStringList unforeseen; ///< Each with its error number.
    };

    [[nodiscard]] std::optional<QString> firstMissing(const QStringList& names) const;
    void testTable(const QString& name, Findings& findings);
    [[nodiscard]] std::optional<platform::Error> tryCopyOf(const QString& name);
    void report(const Findings& findings);

    host::Context& context_;
    host::RegisterData& data_;
};

} // namespace product
