#pragma once

#include "app/forms/register_forms.h"
#include "app/procedures/locks.h"
#include "app/procedures/records.h"
#include "app/procedures/register.h"
#include "app/windows/absent_module.h"
#include "delmaro/dalsi.h"
#include "delmaro/soubory.h"
#include "delmaro/tb_hlavni.h"
#include "library/application/application.h"
#include "maint/archive/archiv.h"
#include "sestavy/menu/report_menu.h"

namespace app {

/// The sample host: the one place that owns every part of the running program and answers what each asks of its host.
class Program final : private product::Soubory,
                      private product::Dalsi,
                      private product::ToolbarHost,
                      private library::StartHost,
                      private sestavy::MenuCommands {
public:
    /// The context's globals must describe a root.
    explicit Program(host::Context& context);
    ~Program() override;

    /// Starts, and runs until the user ends the program. Returns its exit code.
    [[nodiscard]] int run();
    /// Only starts. False when the start was stopped.
    [[nodiscard]] bool start();

    [[nodiscard]] library::Desktop& desktop() { return desktop_; }
    [[nodiscard]] RegisterForms& forms() { return forms_; }
    [[nodiscard]] product::TbHlavni& toolbar() { return oTbHlavni_; }
    [[nodiscard]] library::Application& application() { return oApp_; }
    [[nodiscard]] host::RegisterData& registerData() { return data_; }

private:
    // The start, in program_start.cpp.
    [[nodiscard]] bool signIn();
    [[nodiscard]] bool hasConfiguration();
    bool restoreConfiguration();
    bool CiziTabulky() override;
    void Automat() override;
    bool Zahajeni() override;
    void upgradeStore();
    bool Reindex() override;
    void unlockKeyTable() override;

    // The menus, in program_menus.cpp.
    void MainMenu() override;
    void nadstav() override;
    void napoveda() override;
    [[nodiscard]] host::MenuPad maintenanceMenu();

    // What the toolbar and the menus open, in program.cpp.
    void openForm(const QString& name) override;
    void PorovHW(const QString& kind) override;
    void KonfVyb() override;
    void u_UzivZmenPris(const QString& user) override;
    void showHelp(std::optional<int> topic) override;
    void endProgram() override;
    void showArchive(maint::archiv::Task task);

    int m_FormCount() override;
    bool u_povolenimenu() override;
    bool recoverStore() override;
    void GenSes() override;
    void GenArch() override;
    void GenObn() override;
    void GenRei() override;
    void GenUdr() override;

    host::Context& context_;
    SampleRegister data_{context_};
    FileLocks locks_{context_};
    SampleRecords records_{context_};
    table::Lock keyLock_;

    // The desktop outlives the window, whose forms refer to it.
    library::Desktop desktop_{context_, window_};
    ui::MainWindow window_{context_.errors};
    RegisterForms forms_{desktop_, [this] { GenSes(); }};
    AbsentScanClient HxClient_{desktop_};
    product::TbHlavni oTbHlavni_{desktop_, {desktop_, *this, locks_, HxClient_}};
    library::Application oApp_{desktop_, {oTbHlavni_, *this, *this, *this, data_, HxClient_}};
};

} // namespace app
