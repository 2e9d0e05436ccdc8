#pragma once
// The boxes that hold an identity number show the widest one whole, on every form: a NIK and a
// family-card number (sixteen digits), a tax object number ("33.00.006.002-0062.0"), and the
// photo and signature file names made from a NIK (the signature's with a "T" after it).
//
//   idboxes::nik({txt_KTP, txt_ktpbpk, txt_ktpibu, txt_nokk});
//   idboxes::nop({t_njop});
//   idboxes::photoFiles({txt_file, txt_ttd});
//
// Call them once the boxes have their fonts; they only widen a box.

#include <initializer_list>

class QWidget;

namespace idboxes {

inline constexpr char WidestNik[] = "0000000000000000";
inline constexpr char WidestNop[] = "00.00.000.000-0000.0";
inline constexpr char WidestPhotoFile[] = "0000000000000000T";

void nik(std::initializer_list<QWidget*> boxes);   // a NIK or a family-card number
void nop(std::initializer_list<QWidget*> boxes);
void photoFiles(std::initializer_list<QWidget*> boxes);

}  // namespace idboxes
