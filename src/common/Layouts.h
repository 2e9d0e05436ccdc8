#pragma once
// The table layouts of the shared databases, each defined once as data (field name, type,
// width, in order), and the named positions through which code reads and writes the fields:
//   row.text(Penduduk::NoInduk), key.setField(DesaKey::Backup, 4)
// The installer and the tests create the tables from these definitions.

#include "common/LayoutsDesaMsg.h"
#include "common/LayoutsDesalog.h"
#include "common/LayoutsEvents.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsMonthly.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsRegion.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "common/LayoutsSppt.h"
#include "common/LayoutsNjop.h"

// Database files, by role, under the names they ship with (the program folder unless the
// name says otherwise; sys::mapPath maps the drive-C names).
namespace dbfile {
inline constexpr const char Penduduk[] = "penduduk.mdb";
inline constexpr const char Setting[] = "setting.mdb";
inline constexpr const char DesaMsg[] = "desa.msg";
inline constexpr const char Desalog[] = "desalog.dll";
inline constexpr const char Doc[] = "doc.dll";
inline constexpr const char Telepon[] = "telepon.mdb";
inline constexpr const char Show[] = "show.mdb";
inline constexpr const char Keterangan[] = "Keterangan.mdb";
// The village officials (read by the letters for the head of a resident's hamlet).
inline constexpr const char Perangkat[] = "Perangkat.mdb";
inline constexpr const char VeziZode[] = "VeziZode.dll";
inline constexpr const char DesaST[] = "desaST201201.dll";
inline constexpr const char Comapl[] = "comapl.dll";
// Reporters and witnesses of births and deaths.
inline constexpr const char Saksi[] = "saksi201004.mdb";
// The stillbirth register.
inline constexpr const char Lahirmati[] = "Lahirmati.mdb";
// The empty resident database delivered with the installation: the register tables of
// penduduk.mdb without rows. Copied to make Penduduk.ktp, Pendpid.mdb, C:\intel\penduduk.prn
// and the register export Penduduk.des.
inline constexpr const char PendudukKosong[] = "Kosong.mdb";
// Working copies at fixed machine paths.
inline constexpr const char KeteranganWindows[] = "C:\\WINDOWS\\KETERANGAN.MDB";
inline constexpr const char KeteranganC[] = "c:\\keterangan.mdb";
inline constexpr const char Intel[] = "C:\\intel";
inline constexpr const char Lair[] = "C:\\intel\\lair.mdb";
inline constexpr const char Mati[] = "C:\\intel\\mati.mdb";
inline constexpr const char PindahMerge[] = "C:\\intel\\pindah.mdb";
inline constexpr const char PendudukPrn[] = "C:\\intel\\penduduk.prn";
inline constexpr const char DesaSet[] = "C:\\intel\\desa.set";
inline constexpr const char Pendpid[] = "Pendpid.mdb";
// The scratch tables of the monthly population report (an Access file despite its name).
inline constexpr const char LaporBulan[] = "laporbulan.asp";
}  // namespace dbfile
