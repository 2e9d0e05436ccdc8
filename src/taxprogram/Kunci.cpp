#include "taxprogram/Kunci.h"

#include "common/LayoutsDesaMsg.h"
#include "common/LayoutsNjop.h"
#include "common/Password.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "common/ModTransparant.h"
#include "shell/TaxHost.h"
#include "shell/UserStore.h"
#include "taxprogram/Menu_Utama.h"

#include <QGridLayout>
#include <functional>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace taxprogram {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The office's master login of the tax program; false when it is not set (no users' file of the
// main program either). A check that cannot be carried out throws: a users' file that is damaged
// or held by another program its db::DamagedFile; that is no wrong password.
bool masterLoginMatches(const QString& user, const QString& pass) {
    if (!sys::fileExists(sys::mapPath(QString::fromUtf8(kDesaMsgFile)))) return false;
    UserStore store = UserStore::open();
    return store.CheckMasterPassword(QString::fromUtf8(DesaMaster::LoginPbb), masterLoginText(user, pass));
}

// Runs one step of the check; false once the office has been told why it could not be carried
// out. The users cannot be read (damaged, or held by another program that is writing them): the
// office is told which file and what is wrong with it. Nobody's password was wrong then: no attempt
// counts and the boxes keep what was typed.
bool checkRan(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const db::DamagedFile& e) {
        ui::reportDamaged(e);
    } catch (const std::exception& e) {
        tellPasswordNotChecked(QString::fromUtf8(e.what()), QStringLiteral("Error Pasword"));
    }
    return false;
}

}  // namespace

QString masterLoginText(const QString& user, const QString& password) {
    return DesaMaster::loginText(user, password);
}

Kunci::Kunci() {
    setObjectName(QStringLiteral("Kunci"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(p);
    setAutoFillBackground(true);
    ui::FormBuilder make(this);
    Label1 = make.label("Label1", QStringLiteral("Pemakai"));
    t_njop = ui::notStored(make.line("t_njop", 100));   // the user, compared
    t_njop->setEchoMode(QLineEdit::Password);
    Label2 = make.label("Label2", QStringLiteral("Kata Kunci"));
    Text1 = ui::notStored(make.line("Text1", 100));   // the password, compared
    Text1->setEchoMode(QLineEdit::Password);
    Command1 = make.button("Command1", QStringLiteral("LANJUT"));
    Command1->setAutoDefault(true);
    Command2 = make.button("Command2", QStringLiteral("BATAL"));
    Image1 = make.label("Image1", QStringLiteral("PBB"));
    QFont big = Image1->font();
    big.setPointSize(28);
    big.setBold(true);
    Image1->setFont(big);
    Image1->setAlignment(Qt::AlignCenter);
    Image2 = make.button("Image2", QStringLiteral("\u2713"));
    Image2->setFlat(true);
    Image3 = make.button("Image3", QStringLiteral("\u2715"));
    Image3->setFlat(true);
    // The red background is see-through on the desktop: the captions are drawn on a plate.
    for (QLabel* l : {Label1, Label2}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setAutoFillBackground(true);
        QPalette lp = l->palette();
        lp.setColor(QPalette::Window, QColor(255, 255, 224));
        lp.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(lp);
        l->setContentsMargins(4, 2, 4, 2);
    }

    auto* g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(t_njop, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Image2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Image3);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Image1);
    all->addLayout(g);
    all->addLayout(buttons);
    resize(340, 200);
    setEntryOrder({t_njop, Text1});

    // Enter only moves on; the check runs from "LANJUT".
    ui::KeyHandlers::of(t_njop)->onKeyDown([this](int& key, int) {
        if (isEnter(key)) Text1->setFocus();
    });
    ui::KeyHandlers::of(Text1)->onKeyDown([this](int& key, int) {
        if (isEnter(key)) Command1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Lanjutno(); });
    connect(Image2, &QPushButton::clicked, this, [this] { Lanjutno(); });
    connect(Command2, &QPushButton::clicked, this, [] { ui::endProgram(); });
    connect(Image3, &QPushButton::clicked, this, [] { ui::endProgram(); });
}

void Kunci::Form_Load() {
    attempts_ = 1;
    ui::centreOnScreen(this);
}

void Kunci::Form_Activate() {
    taxhost::holdMainWindow();
    ModTransparant::Transparan(this, 255, 0, 1);
    t_njop->setFocus();
}

void Kunci::Form_Unload(int&) { taxhost::releaseMainWindow(); }

void Kunci::Lanjutno() {
    const QString user = t_njop->text();
    const QString pass = Text1->text();
    // The first row of the users, in table order.
    db::DatabasePtr njop;
    std::vector<QVariant> first;
    long long firstId = -1;
    if (!checkRan([&] {
            njop = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::NjopSystem)));
            njop->require(layouts::njopSystem());
            const auto rows = njop->query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid LIMIT 1")
                                              .arg(db::quotedName(QString::fromUtf8(NjopSystem::Table))));
            if (!rows.empty()) {
                firstId = rows.front()[0].toLongLong();
                first.assign(rows.front().begin() + 1, rows.front().end());
            }
        }))
        return;
    const bool haveFirst = !first.empty();
    const bool rowMatches = haveFirst && !first[NjopSystem::User].isNull() && !first[NjopSystem::Code].isNull() &&
                            db::asText(first[NjopSystem::User]) == user &&
                            password::matchPassword(db::asText(first[NjopSystem::Code]), pass);
    bool masterMatches = false;
    if (!rowMatches && !checkRan([&] { masterMatches = masterLoginMatches(user, pass); })) return;
    ++attempts_;
    if (!rowMatches && !masterMatches) {
        if (attempts_ == 3) {
            ui::endProgram();
            return;
        }
        ui::msgBox(QStringLiteral("Maaf om.... salah tu pasworde, ulangi lagi dong...!"),
                   ui::OKOnly | ui::Critical, QStringLiteral("Error Pasword"));
        // Both boxes keep what was typed; the password, which nobody can read to correct it, is
        // selected in its box so that the next try replaces it.
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    QString code = haveFirst && !first[NjopSystem::Code].isNull() ? db::asText(first[NjopSystem::Code]) : QString();
    // A password of an old file matched as it stands: from now on it is kept as its verifier.
    if (rowMatches && !password::isVerifier(code)) {
        try {
            const QString verifier = password::makeVerifier(pass);
            db::Transaction tx(*njop);
            njop->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                           .arg(db::quotedName(QString::fromUtf8(NjopSystem::Table)),
                                db::quotedName(layouts::njopSystem().fields[NjopSystem::Code].name)),
                       {verifier, firstId});
            tx.commit();
            code = verifier;
        } catch (const std::exception&) {
            // Kept as it was; it still matches next time.
        }
    }
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        // Without a first row holding a password nobody is logged in: the login comes back.
        if (haveFirst && !first[NjopSystem::Code].isNull()) m->logIn(code);
    }
    unload();
}

}  // namespace taxprogram
