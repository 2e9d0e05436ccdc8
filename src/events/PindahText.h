#pragma once
// The texts the departure form composes from its boxes: the destination on one line, the lines
// of the departure letter, the level of the move in words, and the parts of a letter number.
// Nothing is trimmed: a blank in a box stays in the text.

#include <QString>

#include "common/MoveLevel.h"

namespace pindahtext {

// The destination boxes and the region terms of the main window.
struct Tujuan {
    QString jalan, dukuh, rt, rw, ketDesa, desa, kecamatan, kabupaten, propinsi, negara;
    QString istilahDukuh, singkatDesa, singkatKecamatan, singkatKabupaten;
};

// `txt_tujuan`: street, hamlet with its term, RT/RW, kind of village and village, district,
// regency, province and country, cut to its first 100 characters.
QString tujuanLine(const Tujuan& t);

// Merge field 64: the whole destination address, first 200 characters.
QString alamatTujuan(const Tujuan& t);

// Merge field 76: street and hamlet ("term hamlet" without a street, the street alone without a
// hamlet).
QString jalanDukuh(const Tujuan& t);

// Merge field 79: the level of a move in words, from the first differing level (country not
// compared).
QString tingkatText(movelevel::Level level);

// The letter number shown in `L_Nosur` ("index/number/village code/year"), split from the right
// at "/": the index code keeps any "/" of its own.
struct NomorSurat {
    QString kode, nomor, desa, tahun;
};
NomorSurat splitNomor(const QString& shown);

}  // namespace pindahtext
