/*
 * Decides on activation how the converter goes on: without Penduduk.mdb it shows the instructions
 * and ends the program, otherwise it shows FRM_DEPAN and unloads itself.
 */
#include "tools/convert/frm_cekdt.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "tools/convert/FRM_DEPAN.h"

namespace convert {

frm_cekdt::frm_cekdt() {
    setObjectName(QStringLiteral("frm_cekdt"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(120, 40);
    // The size has to be fixed first, because move() places the top left corner and half the
    // window is subtracted from the centre. A 120 x 40 window in an area of 1920 x 1040 goes to
    // (900, 500).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frm_cekdt::~frm_cekdt() = default;

QString frm_cekdt::warningText() {
    return QStringList{
        QStringLiteral("Letakan file ini ke folder Program Rukama berada"),
        QStringLiteral("Kemudian buka kembali"),
        QString(),
        QStringLiteral("Pilih File Data Excel dengan Ketentuan sbb :"),
        QStringLiteral("Baris Petama adalah nama kop pilihan [header fields]"),
        QStringLiteral("Baris kedua dan seterusnya data yang di masukkan ke program Rukama"),
        QStringLiteral("pada kolom 1 [A] adalah nomor induk desa [usahakan 6 digit contoh 000001] "),
        QStringLiteral("jika kosong maka data dianggap selesai"),
        QStringLiteral("oleh sebab itu jika data banyak jangan diberi sekatan baris kosong"),
        QStringLiteral("Info lebih lengkap baca Konventer excel.pdf atau hubungi programer"),
    }.join(u'\n');
}

void frm_cekdt::Form_Activate() {
    if (!sys::fileExists(QStringLiteral("Penduduk.mdb"))) {
        setFormState(ui::WindowState::Minimized);
        ui::msgBox(warningText(), ui::Exclamation, QStringLiteral("PEMBERI TAHUAAAAN......!!!!"));
        ui::endProgram();
        return;
    }
    // Shown before this form unloads, so the program is not left without a window between the two.
    forms::get<FRM_DEPAN>()->show();
    unload();
}

}  // namespace convert
