#pragma once

#include "platform/expr/scope.h"
#include "platform/table/cursor.h"
#include "platform/table/open_options.h"

#include <chrono>
#include <memory>
#include <span>
#include <vector>

namespace table {

/// Which tables a transaction takes in.
enum class Covering {
    ContainerTables, ///< Free tables are written at once.
    AllTables,       ///< Free tables too, from this level until the outermost one ends.
};

struct SessionSettings {
    text::Comparison comparison; ///< For the expressions that are bound from now on.
    bool hideDeleted = true;
    std::chrono::milliseconds lockRetry{1000};
};

/// A set of open cursors with their settings and their transaction. Two sessions are to each other as two users are.
class DataSession {
public:
    explicit DataSession(SessionSettings settings = {});
    /// Rolls back what is not committed and drops what is buffered.
    ~DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    SessionSettings settings;
    expr::Environment environment;

    /// Opens a table (".DBF" may be left out) and stands on its first row. It may be open already, under another alias.
    ///
    /// Throws, looking in this order: `AliasInUse`; `FileNotFound`; `AccessDenied` (someone has it exclusively, or at
    /// all when we want that); `NotATable` or `DamagedTable`; `DamagedMemoFile`; `DamagedIndex`; `PrimaryIndexMissing`
    /// or `IndexMissing`; `NotInContainer` (its container is missing or damaged, or does not list it).
    Cursor& open(const QString& path, const OpenOptions& options = {});
    /// The cursor named after the file, opened first if there is none.
    Cursor& use(const QString& path);
    /// An empty table in memory. It takes no part in transactions.
    Cursor& createCursor(const QString& alias, const Schema& schema);

    /// Null when no cursor has this alias, whatever its letter case.
    [[nodiscard]] Cursor* find(const QString& alias) const;
    /// Throws `UnknownAlias`.
    [[nodiscard]] Cursor& cursor(const QString& alias) const;
    /// In the order in which they were opened.
    [[nodiscard]] std::vector<Cursor*> cursors() const;

    /// Destroys the cursor, with its buffer and its relations. What it wrote in a transaction stays part of that.
    void close(Cursor& cursor);
    /// Does nothing when there is no such cursor.
    void close(const QString& alias);
    void closeAll();

    // Transactions nest. They cover the tables that belong to a container, and free tables too once a level has asked
    // for them. Until the outermost one commits, nothing reaches the disk or another user, and changed rows stay
    // locked. The tables of one folder are committed together, through one journal; a transaction that has written to
    // tables of two folders cannot commit.

    void beginTransaction(Covering covering = Covering::ContainerTables);
    /// All or nothing, also when the process dies. When it throws, the transaction is still open and nothing is
    /// written. Throws `CannotWrite` when the staged rows are in tables of more than one folder.
    void commit();
    void rollback();
    [[nodiscard]] int transactionLevel() const { return transactionLevel_; }

    /// Holds off other users' commits to the tables of these cursors until the lock goes, so that all that is read of
    /// them meanwhile is of one moment. Nothing may be written, waited for or read of other tables in the meantime.
    [[nodiscard]] Lock readTogether(std::span<Cursor* const> cursors) const;

private:
    void checkFree(const QString& alias) const;
    [[nodiscard]] bool covers(const Table& table) const;
    /// Lets the table take part in every level that is open, as if it had been there from the start.
    void enlist(Table& table) const;
    Cursor& add(std::shared_ptr<Table> table, const QString& alias, bool readOnly);
    void dropUnusedTables();
    void endLevel(void (Table::*end)());

    std::vector<std::shared_ptr<Table>> tables_; ///< Those on the disk.
    std::vector<std::unique_ptr<Cursor>> cursors_;
    int transactionLevel_ = 0;
    bool coversFreeTables_ = false;
};

/// A transaction that is rolled back unless it is committed.
class Transaction {
public:
    explicit Transaction(DataSession& session, Covering covering = Covering::ContainerTables)
        : session_(session), outerLevel_(session.transactionLevel()) {
        session.beginTransaction(covering);
    }
    ~Transaction() {
        while (session_.transactionLevel() > outerLevel_) {
            session_.rollback();
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() { session_.commit(); }

private:
    DataSession& session_;
    int outerLevel_;
};

} // namespace table
