#pragma once
// Fixture of the letter tests: the resident-form fixture with a resident shown, the letter
// numbering at known counters, the main window's terms, and helpers that read back the counter,
// the letter log, the merge record and the letter the word processor was asked to open.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "register/resa_fixture.h"
#include "common/LetterNumber.h"
#include "common/LetterProducers.h"
#include "common/ResidentMerge.h"
#include "platform/office/Letter.h"
#include "platform/office/Package.h"
#include "platform/sys/Launcher.h"

namespace letters_test {

class LetterTest : public resa::ResidentForm {
protected:
    void SetUp() override {
        resa::ResidentForm::SetUp();
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        ket = office->open(QString::fromUtf8(dbfile::Keterangan));
        setSeting(Setingan::Kabupaten, "SUKABUMI");
        setSeting(Setingan::Kecamatan, "CISAAT");
        setSeting(Setingan::KepalaDesa, "H. ENDANG");
        setSeting(Setingan::NIPKepalaDesa, "19650101");
        setSeting(Setingan::Sekdes, "ASEP");
        setSeting(Setingan::NIPCarik, "19700202");
        setSeting(Setingan::KabagKeuangan, "DEDI");
        setSeting(Setingan::NIPKeuangan, "19750303");
        setSeting(Setingan::KodeSurat, "2002");
        setSeting(Setingan::MasaBerlakuSurat, "30");
        setSeting(Setingan::AwalanKepalaDesa, "Pj");
        addResident("000101", "3202100101850001", "Budi Santoso",
                    {{Penduduk::NoKK, "3202100001"}, {Penduduk::TempatLahir, "SUKABUMI"},
                     {Penduduk::TanggalLahir, QDate(1985, 8, 15)}, {Penduduk::JenisKelamin, "L"},
                     {Penduduk::Agama, "ISLAM"}, {Penduduk::Pekerjaan, "PETANI"},
                     {Penduduk::Alamat, "JL. MAWAR 5"}, {Penduduk::RT, "001"}, {Penduduk::RW, "002"},
                     {Penduduk::Dukuh, "KRAJAN"}, {Penduduk::Desa, "SUKAMAJU"}});
    }

    // The resident form showing Budi Santoso.
    Frm_IsiPenduduk* shown() {
        Frm_IsiPenduduk* f = form();
        lookUp(f, QStringLiteral("000101"));
        return f;
    }

    void setCounter(int pos, const QVariant& v) {
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(pos), v}});
    }
    void setChoice(int type, const QVariant& v) {
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::counterChoice(type), v}});
    }
    // The counter a letter type counts on, as the office's numbering settings name it.
    int counterOfType(int type) const { return letternumber::counterOf(*log, {}, type); }
    long long counter(int pos) const {
        return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][pos]);
    }
    std::vector<std::vector<QVariant>> letterLog() const {
        return log->select(QString::fromUtf8(LogSurat::Table));
    }
    QString merge(int field) const {
        return db::asText(ket->select(QString::fromUtf8(OfficeAddressList::Table))[0][field]);
    }
    std::vector<QString> opened() const {
        std::vector<QString> out;
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) out.push_back(s.target);
        return out;
    }
    // The text of the last letter shown; fails the test when none was, when a merge field is
    // left or when an XML part does not parse.
    QString lastLetter() const {
        const auto docs = opened();
        if (docs.empty()) {
            ADD_FAILURE() << "no letter was shown";
            return {};
        }
        office::detail::Package p;
        EXPECT_TRUE(p.read(docs.back()));
        for (const QString& n : p.names()) {
            if (!n.endsWith(QStringLiteral(".xml"))) continue;
            QXmlStreamReader x(p.get(n));
            while (!x.atEnd()) x.readNext();
            EXPECT_FALSE(x.hasError()) << n.toStdString();
        }
        office::Letter l;
        EXPECT_TRUE(l.open(docs.back()));
        EXPECT_EQ(l.mergeFieldCount(), 0);
        const QString t = l.text();
        EXPECT_FALSE(t.contains(QChar(0xAB))) << t.toStdString();
        return t;
    }
    void removeTemplate(const char* name) { QFile::remove(office->path(QString::fromUtf8(name))); }

    db::DatabasePtr ket;
};

}  // namespace letters_test
