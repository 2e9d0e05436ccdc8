/*
 * Turns a row of a fixed table plus the values of one resident into a numbered, logged and printed
 * letter. A dialog first asks for a proposed number and an index code, both plain reads that
 * reserve nothing; produce then takes the real number inside a transaction. Control passes through
 * checks that can refuse, then the writes, then the merge, so a refusal costs no number. The table
 * is the only state kept between calls, and each call opens the letter log anew.
 */
#include "common/LetterProducers.h"

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/Numbering.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"

namespace letterproducers {

namespace {

// The alias has to be the same where the merge file is attached and where its record is written,
// so both take it from here.
constexpr const char kMerge[] = "merge";

const char kPendukungSK[] = "Pendukung Surat Keterangan belum ketemu";

// The log is the connection's own file, which is why the letternumber calls below pass an empty
// alias. Opening can throw db::Error, so callers do it inside a try block or inside the function
// given to numbering::propose.
db::DatabasePtr openLog() {
    return db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
}

// The type serves directly as a position in the Seting layout. One outside it, such as 99 or -1,
// is shown as its digits, so the refusal message can be built for a bad type too.
QString typeName(int type) {
    const auto& fields = layouts::setingSurat().fields;
    return type >= 0 && type < int(fields.size()) ? fields[type].name : QString::number(type);
}

// A number typed in the letter dialog's number box: a digit at its start, blanks skipped, as
// numbering::leadingValue reads it.
bool startsWithNumber(const QString& text) {
    // "  45/B" passes, while "B45", "-5", an empty box and one of blanks alone do not. The size
    // test comes first in both conditions, so the text is never read past its end.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

}  // namespace

// Built on the first call and constant afterwards, so the pointers find hands out stay valid. Two
// rows may share a type, as S_ramai and s_tauramai do with 20: they then draw from the same
// counter and differ in title and template.
const std::vector<Producer>& all() {
    using N = Number;
    static const std::vector<Producer> t = {
        {"S_Penduduk", 9, "Surat Keterangan Penduduk ", "2007022107.des",
         "Pendukung Surat Keterangan Penduduk belum ketemu", N::Typed, false},
        {"S_pergiKwn", 8, "Surat Pergi Kawin", "2007022106.des",
         "Pendukung Pergi Kawin belum ketemu", N::Typed, false},
        {"s_duplikatnikah", 17, "Permohonan Duplikat Nikah ", "2007022114.des",
         "Pendukung Surat Permohonan Duplikat Nikah belum ketemu", N::Typed, false},
        {"S_ketLair", 6, "Surat Keterangan Kelahiran ", "2007022104.des",
         "File pendukung belum ketemu", N::Typed, false},
        {"S_JPS", 10, "Surat Keterangan JPS ", "2007022108.des", "Pendukung JPS belum ketemu",
         N::Typed, false},
        {"S_TMampu", 11, "Surat Keterangan Tidak Mampu ", "2007022109.des",
         "Pendukung Surat Keterangan Tidak Mampu belum ketemu", N::Typed, false},
        {"S_IMUNISASI", 19, "Pengantar Imunisasi ", "2007022110.des",
         "Pendukung Surat Keterangan Imunisasi belum ketemu", N::Taken, false},
        {"S_SKCK", 18, "Pengantar SKCK ", "2007022100.des", "Pendukung SKCK belum ketemu",
         N::Typed, false},
        {"S_KETERANGAN", 5, "Surat Keterangan ", "2007022101.des",
         "Pendukung Surat Keterangan belum ketemu", N::Typed, false},
        {"s_pergi", 7, "Surat Keterangan Bepergian", "2007022105.des", kPendukungSK, N::Taken,
         false},
        {"S_ramai", 20, "Pengantar Izin Keramaian ", "2007022111.des", kPendukungSK, N::Typed,
         false},
        {"s_tauramai", 20, "Surat Pemberitahuan Keramaian ", "2007022139.des", kPendukungSK,
         N::Typed, false},
        {"S_Hilang", 21, "Pengantar Laporan Kehilangan ", "2007022112.des", kPendukungSK,
         N::Typed, false},
        {"S_Usaha", 12, "Surat Keterangan Usaha ", "2007022113.des", kPendukungSK, N::Typed,
         false},
        {"s_ketwali", 15, "Surat Keterangan Wali", "2007022136.des",
         "Pendukung Surat Keterangan Wali belum ketemu", N::Typed, false},
        {"s_ketwalihakim", 16, "Surat Keterangan Wali Hakim", "2007022137.des",
         "Pendukung Surat Keterangan Wali Hakim belum ketemu", N::Taken, false},
        {"s_ketsekolah", 14, "Surat Keringanan Sekolah ", "2007022138.des",
         "Pendukung Surat Keterangan Keringanan Sekolah belum ketemu", N::Typed, true},
        {"s_cerai", 23, "Permohonan Cerai  ", "20090515001.des",
         "Pendukung Surat Permohonan Cerai belum ketemu", N::Taken, false},
    };
    return t;
}

// The name must match in letter case too: "s_pergi" is found, "S_Pergi" is not. An unknown name
// gives nullptr, which the caller has to test before using the result.
const Producer* find(const QString& name) {
    for (const Producer& p : all())
        if (name == QLatin1String(p.name)) return &p;
    return nullptr;
}

QString logText(const Producer& p, const QString& nama, const QString& ktp,
                const QString& field22) {
    // No blank is added between title and name; it comes from the end of the title in the table.
    // "Surat Keterangan Usaha " with "Budi" and "123" gives "Surat Keterangan Usaha Budi NIK.123".
    const QString title = QString::fromUtf8(p.logTitle);
    if (p.pupilInLog) return title + nama + QStringLiteral(" untuk ") + field22;
    return title + nama + QStringLiteral(" NIK.") + ktp;
}

bool produce(const Producer& p, const Letter& letter) {
    const QString templ = QString::fromUtf8(p.templ);
    const QString title = QStringLiteral("ERROR SYSTEM");
    if (!common::templateReady(templ)) {
        ui::msgBox(QString::fromUtf8(p.missing), ui::OK | ui::Critical, title);
        return false;
    }
    // Record and number are declared outside the try block because they outlive the transaction:
    // the merge needs both, and the failure message needs the number.
    office::MergeRecord record;   // as written, so that the letter carries its own record
    long long taken = 0;
    try {
        auto d = openLog();
        // Attached before the transaction begins, so that the counter, the log row and the merge
        // record are committed or dropped together.
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)), QString::fromLatin1(kMerge));
        // The counter may differ from the type: a letter of type 12 whose Seting field names 5
        // counts on position 5. Reading it before the transaction lets a refusal return with
        // nothing to undo.
        const std::optional<int> counter = letternumber::counterChoice(*d, {}, p.type);
        if (!counter) {
            ui::msgBox(QStringLiteral("Nomor surat jenis \"%1\" belum diatur: pengaturan nomor surat "
                                      "tidak menunjuk penghitung 1 sampai 23.\nSurat tidak dibuat.")
                           .arg(typeName(p.type)),
                       ui::OK | ui::Critical, title);
            return false;
        }
        const QDateTime now = sys::now();
        // A text supplied with the letter wins over the producer's own. Field 22 is looked for
        // before it is read, since most letters need not carry it.
        const QString text = letter.logText.isEmpty()
                                 ? logText(p, letter.nama, letter.ktp,
                                           db::asText(letter.fields.count(22)
                                                          ? letter.fields.at(22) : QVariant()))
                                 : letter.logText;
        db::Transaction tx(*d);
        // The log row's group is the counter, not the letter's type, so letters sharing a counter
        // are logged under one group.
        taken = letternumber::take(*d, {}, *counter, text, *counter, now);
        residentmerge::Fields fields = letter.fields;
        // A box left as proposed, or emptied (no number typed), takes the next number: the letter
        // prints the number its log row holds, never 0.
        const bool untouched = letter.nosurat == letter.proposal;
        const bool typed = startsWithNumber(letter.nosurat);
        // Overwrites whatever the caller put in field 6. A typed number changes only the print:
        // with 13 taken and 45 typed, the counter and the log row still hold 13.
        fields[6] = (p.number == Number::Taken || untouched || !typed)
                        ? QString::number(taken)
                        : QString::number(numbering::leadingValue(letter.nosurat));
        record = residentmerge::write(*d, QString::fromLatin1(kMerge), fields);
        tx.commit();
    } catch (const db::Error& e) {
        // A commit that may have taken the number makes no letter, whose number may not stand.
        ui::msgBox(db::failureText({QStringLiteral("Nomor surat tidak dapat diambil; tidak ada yang disimpan.\n"), {},
                                    letternumber::mayBeTaken(taken)},
                                   e),
                   ui::OK | ui::Critical, title);
        return false;
    }
    // Runs only after the commit, so a failure here cannot give the number back; the last argument
    // supplies the words that tell the user so.
    return common::wordMerge(templ, record, QString::fromUtf8(p.missing), true, letternumber::takenNotMade(taken));
}

QString proposal(int type) {
    QString number;
    // The number stays empty unless a counter is found and read. Nothing is raised, so two dialogs
    // open at once can show the same proposal; produce settles which letter gets it.
    numbering::propose(numbering::Proposal::NoSurat, [&] {
        auto d = openLog();
        if (const std::optional<int> counter = letternumber::counterChoice(*d, {}, type))
            number = QString::number(letternumber::proposed(*d, {}, *counter));
    });
    return number;
}

QString indexCode(int type) {
    try {
        auto d = openLog();
        return letternumber::indexCode(*d, {}, type);
    } catch (const db::Error&) {
        // Unlike the proposal, a failure here shows no message; the caller sees only an empty
        // code.
        return {};
    }
}

}  // namespace letterproducers
