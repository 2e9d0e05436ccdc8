/*
 * Holds the fixed button tables of the three toolbars and the programs behind the game buttons,
 * and draws a button's picture from its colour and glyph. The tables are filled once and handed
 * out by constant reference, so callers share the same rows, and row order is button order. The
 * games sit in a table of their own, tied to the second toolbar by key. A small parser turns a
 * stored docking position into an Align number.
 */
#include "shell/Toolbars.h"

#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace toolbars {

namespace {

// Shorthand for the fourth column of the button tables, Button::hidden: H is true, V is false.
constexpr bool H = true;
constexpr bool V = false;

// Colours of the button pictures, one per kind of task.
constexpr unsigned kRegister = 0x2E7D32;   // population register
constexpr unsigned kSearch = 0x1565C0;
constexpr unsigned kMoney = 0xEF6C00;
constexpr unsigned kTools = 0x546E7A;
constexpr unsigned kOffice = 0x6A1B9A;
constexpr unsigned kMedia = 0xC62828;
constexpr unsigned kGame = 0x00838F;
constexpr unsigned kExit = 0xB71C1C;

// clang-format off
const std::vector<Button> kToolbar1 = {
    {"Master", "Penduduk", "Melihat/mengisikan data rincian tiap warga (F3)", V, "Frm_IsiPenduduk", "Pd", kRegister},
    {"datang_st", "Datang", "Memasukkan data warga yang datang (F6)", V, "Frm_Pendatang", "Dt", kRegister},
    {"lair_mst", "Kelahiran", "Memasukkan data kelahiran (F4)", V, "Frm_Kelahiran", "Lh", kRegister},
    {"lairm_st", "Lair Mati", "Memasukkan data bayi lahir mati", V, "frm_Kelahiranmati", "LM", kRegister},
    {"mati_st", "Meninggal", "Mencatat data warga meninggal (F5)", V, "Frm_Meninggal", "Mn", kRegister},
    {"Pindah_st", "Pindah", "Pencatatan data warga yang pindah (F7)", V, "Frm_pindah", "Pi", kRegister},
    {"ca1", "Cari Warga", "Mencari/melihat data warga [F1]", V, "Frm_cari", "Cr", kSearch},
    {"kk_bar", "Kartu KK", "Melihat Rincian Kartu Keluarga [F2]", V, "Frm_RincianKK", "KK", kSearch},
    {"", "", "", V, "", "", 0},
    {"jornal_Bar", "Jornal", "Memasukkan Transaksi Keuangan [F9]", V, "isi_jornal", "Jr", kMoney},
    {"pbb_bar", "PBB", "Memasukkan Transaksi Pembayaran Pajak [F8]", V, "", "Rp", kMoney},
    {"telp_bar", "Telepon", "Melihat data Nomor Telepon (F11)", H, "Telpon", "Tp", kTools},
    {"Tgl_bar", "Aplikasi", "Memanggil Aplikasi lain", H, "Frm_bacaProgram", "Ap", kTools},
    {"barban", "Bantuan", "Melihat Bantuan Program [Shift+F1]", H, "", "?", kTools},
    {"barhps", "Hapus", "Menghapus File Backupan", H, "", "Hp", kTools},
    {"lap_bar", "Laporan", "Menampilkan Laporan", V, "frm_lapshow", "Lp", kSearch},
    {"", "", "", V, "", "", 0},
    {"metu", "Keluar", "Keluar dari Program [Alt+F4]", V, "", "X", kExit},
};

// The numbers in the keys are not positions: there is no game3, so game4 is the third button and
// game5 the fourth. kGames below carries the same keys in the same order, so a game added, moved
// or removed here needs the same change there.
const std::vector<Button> kToolbar2 = {
    {"game1", "Freecell", "Game Freecell", V, "", "Fc", kGame},
    {"game2", "Solitaire", "Game Solitaire", V, "", "So", kGame},
    {"game4", "Spider", "Game Spider", V, "", "Sp", kGame},
    {"game5", "Mines", "Game Minesweeper", V, "", "Mi", kGame},
    {"game6", "Hearts", "Game Hearts", V, "", "He", kGame},
    {"game7", "Mahjongg", "Game Mahjongg", V, "", "Mj", kGame},
    {"game8", "Catur", "Game Catur", V, "", "Ct", kGame},
    {"game9", "Sudoku", "Game Sudoku", V, "", "Su", kGame},
    {"game10", "Tetravex", "Game Tetravex", V, "", "Tv", kGame},
    {"game11", "Robot", "Game Robot", V, "", "Rb", kGame},
    {"game12", "Ular", "Game Ular", V, "", "Ul", kGame},
    {"game13", "Klotski", "Game Klotski", V, "", "Kl", kGame},
    {"game14", "Taquin", "Game Taquin", V, "", "Tq", kGame},
    {"game15", "Lampu", "Game Mematikan Lampu", V, "", "La", kGame},
    {"game16", "Reversi", "Game Reversi", V, "", "Rv", kGame},
    {"game17", "Empat Baris", "Game Empat Sebaris", H, "", "4B", kGame},
    {"game18", "Swell Foop", "Game Swell Foop", H, "", "Sf", kGame},
    {"game19", "Atomix", "Game Atomix", H, "", "At", kGame},
    {"game20", "Quadrapassel", "Game Quadrapassel", H, "", "Qp", kGame},
    {"game21", "Lima Bola", "Game Lima Bola atau Lebih", H, "", "5B", kGame},
};

// Rows with an empty key are separators and take up a position like a button: the first one here
// is row 6, after bartgl. The separator after barpoin is hidden, as barpoin itself is; the other
// two are visible.
const std::vector<Button> kToolbar3 = {
    {"barexplorer", "Explorer", "Explorer [Default]", V, "", "Ex", kTools},
    {"barkeyboard", "Keyboard", "Aplikasi Keyboard", V, "", "Kb", kTools},
    {"barkalkulator", "Kalkulator", "Aplikasi Kalkulator", V, "", "+-", kTools},
    {"bartelp", "Telpon", "Buku Telpon", V, "Telpon", "Tp", kTools},
    {"bartgl", "Tanggal", "Tanggalan", V, "tanggalan", "Tg", kTools},
    {"", "", "", V, "", "", 0},
    {"bardvd", "Cyberlink", "Player Cyberlink PowerDVD ", H, "", "DV", kMedia},
    {"barjet", "Jet Audio", "Player JetAudio", H, "", "JA", kMedia},
    {"barplayer", "MPlayer", "Windows Media Player", V, "", "MP", kMedia},
    {"barwinamp", "Winamp", "Winamp", V, "", "Wa", kMedia},
    {"barword", "Ms.Word", "Microsoft Word", V, "", "W", kOffice},
    {"barexcel", "Ms.Excel", "Microsoft Excel", V, "", "X", kOffice},
    {"barpoin", "PwrPoint", "Microsoft PowerPoint", H, "", "P", kOffice},
    {"", "", "", H, "", "", 0},
    {"barnote", "Notepad", "NotePad", V, "", "Nt", kTools},
    {"barwordpad", "Wordpad", "Wordpad", H, "", "Wp", kTools},
    {"barpain", "Paint", "Paint untuk menggambar", H, "", "Pt", kTools},
    {"barclean", "CleanUp", "Membersihkan file tidak terpakai", H, "", "Cl", kTools},
    {"b_etas", "Task M.", "Task Manager / Melihat  Program yang aktif/terbuka", V, "", "TM", kTools},
    {"tentang", "Tentang", "Tentang Program ini", V, "frmAbout", "i", kSearch},
    {"", "", "", V, "", "", 0},
    {"barshut", "Shutdown", "Mematikan Komputer", V, "", "Of", kExit},
};

// Ties each button key of kToolbar2 to a file name and a way of starting it. The last column is
// part of the choice: lightsoff alone is marked ProgramFolder, and game16 to game21 are marked
// BareNameMaximized.
const std::vector<Game> kGames = {
    {"game1", "freecell.exe", Game::CardGame},
    {"game2", "sol.exe", Game::CardGame},
    {"game4", "spider.exe", Game::CardGame},
    {"game5", "winmine.exe", Game::BareName},
    {"game6", "mshearts.exe", Game::BareName},
    {"game7", "gnome-mahjongg", Game::BareName},
    {"game8", "gnome-chess", Game::BareName},
    {"game9", "gnome-sudoku", Game::BareName},
    {"game10", "gnome-tetravex", Game::BareName},
    {"game11", "gnome-robots", Game::BareName},
    {"game12", "gnome-nibbles", Game::BareName},
    {"game13", "gnome-klotski", Game::BareName},
    {"game14", "gnome-taquin", Game::BareName},
    {"game15", "lightsoff", Game::ProgramFolder},
    {"game16", "iagno", Game::BareNameMaximized},
    {"game17", "four-in-a-row", Game::BareNameMaximized},
    {"game18", "swell-foop", Game::BareNameMaximized},
    {"game19", "atomix", Game::BareNameMaximized},
    {"game20", "quadrapassel", Game::BareNameMaximized},
    {"game21", "five-or-more", Game::BareNameMaximized},
};
// clang-format on

}  // namespace

// The reference stays valid while the program runs. The tables are filled during static
// initialisation, so a static initialiser in another source file must not count on finding rows in
// them.
const std::vector<Button>& toolbar1() { return kToolbar1; }
const std::vector<Button>& toolbar2() { return kToolbar2; }
const std::vector<Button>& toolbar3() { return kToolbar3; }

const std::vector<Button>& buttons(int toolbar) {
    switch (toolbar) {
    case 1: return kToolbar1;
    case 2: return kToolbar2;
    // Any number other than 1 or 2 ends here, so 0 or 4 also gives the third table instead of an
    // error.
    default: return kToolbar3;
    }
}

const std::vector<Game>& games() { return kGames; }

// Button 4 is counted by position, which is key game5; its table caption is the short form. Key
// game4 is another button, Spider.
QString game4LongCaption() { return QStringLiteral("Minesweeper"); }
QString game4ShortCaption() { return QStringLiteral("Mines"); }

int alignFromText(const QString& stored) {
    // Counts the leading ASCII digits. isDigit() also accepts digits of other scripts, hence the
    // limit of 128. Blanks and signs are not skipped, so " 3" and "-1" have no leading digits and
    // read as 0.
    int i = 0;
    while (i < stored.size() && stored[i].isDigit() && stored[i].unicode() < 128) ++i;
    if (i == 0) return Default;
    bool ok = false;
    const int n = stored.left(i).toInt(&ok);
    // A run of digits too long for an int clears ok and gives -1, just as a number above 4 does.
    // "3x" gives 3 (Left), "7" gives -1.
    return (ok && n >= Default && n <= Right) ? n : -1;
}

// Draws the picture afresh at each of three sizes instead of scaling one, so that edges and
// letters stay sharp. Measures are fractions of the size, which keeps the proportions alike.
// QPixmap needs a running QGuiApplication, so this cannot be called before one exists.
QIcon makeIcon(const Button& button) {
    QIcon icon;
    for (const int size : {24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The tables hold 0xRRGGBB; the top byte is filled in for full opacity, so 0x1565C0
        // becomes 0xFF1565C0.
        const QColor base(QRgb(0xFF000000u | button.color));
        QLinearGradient g(0, 0, 0, size);
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(1, base.darker(115));
        QPainterPath path;
        // The margin keeps the outline inside the pixmap, since half the pen's width falls outside
        // the path. At 48 pixels the margin is 2.88, the square 42.24 wide and the corner radius
        // 10.56, while the pen is 2 wide and reaches out by 1.
        const qreal m = size * 0.06;
        path.addRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size * 0.22, size * 0.22);
        p.fillPath(path, g);
        p.setPen(QPen(base.darker(160), size / 24.0));
        p.drawPath(path);
        QFont f(QStringLiteral("DejaVu Sans"));
        const QString glyph = QString::fromUtf8(button.glyph);
        f.setBold(true);
        // Two letters need a smaller font to fit the square. At 32 pixels a pair is drawn at 13
        // and a single letter at 18, as the cast drops the fraction.
        f.setPixelSize(int(size * (glyph.size() > 1 ? 0.42 : 0.58)));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
        // Painting is ended before the pixmap goes into the icon, so the drawing is finished and
        // the pixmap is no longer in use as a paint device.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace toolbars
