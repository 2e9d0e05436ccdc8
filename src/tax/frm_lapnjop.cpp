#include "tax/frm_lapnjop.h"

#include "platform/office/Workbook.h"
#include "platform/text/Money.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "shell/TaxHost.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"
#include "tax/TaxReportSheet.h"
#include "tax/TaxReports.h"
#include "tax/frm_lapnjop2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frm_lapnjop::frm_lapnjop() {
    setObjectName(QStringLiteral("frm_lapnjop"));
    setCaption(QStringLiteral("Laporan"));
    ui::FormBuilder make(this);
    Label4 = make.label("Label4", QStringLiteral("Kelompok bayar"));
    t_kelompok = ui::notStored(make.combo("t_kelompok"));   // the group reported
    t_kelompok->setMinimumContentsLength(24);
    Command1 = make.button("Command1", QStringLiteral("Rincian yang sudah bayar"));
    Command2 = make.button("Command2", QStringLiteral("Rincian yang belum bayar"));
    Command5 = make.button("Command5", QStringLiteral("Semua data kelompok terpilih"));
    Command3 = make.button("Command3", QStringLiteral("Laporan Global"));
    Command4 = make.button("Command4", QStringLiteral("Rincian pembayar per tanggal"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    auto* top = new QGridLayout;
    top->addWidget(Label4, 0, 0);
    top->addWidget(t_kelompok, 0, 1);
    top->setColumnStretch(1, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    for (QPushButton* b : {Command1, Command2, Command5, Command3, Command4}) {
        b->setMinimumHeight(30);
        all->addWidget(b);
    }
    all->addWidget(ProgressBar1);
    resize(380, 300);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void frm_lapnjop::Form_Activate() {
    taxhost::holdMainWindow();
    // The groups, here and in the dated report's box (that form is made, not shown), renewed
    // keeping the group chosen in each.
    frm_lapnjop2* dated = forms::get<frm_lapnjop2>();
    QStringList groups;
    try {
        auto d = sppt::open();
        groups = sppt::groupNames(*d);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
    ui::refillCombo(t_kelompok, groups);
    ui::refillCombo(dated->t_kelompok, groups);
    groupCount_ = int(groups.size());
}

void frm_lapnjop::Form_Unload(int&) { taxhost::releaseMainWindow(); }

void frm_lapnjop::Command1_Click() { listReport(Kind::Paid); }
void frm_lapnjop::Command2_Click() { listReport(Kind::Unpaid); }
void frm_lapnjop::Command5_Click() { listReport(Kind::All); }

void frm_lapnjop::listReport(Kind kind) {
    const QString group = t_kelompok->currentText();
    if (group.isEmpty()) {
        ui::msgBox(QStringLiteral("Pilih kelompoknya dulu ya...."), ui::OKOnly | ui::Critical);
        return;
    }
    std::optional<common::LapExcel> lap = taxsheet::open(QStringLiteral("njop2009.dll"));
    if (!lap) return;
    taxsheet::make(*lap, ProgressBar1, [&] {
        auto d = sppt::open();
        const auto bills = taxreports::readBills(*d, {taxreports::BillScope::Kind::Group, group},
                                                 [this](int pc) { ProgressBar1->setValue(pc); });
        const auto r = taxreports::listReport(bills, group,
                                              kind == Kind::Paid     ? taxreports::ListKind::Paid
                                              : kind == Kind::Unpaid ? taxreports::ListKind::Unpaid
                                                                     : taxreports::ListKind::All);
        const QString title = kind == Kind::Paid     ? QStringLiteral("Laporan NJOP yang sudah bayar")
                              : kind == Kind::Unpaid ? QStringLiteral("Laporan NJOP yang belum bayar")
                                                     : QStringLiteral("Laporan NJOP semua data kelompok");
        taxsheet::billList(*lap, {title, group, QStringLiteral("J U M L A H "), true, 5}, r.listed,
                           r.listedTotal, r.due, r.paid);
    });
}

void frm_lapnjop::Command3_Click() {
    if (t_kelompok->count() > 0) t_kelompok->setCurrentIndex(0);
    std::optional<common::LapExcel> lap = taxsheet::open(QStringLiteral("njop2009t.dll"));
    if (!lap) return;
    QStringList groups;
    for (int i = 0; i < groupCount_ && i < t_kelompok->count(); ++i) groups << t_kelompok->itemText(i);
    taxsheet::make(*lap, ProgressBar1, [&] {
        auto d = sppt::open();
        const auto figures = taxreports::recap(*d, groups, [this](int pc) { ProgressBar1->setValue(pc); });
        lap->write(1, 1, QStringLiteral("Laporan Rekapitulasi NJOP"));
        const char* heads[] = {"Nomor", "Kelompok", "Baku", "Dibayar", "Sisa tagihan", "%pembayaran", "%Tagihan"};
        for (int c = 1; c <= 7; ++c) lap->write(4, c, QString::fromUtf8(heads[c - 1]));
        lap->allBorders(4, 1, 4, 7);
        const QString pct = QStringLiteral("#,###.##%");
        const auto figureRow = [&](int row, text::Money baku, text::Money dibayar) {
            const text::Money sisa = *text::checkedSub(baku, dibayar);
            lap->write(row, 3, text::groupedRupiah(baku));
            lap->write(row, 4, text::groupedRupiah(dibayar));
            lap->write(row, 5, text::groupedRupiah(sisa));
            if (auto s = taxsheet::share(dibayar, baku, pct)) lap->write(row, 6, *s);
            if (auto s = taxsheet::share(sisa, baku, pct)) lap->write(row, 7, *s);
            lap->allBorders(row, 1, row, 7);
        };
        int row = 4;
        text::Money baku, dibayar;
        for (size_t i = 0; i < figures.size(); ++i) {
            ++row;
            t_kelompok->setCurrentIndex(int(i));
            lap->write(row, 1, QString::number(i + 1));
            lap->write(row, 2, figures[i].name);
            figureRow(row, figures[i].baku, figures[i].dibayar);
            baku = taxreports::add(baku, figures[i].baku);
            dibayar = taxreports::add(dibayar, figures[i].dibayar);
        }
        row += 2;
        lap->write(row, 2, QStringLiteral("Jumlah se-Desa"));
        figureRow(row, baku, dibayar);
        lap->sheet()->setHorizontalAlignment(office::Range(5, 3, row + 5, 7), office::HAlign::Right);
    });
}

void frm_lapnjop::Command4_Click() {
    frm_lapnjop2* dated = forms::get<frm_lapnjop2>();
    dated->show();
    // The group handed over; the dated form rebuilds its payer list for it at once.
    dated->t_kelompok->setEditText(t_kelompok->currentText());
    setFormState(ui::WindowState::Minimized);
}
