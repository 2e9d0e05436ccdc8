#include "accessories/tanggalan.h"

#include "accessories/CalendarRules.h"
#include "accessories/Frm_ramalan.h"
#include "common/HariPasaran.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsRegion.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString longDate(const QDate& d) { return text::format(d, QStringLiteral("dd mmmm yyyy")); }

template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

QLabel* named(QLabel* l, const char* name) {
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

}  // namespace

tanggalan::tanggalan() {
    setObjectName(QStringLiteral("tanggalan"));
    setCaption(QStringLiteral("Tanggalan"));

    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGridVisible(true);
    // Month and weekday names in Indonesian, as everywhere else in the program.
    Calendar1->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    // The day sought: no table keeps it.
    Text1 = ui::notStored(new QLineEdit(this));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = ui::notStored(new QLineEdit(this));
    Text2->setObjectName(QStringLiteral("Text2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Command2 = new QPushButton(QStringLiteral("Proses"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Mencari hari berdasarkan pengisian data"));
    Command1 = new QPushButton(QStringLiteral("Ramalan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Meramal berdasarkan hari terpilih"));
    keluar = new QPushButton(QStringLiteral("Keluar"), this);
    keluar->setObjectName(QStringLiteral("keluar"));
    keluar->setToolTip(QStringLiteral("Keluar dari program tanggal"));

    Label1 = named(new QLabel(QStringLiteral("Tanggal terpilih"), this), "Label1");
    Label3 = named(new QLabel(this), "Label3");
    Label5 = named(new QLabel(this), "Label5");
    l_wuku = named(new QLabel(this), "l_wuku");
    l_bintang = named(new QLabel(this), "l_bintang");
    l_hari = named(new QLabel(this), "l_hari");
    l_tgl = named(new QLabel(this), "l_tgl");
    l_jam = ui::FormBuilder(this).clock("l_jam", QStringLiteral("Jam "));
    lbl_statusbar = named(new QLabel(this), "lbl_statusbar");
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    for (QLabel* l : {Label1, Label3}) l->setFont(big);
    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setFixedSize(160, 120);

    // Layout: the calendar and the chosen date's panel on the left, today's panel and the
    // picture on the right, the status strip at the bottom.
    auto* chosen = new QGroupBox(this);
    auto* cg = new QGridLayout(chosen);
    cg->addWidget(Label1, 0, 0, 1, 2);
    cg->addWidget(Label3, 1, 0, 1, 2);
    cg->addWidget(Label5, 2, 0, 1, 2);
    cg->addWidget(new QLabel(QStringLiteral("Wuku"), chosen), 3, 0);
    cg->addWidget(l_wuku, 3, 1);
    cg->addWidget(new QLabel(QStringLiteral("Bintang"), chosen), 4, 0);
    cg->addWidget(l_bintang, 4, 1);

    auto* move = new QGroupBox(this);
    auto* mg = new QGridLayout(move);
    mg->addWidget(new QLabel(QStringLiteral("Tanggal"), move), 0, 0);
    mg->addWidget(Text1, 0, 1);
    mg->addWidget(new QLabel(QStringLiteral("Jumlah hari"), move), 1, 0);
    mg->addWidget(Text2, 1, 1);
    mg->addWidget(Combo1, 1, 2);
    mg->addWidget(Command2, 1, 3);

    auto* today = new QGroupBox(QStringLiteral("Tgl Sekarang"), this);
    auto* tg = new QGridLayout(today);
    tg->addWidget(l_hari, 0, 0);
    tg->addWidget(l_tgl, 1, 0);
    tg->addWidget(l_jam, 2, 0);
    tg->addWidget(Image1, 3, 0, Qt::AlignCenter);

    auto* all = new QGridLayout(this);
    all->addWidget(Calendar1, 0, 0);
    all->addWidget(today, 0, 1);
    all->addWidget(chosen, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(keluar);
    buttons->addStretch();
    all->addLayout(buttons, 1, 1);
    all->addWidget(move, 2, 0, 1, 2);
    all->addWidget(lbl_statusbar, 3, 0, 1, 2);

    connect(Calendar1, &QCalendarWidget::clicked, this,
            [this](const QDate& d) { Text1->setText(text::shortDate(d)); });
    connect(Calendar1, &QCalendarWidget::activated, this,
            [this](const QDate& d) { Text1->setText(text::shortDate(d)); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { syncCalendar(); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { Combo1->setFocus(); });
    Combo1->installEventFilter(this);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(keluar, &QPushButton::clicked, this, [this] { unload(); });

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

tanggalan::~tanggalan() = default;

void tanggalan::Form_Load() {
    Text1->setText(text::shortDate(sys::today()));
    try {
        settatik_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Settatik)));
        settatik_->require(layouts::wukon());
    } catch (...) {
        // Said once as the window opens; the wuku then shows the day number.
        if (!ui::reportIfDamaged())
            ui::msgBox(QStringLiteral("Berkas %1 tidak dapat dibuka").arg(QString::fromUtf8(dbfile::Settatik)),
                       ui::OK | ui::Critical);
        settatik_.reset();
    }
}

void tanggalan::Form_Activate() {
    step([this] {
        if (Combo1->count() != 2) {
            Combo1->clear();
            Combo1->addItems({QStringLiteral("Maju"), QStringLiteral("Mundur")});
        }
        if (Combo1->currentText().isEmpty()) Combo1->setCurrentIndex(0);
    });
    step([this] { keluar->setFocus(); });
    const QDate today = sys::today();
    step([&] {
        if (Text1->text().isEmpty()) {
            Text1->setText(text::shortDate(today));
            Calendar1->setSelectedDate(today);
        } else {
            syncCalendar();
        }
    });
    step([&] {
        const QString day = text::dayName(today) + QLatin1Char(' ') + kalender::marketDay(today);
        l_hari->setText(day);
        l_tgl->setText(longDate(today));
        lbl_statusbar->setText(day + QStringLiteral(", ") + longDate(today));
    });
    step([this] {
        // A missing or unreadable picture leaves the one the window has.
        const QImage picture = ui::PictureBox::readImage(sys::mapPath(QStringLiteral("tgl.pic")));
        if (!picture.isNull()) Image1->setPicture(picture);
    });
}

QDate tanggalan::chosenDate() const { return text::readDate(Text1->text()); }

void tanggalan::syncCalendar() {
    const QDate d = chosenDate();
    if (d.isValid()) Calendar1->setSelectedDate(d);
}

bool tanggalan::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // "Proses" takes the focus only while there is a count to move by.
            if (Command2->isEnabled()) Command2->setFocus();
            else Text2->setFocus();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void tanggalan::Command2_Click() {
    step([this] {
        const QDate d = chosenDate();
        if (!d.isValid()) return;
        const qint64 n = kalender::dayCount(Text2->text());
        const QDate moved = Combo1->currentText() == QLatin1String("Maju") ? d.addDays(n) : d.addDays(-n);
        Text1->setText(text::shortDate(moved));
        Calendar1->setSelectedDate(moved);
    });
    Text2->clear();
}

void tanggalan::Command1_Click() {
    // The labels are written before the window shows: its first activation looks them up.
    Frm_ramalan* f = forms::get<Frm_ramalan>();
    f->l_hari->setText(Label3->text());
    f->l_tgl->setText(Text1->text());
    f->l_wuku->setText(l_wuku->text());
    f->l_bintang->setText(l_bintang->text());
    f->show();
}

void tanggalan::Timer1_Timer() {
    step([this] { Command2->setEnabled(!Text2->text().isEmpty()); });
    step([this] { l_jam->setText(QStringLiteral("Jam ") + text::timeText(sys::now().time())); });
    const QDate d = chosenDate();
    step([&] { Label3->setText(kalender::dayLabel(d)); });
    step([&] {
        const QDate today = sys::today();
        // A date box that reads as no date: the line follows the calendar's last date.
        Label5->setText(kalender::ageLine(d.isValid() ? d : Calendar1->selectedDate(), today));
    });
    if (d.isValid()) {
        step([this] { RamaL(); });
        step([this] { BINTANG(); });
    }
    step([&] { Label1->setText(d.isValid() ? longDate(d) : Text1->text()); });
}

void tanggalan::RamaL() {
    const QDate d = chosenDate();
    if (!d.isValid()) return;
    l_wuku->setText(QString::number(hariNomor(d)));
    if (!settatik_) return;
    const int number = kalender::wukuNumber(d);
    // The whole table, first to last: the last row of the number names it.
    for (const auto& row : settatik_->select(QString::fromUtf8(Wukon::Table)))
        if (db::asInteger(row[Wukon::Nomor]) == number) l_wuku->setText(db::asText(row[Wukon::Nama]));
}

void tanggalan::BINTANG() {
    const QDate d = chosenDate();
    if (d.isValid()) l_bintang->setText(kalender::zodiac(d));
}
