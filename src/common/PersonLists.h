#pragma once
// The lists of a person's boxes on the entry forms (arrival, departure, voter), each filled
// from its list of setting.mdb. A box left null is not filled; a list that cannot be read
// leaves its box as it was and the others are still filled.
//
//   personlists::Boxes b;
//   b.gelarDepan = txt_gelardpn;  b.agama = txt_agama;  b.dukuh = txt_dukuh;  b.desa = "SUKAMAJU";
//   personlists::fill(*setting, b, personlists::Shown::Kept);

#include <QString>

class QComboBox;
namespace db { class Database; }

namespace personlists {

struct Boxes {
    QComboBox* gelarDepan = nullptr;
    QComboBox* gelarBelakang = nullptr;
    QComboBox* kelamin = nullptr;
    QComboBox* dukuh = nullptr;
    QString desa;   // the village whose hamlets the hamlet box offers
    QComboBox* darah = nullptr;
    QComboBox* pekerjaan = nullptr;
    QComboBox* status = nullptr;
    QComboBox* posisi = nullptr;
    QComboBox* urutKK = nullptr;   // the numbers of the positions
    QComboBox* pendidikan = nullptr;
    QComboBox* agama = nullptr;
    QComboBox* warga = nullptr;
    QComboBox* suku = nullptr;
    QComboBox* tempatTinggal = nullptr;
    QComboBox* tempatLahir = nullptr;
    QComboBox* photoKind = nullptr;       // kinds of picture file
    QComboBox* signatureKind = nullptr;
};

enum class Shown {
    Cleared,   // a filled box shows nothing
    Kept,      // a filled box shows again the text it showed
};

void fill(const db::Database& setting, const Boxes& boxes, Shown shown);

}  // namespace personlists
