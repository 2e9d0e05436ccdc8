#include "install/Accessories.h"

#include "common/LayoutsAccessories.h"
#include "install/Installer.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace install {

namespace {

// Number 1 first; number 30 (Sinta) last.
const char* const kWuku[30] = {
    "Landep",     "Wukir",      "Kurantil", "Tolu",       "Gumbreg",      "Warigalit",
    "Warigagung", "Julungwangi", "Sungsang", "Galungan",  "Kuningan",     "Langkir",
    "Mandasiya",  "Julungpujut", "Pahang",   "Kuruwelut", "Marakeh",      "Tambir",
    "Medangkungan", "Maktal",   "Wuye",     "Manahil",    "Prangbakat",   "Bala",
    "Wugu",       "Wayang",     "Kulawu",   "Dukut",      "Watugunung",   "Sinta",
};

struct Day { const char* name; int neptu; const char* watak; };
const Day kDays[] = {
    {"Minggu", 5, "tenang dan suka menolong"},
    {"Senin", 4, "sabar dan pandai menyimpan rahasia"},
    {"Selasa", 3, "tegas dan berani mengambil keputusan"},
    {"Rabu", 7, "ramah dan mudah bergaul"},
    {"Kamis", 8, "berwibawa dan suka belajar"},
    {"Jum'at", 6, "jujur dan taat beribadah"},
    {"Sabtu", 9, "ulet dan tahan uji"},
};
struct Pasar { const char* name; int neptu; const char* rejeki; };
const Pasar kPasar[] = {
    {"Pon", 7, "rejeki datang dari usaha dagang"},
    {"Wage", 4, "rejeki datang perlahan tetapi langgeng"},
    {"Kliwon", 8, "rejeki datang dari kepercayaan orang lain"},
    {"Legi", 5, "rejeki datang dari pergaulan yang luas"},
    {"Pahing", 9, "rejeki datang dari kerja keras sendiri"},
};
const char* const kSaran[] = {
    "Baik untuk memulai pekerjaan baru.",
    "Baik untuk bersilaturahmi dengan kerabat.",
    "Sebaiknya berhati-hati dalam urusan uang.",
    "Baik untuk menanam dan membangun rumah.",
    "Sebaiknya menunda perjalanan jauh.",
};

struct Sign { const char* name; const char* text; };
const Sign kSigns[] = {
    {"Kapricorn", "Tekun dan bertanggung jawab; bulan ini kerja keras membawa hasil."},
    {"Aquarius", "Penuh gagasan baru; teman lama membawa kabar baik."},
    {"Pisces", "Peka dan penuh perasaan; jaga kesehatan dan istirahat cukup."},
    {"Aries", "Bersemangat dan berani; kendalikan emosi dalam perselisihan."},
    {"Taurus", "Sabar dan setia; keuangan membaik bila berhemat."},
    {"Gemini", "Cerdas dan pandai bicara; kesempatan datang lewat pergaulan."},
    {"Cancer", "Penyayang keluarga; rumah tangga membawa ketenangan."},
    {"Leo", "Percaya diri dan murah hati; kepemimpinan anda diuji."},
    {"Virgo", "Teliti dan rapi; pekerjaan yang tertunda dapat diselesaikan."},
    {"Libra", "Adil dan suka damai; keputusan penting sebaiknya dirundingkan."},
    {"Scorpio", "Teguh pendirian; rahasia lama mungkin terungkap."},
    {"Sagitarius", "Gemar bepergian; wawasan baru membuka rejeki."},
    {"Capricornus", "Disiplin dan hemat; akhir tahun membawa hasil kerja anda."},
};

}  // namespace

const char* wukuName(int number) {
    if (number < 1 || number > 30) return "";
    return kWuku[number - 1];
}

void deliverCalendarRows(db::Database& d) {
    // Sinta first, as the cycle is counted.
    for (int i = 0; i < 30; ++i) {
        const int number = i == 0 ? 30 : i;
        d.insert(Wukon::Table, {QString::number(i + 1), number, QString::fromUtf8(wukuName(number))});
    }
    int code = 1;
    for (const Day& day : kDays) {
        for (const Pasar& p : kPasar) {
            const int neptu = day.neptu + p.neptu;
            const QString key = QString::fromUtf8(day.name) + QLatin1Char(' ') + QString::fromUtf8(p.name);
            d.insert(Ramalan::Table,
                     {QString::number(code), key,
                      QStringLiteral("Neptu %1. Orang yang lahir pada %2 berwatak %3; %4. %5")
                          .arg(neptu)
                          .arg(key, QString::fromUtf8(day.watak), QString::fromUtf8(p.rejeki),
                               QString::fromUtf8(kSaran[neptu % 5]))});
            ++code;
        }
    }
    code = 1;
    for (const Sign& s : kSigns)
        d.insert(RamalanBintang::Table,
                 {QString::number(code++), QString::fromUtf8(s.name), QString::fromUtf8(s.text)});
}

void writeAccessoryFiles(const QString& programDir) {
    // The calendar's picture: a small drawn calendar sheet.
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 240));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient top(0, 0, 0, 34);
        top.setColorAt(0, QColor(200, 40, 40));
        top.setColorAt(1, QColor(150, 20, 20));
        p.fillRect(QRect(0, 0, 160, 34), top);
        // Shapes only: the installer runs without a desktop and has no fonts.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 230));
        p.drawEllipse(QRectF(36, 6, 10, 10));
        p.drawEllipse(QRectF(114, 6, 10, 10));
        p.setPen(QColor(120, 120, 120));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 7; ++c) {
                p.setBrush(c == 0 ? QColor(250, 210, 210) : QColor(255, 255, 255));
                p.drawRect(QRect(8 + c * 21, 42 + r * 19, 18, 15));
            }
    }
    const QString pic = QDir(programDir).filePath(QStringLiteral("tgl.pic"));
    if (!image.save(pic, "BMP")) throw Error(QStringLiteral("Tidak dapat menulis %1").arg(pic));

    const QString readme = QDir(programDir).filePath(QStringLiteral("baca rukama.txt"));
    QFile f(readme);
    if (!f.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Tidak dapat menulis %1").arg(readme));
    f.write(QStringLiteral(
                "Rukama - administrasi kependudukan desa\r\n"
                "\r\n"
                "Program dijalankan dari folder program kantor desa. Semua data disimpan di\r\n"
                "folder ini; salinan cadangan dibuat di folder \"Backup\" setiap kali program\r\n"
                "dimulai, bila diatur pada menu Seting.\r\n"
                "\r\n"
                "Kata kunci pengguna dapat diganti lewat menu \"Kunci hak pengolahan data\".\r\n")
                .toUtf8());
}

}  // namespace install
