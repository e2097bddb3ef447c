// Panels whose boxes are bound to the host's configuration values: typing changes the value at once. Saving them, or
// taking the change back, is left to the form that holds the panel.

#pragma once

#include "library/controls/controls.h"

namespace library {

/// A text box that is bound to a configuration value.
class SettingBox : public mtextbox, public Refreshable {
public:
    SettingBox(BaseForm& form, QString setting, const QString& picture = {}, int length = 0);

    [[nodiscard]] const QString& setting() const { return setting_; }
    /// Changes the configuration value, and shows it.
    void store(const QString& value);
    void Refresh() override;

private:
    host::Settings& settings_;
    QString setting_;
};

/// The company's address, and how to reach the user and the manager.
class firma : public QWidget {
public:
    explicit firma(BaseForm& form);

    /// The frames of the company, the user and the manager.
    [[nodiscard]] const std::vector<QWidget*>& groups() const { return groups_; }

private:
    std::vector<QWidget*> groups_;
};

/// The data folder, and the folder of the archives, which can be changed.
class adresare : public QWidget {
public:
    explicit adresare(BaseForm& form);
};

} // namespace library
