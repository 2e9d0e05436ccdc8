#include "shell/Frm_aturkunci1.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/Layouts.h"
#include "common/LayoutsNjop.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "shell/UserStore.h"

namespace {

const QString kAlias = QStringLiteral("pbb");
const QString kTaxTable = kAlias + u'.' + QString::fromUtf8(NjopSystem::Table);
const QString kKey = QString::fromUtf8(DesaKey::Table);

// A password typed: compared with its verifier, or kept as a new one, never as typed.
QLineEdit* makeBox(QWidget* parent, const char* name, const QColor& colour, bool masked) {
    auto* b = ui::notStored(new QLineEdit(parent));
    b->setObjectName(QString::fromUtf8(name));
    QPalette p = b->palette();
    p.setColor(QPalette::Text, colour);
    b->setPalette(p);
    if (masked) {
        b->setEchoMode(QLineEdit::Password);
        b->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    return b;
}

}  // namespace

Frm_aturkunci1::Frm_aturkunci1() {
    setObjectName(QStringLiteral("Frm_aturkunci1"));
    setCaption(QStringLiteral("Pengaturan kunci pengguna"));
    Text1 = makeBox(this, "Text1", Qt::red, true);
    Text2 = makeBox(this, "Text2", Qt::black, true);
    Text3 = makeBox(this, "Text3", Qt::black, true);
    Text4 = makeBox(this, "Text4", Qt::blue, false);
    Text5 = makeBox(this, "Text5", Qt::blue, true);
    auto* f = new QFormLayout(this);
    f->addRow(QStringLiteral("Kata Kunci System"), Text1);
    f->addRow(QStringLiteral("Kata Kunci Kependudukan"), Text2);
    f->addRow(QStringLiteral("Kata Kunci Keuangan"), Text3);
    f->addRow(QStringLiteral("User PBB"), Text4);
    f->addRow(QStringLiteral("Kata Kunci PBB"), Text5);
    setEntryOrder({Text1, Text2, Text3, Text4, Text5});
    resize(420, 200);
}

Frm_aturkunci1::~Frm_aturkunci1() = default;

void Frm_aturkunci1::Form_Load() {
    openFailure_.clear();
    try {
        store_ = std::make_unique<UserStore>(UserStore::open());
    } catch (const std::exception& e) {
        store_.reset();
        openFailure_ = QString::fromUtf8(e.what());
        return;
    }
    // The tax program's users are written in the same transaction as the section passwords.
    const QString njop = sys::mapPath(QString::fromUtf8(dbfile::NjopSystem));
    try {
        if (QFileInfo(njop).isFile()) {
            store_->database().attach(njop, kAlias);
            db::Recordset rs(store_->databasePtr(), kTaxTable);
            if (!rs.empty()) {
                rs.moveFirst();
                storedTaxUser_ = rs.text(NjopSystem::User);
            }
            taxReadable_ = true;
        }
    } catch (const std::exception&) {
        taxReadable_ = false;
    }
    Text4->setText(storedTaxUser_);
    // Without the tax program's users nothing typed there could be kept.
    Text4->setEnabled(taxReadable_);
    Text5->setEnabled(taxReadable_);
}

void Frm_aturkunci1::Form_Activate() { syncTax(); }

void Frm_aturkunci1::syncTax() {
    if (!store_ || !taxReadable_) return;
    try {
        if (!Text5->text().isEmpty()) {
            store_->SyncTaxPassword(Text5->text());
            return;
        }
        db::Recordset rs(store_->databasePtr(), kTaxTable);
        if (rs.empty()) return;
        rs.moveFirst();
        const QString code = rs.text(NjopSystem::Code);
        if (!UserStore::isVerifier(code)) {
            store_->SyncTaxPassword(code);
            return;
        }
        // Both sides keep verifiers: the section takes the tax program's verifier as it is.
        db::Recordset key(store_->databasePtr(), kKey);
        if (key.empty()) return;
        key.moveFirst();
        if (key.text(DesaKey::Pajak) == code) return;
        key.edit();
        key.setField(DesaKey::Pajak, code);
        key.update();
    } catch (const std::exception&) {
        // Field 4 stays as it was; the next activation tries again.
    }
}

bool Frm_aturkunci1::simpan() {
    if (!store_) {
        // Nothing can be kept: what was typed stays in the boxes until the user empties them.
        bool typed = false;
        for (QLineEdit* b : {Text1, Text2, Text3, Text4, Text5}) typed = typed || !b->text().isEmpty();
        if (!typed) return true;
        ui::msgBox(QStringLiteral("Maaf, kata kunci gagal disimpan\n") + QString::fromUtf8(dbfile::DesaMsg) +
                       QStringLiteral(" tidak dapat dibuka: ") + openFailure_,
                   ui::OK | ui::Critical, QStringLiteral("Pengaturan kunci pengguna"));
        return false;
    }
    const bool taxChanged = taxReadable_ && (Text4->text() != storedTaxUser_ || !Text5->text().isEmpty());
    try {
        db::Transaction tx(store_->database());
        const std::pair<QLineEdit*, UserStore::Section> sections[] = {
            {Text1, UserStore::System}, {Text2, UserStore::Population}, {Text3, UserStore::Finance}};
        for (const auto& [box, section] : sections)
            if (!box->text().isEmpty()) store_->SetSectionPassword(section, box->text());
        if (taxChanged) {
            db::Recordset rs(store_->databasePtr(), kTaxTable);
            if (rs.empty()) {
                rs.addNew();
            } else {
                rs.moveFirst();
                rs.edit();
            }
            rs.setField(NjopSystem::User, Text4->text());
            const QString verifier =
                Text5->text().isEmpty() ? QString() : UserStore::MakeVerifier(Text5->text());
            if (!verifier.isEmpty()) rs.setField(NjopSystem::Code, verifier);
            rs.update();
            // The tax section follows the new password at once, with the very same verifier:
            // the two are in step, and the next activation has nothing to write.
            if (!verifier.isEmpty()) {
                db::Recordset key(store_->databasePtr(), kKey);
                if (!key.empty()) {
                    key.moveFirst();
                    key.edit();
                    key.setField(DesaKey::Pajak, verifier);
                    key.update();
                }
            }
        }
        tx.commit();
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, kata kunci gagal disimpan\n"), e),
                   ui::OK | ui::Critical, QStringLiteral("Pengaturan kunci pengguna"));
        return false;
    }
    for (QLineEdit* b : {Text1, Text2, Text3, Text5}) b->clear();
    storedTaxUser_ = Text4->text();
    return true;
}

void Frm_aturkunci1::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    // A failed write keeps the window open with what was typed.
    if (!simpan()) cancel = 1;
}
