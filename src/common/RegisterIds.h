#pragma once
// The register number and NIK a new person is given must still be free when the person is
// written: two programs (or two offices' computers on one shared folder) may have proposed the
// same next number. Every save that adds a person to the living register (resident, birth,
// arrival) calls ensureFree inside its write transaction, before it inserts the row. A
// correction keeps its own numbers and does not call it.
//
// A number stays given once a person had it: besides the living register (`PENDUDUK`), the
// dead (`Meninggal`), the departed (`Pindah`) and the deleted ("Data yang dihapus") keep theirs,
// so a new person may take none of them. Register numbers compare by value as the register
// numbers them ("12" is "0012"); a NIK compares as typed.

#include <QString>

#include <memory>

namespace db { class Database; }

namespace registerids {

// The check of many numbers on one connection (an import's rows, inside its write transaction,
// where no program can add or drop a table): the tables that hold numbers are found and their
// statements written once. whyTaken of the checker answers as whyTaken below.
class Checker {
public:
    explicit Checker(db::Database& penduduk, const QString& schema = {});
    ~Checker();
    QString whyTaken(const QString& noInduk, const QString& nik) const;

private:
    struct Found;
    db::Database& d_;
    QString schema_;
    mutable std::unique_ptr<Found> found_;
};

// Empty when both numbers are free; otherwise the reason in the office's words, naming the
// number, the person holding it and, outside the living register, where that person is now
// ("No. Induk 0012 sudah dipakai oleh SITI (pindah)"). The register number is looked for first.
// An empty number, a register number of value 0 (a person recorded without one) and an empty
// NIK are not looked for. schema is the alias under which penduduk.mdb is attached to the
// connection, empty when it is the connection's own file. A table the file lacks besides
// `PENDUDUK` (an older file) holds no number.
QString whyTaken(db::Database& penduduk, const QString& noInduk, const QString& nik,
                 const QString& schema = {});

// The check of a save: throws db::Error with whyTaken's text when a number is taken. Called
// inside the caller's transaction, so that the rows another program saved are seen and no row
// can come between the check and the insert; the thrown error rolls the transaction back.
void ensureFree(db::Database& penduduk, const QString& noInduk, const QString& nik,
                const QString& schema = {});

}  // namespace registerids
