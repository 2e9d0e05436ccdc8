#include "tax/frm_lapnjop2.h"

#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/text/Money.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"
#include "tax/TaxReportSheet.h"
#include "tax/TaxReports.h"
#include "tax/frm_lapnjop.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frm_lapnjop2::frm_lapnjop2() {
    setObjectName(QStringLiteral("frm_lapnjop2"));
    setCaption(QStringLiteral("Laporan bersyarat"));
    ui::FormBuilder make(this);
    Label1 = make.label("Label1", QStringLiteral("Kelompok bayar"));
    t_kelompok = ui::notStored(make.combo("t_kelompok"));   // the report's conditions
    t_kelompok->setMinimumContentsLength(24);
    Label10 = make.label("Label10", QStringLiteral("Tanggal bayar"));
    txt_tgl = ui::notStored(make.line("txt_tgl", 30));
    Label4 = make.label("Label4", QStringLiteral("Nama yang bayar"));
    t_pembayar = ui::notStored(make.combo("t_pembayar"));
    Command4 = make.button("Command4", QStringLiteral("Proses"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    auto* g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(t_kelompok, 0, 1);
    g->addWidget(Label10, 1, 0);
    g->addWidget(txt_tgl, 1, 1);
    g->addWidget(Label4, 2, 0);
    g->addWidget(t_pembayar, 2, 1);
    g->setColumnStretch(1, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(g);
    all->addWidget(Command4);
    all->addWidget(ProgressBar1);
    resize(400, 190);

    // Typing in the group box and picking a group both rebuild the payer list.
    connect(t_kelompok, &QComboBox::editTextChanged, this, [this] { resBayar(); });
    connect(t_kelompok, &QComboBox::activated, this, [this] { resBayar(); });
    connect(Command4, &QPushButton::clicked, this, [this] { baYar(); });
}

void frm_lapnjop2::Form_Load() { txt_tgl->setText(text::shortDate(sys::today())); }

void frm_lapnjop2::Form_Activate() { resBayar(); }

void frm_lapnjop2::Form_Unload(int&) {
    if (frm_lapnjop* reports = forms::find<frm_lapnjop>()) reports->setFormState(ui::WindowState::Normal);
}

void frm_lapnjop2::resBayar() {
    const QString typed = t_pembayar->currentText();
    t_pembayar->clear();
    try {
        auto d = sppt::open();
        t_pembayar->addItems(taxreports::payersOf(*d, t_kelompok->currentText()));
    } catch (const std::exception&) {
        // The list stays empty; the report itself says what it cannot read.
    }
    t_pembayar->setCurrentIndex(-1);
    t_pembayar->setEditText(typed);
}

void frm_lapnjop2::baYar() {
    // The date: empty asks whether every date is meant; text that is no date is refused.
    std::optional<QDate> date;
    if (txt_tgl->text().isEmpty()) {
        const ui::Answer a = ui::msgBox(
            QStringLiteral("Pengisian tanggal kosong\r\nApa pingin mengulang mengisikan tanggal?\r\n") +
                ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Isi tanggal lagi")},
                                    {ui::Answer::No, QStringLiteral("Semua tanggal di tampilkan")}}),
            ui::YesNo | ui::NoGoesOn);
        if (a == ui::Answer::Yes) {
            taxforms::focus(txt_tgl);
            return;
        }
    } else {
        const QDate d = text::readDate(txt_tgl->text());
        if (!d.isValid()) {
            ui::msgBox(QStringLiteral("Pengisian tanggal salah"), ui::OKOnly | ui::Critical,
                       QStringLiteral("Error Tanggal"));
            return;
        }
        txt_tgl->setText(text::shortDate(d));
        date = d;
    }
    const QString group = t_kelompok->currentText();
    const QString payer = t_pembayar->currentText();
    std::optional<common::LapExcel> lap = taxsheet::open(QStringLiteral("njop2009.dll"));
    if (!lap) return;
    taxsheet::make(*lap, ProgressBar1, [&] {
        auto d = sppt::open();
        const auto r = taxreports::datedReport(*d, {group, payer, date},
                                               [this](int pc) { ProgressBar1->setValue(pc); });
        const QString total = QStringLiteral("Jumlah kelompok ") + group + QStringLiteral(" dibayar ") +
                              (payer.isEmpty() ? QString() : QStringLiteral("oleh ") + payer) +
                              QStringLiteral(" tanggal ") + txt_tgl->text();
        taxsheet::billList(*lap, {QStringLiteral("Laporan NJOP yang sudah bayar oleh ") + payer, group,
                                  total, false, 4},
                           r.listed, r.listedTotal, r.due, r.paid);
    });
}
