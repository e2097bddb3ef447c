#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace platform {

/// The numbers of the platform's errors. The application's error table acts on them and users quote them, so a number
/// never changes its meaning.
enum ErrorNumber : int {
    FileNotFound = 1,
    EndOfTable = 4,
    NoSuchRow = 5,
    SyntaxError = 10,
    BadArgument = 11,
    UnknownName = 12,
    UnknownAlias = 13,
    NotATable = 15,
    AliasInUse = 24,
    NoOrder = 26,
    NumericOverflow = 39,
    DamagedMemoFile = 41,
    CyclicRelation = 44,
    DamagedMemoryFile = 55,
    DiskFull = 56,
    TypeMismatch = 107,
    CannotWrite = 108, ///< Also a table that another user has locked.
    RowInUse = 109,
    NotExclusive = 110,
    ReadOnlyTable = 111,
    DamagedIndex = 114,
    BadPath = 202,
    DamagedCabinet = 1101,
    FormatLimit = 1102, ///< More than a file of the chosen format can hold.
    CannotRead = 1104,
    TooComplex = 1308,
    UnsavedChanges = 1545,
    DamagedContainer = 1552,
    PrimaryIndexMissing = 1567,
    UnknownTag = 1683,
    AccessDenied = 1705,
    IndexMissing = 1707,
    DuplicateField = 1712,
    BadField = 1713,
    DuplicateKey = 1884,
    TextTooLong = 1903,
    BadCodePage = 1914,
    NoPrinter = 1958,
    FolderExists = 1961,
    NotInContainer = 1976,
    DamagedTable = 2091,
};

/// The one exception that the platform throws.
class Error : public std::exception {
public:
    /// `name` is the file, field or variable concerned. Without `text`, the number's standard Czech text is used.
    explicit Error(ErrorNumber number, QString name = {}, QString text = {});

    [[nodiscard]] ErrorNumber number() const { return number_; }
    [[nodiscard]] const QString& name() const { return name_; }
    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] const char* what() const noexcept override { return utf8_.constData(); }

private:
    ErrorNumber number_;
    QString name_;
    QString text_;
    QByteArray utf8_;
};

} // namespace platform
