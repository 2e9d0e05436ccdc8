// Every box of every form that holds a NIK, a family-card number or a tax object number (or a
// photo file named after a NIK) shows the widest such number whole in its own font, as the form
// opens: a clerk reads the whole number, never its tail.

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "support/FormTest.h"
#include "support/OtherForms.h"

namespace {

// The boxes by the names the forms give them, with the widest value each holds ('0' stands for
// the widest digit of the box's font).
struct Kind {
    QRegularExpression name;
    QString widest;
};

const QString kNik = QStringLiteral("0000000000000000");

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        // NIK: the resident's, the parents', the reporter's, the witnesses', a couple's.
        {QRegularExpression(QStringLiteral("^(txt_ktp(bpk|ibu)?|txt_nik(pelapor|saksi[12]|[12])|t_nik|nik_kkasal)$"),
                            QRegularExpression::CaseInsensitiveOption),
         kNik},
        // Family-card number.
        {QRegularExpression(QStringLiteral("^(txt_nokk[12]?|t_kkasal)$"), QRegularExpression::CaseInsensitiveOption),
         kNik},
        // Tax object number (NOP).
        {QRegularExpression(QStringLiteral("^(t_njop|txt_nosppt)$"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("00.00.000.000-0000.0")},
        // Photo and signature files, named after the resident's NIK (the signature with a "T").
        {QRegularExpression(QStringLiteral("^(txt_file|txt_ttd)$"), QRegularExpression::CaseInsensitiveOption),
         kNik + QLatin1Char('T')},
    };
    return all;
}

// Boxes whose names say nothing of what they hold.
const std::vector<std::pair<QString, QString>> kOddlyNamedNik = {
    {QStringLiteral("Frm_RincianKK"), QStringLiteral("l_kelamin")},
};
// Boxes of those names that hold something else: a user's picture anywhere on the disk, the tax
// program's password.
const std::vector<std::pair<QString, QString>> kNotIds = {
    {QStringLiteral("frm_User"), QStringLiteral("txt_file")},
    {QStringLiteral("pbb_Kunci"), QStringLiteral("t_njop")},
};

QString widestIn(const QFont& font, const QString& pattern) {
    const QFontMetrics fm(font);
    QChar widest = QLatin1Char('0');
    for (char d = '0'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest)) widest = QLatin1Char(d);
    QString s = pattern;
    s.replace(QLatin1Char('0'), widest);
    return s;
}

int cursorX(QLineEdit* box, int position) {
    box->setCursorPosition(position);
    box->grab();   // the box scrolls its text as it paints
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// Whether the text, set into the box, stands whole in it: with the cursor at its end, its first
// character is still where it stands with the cursor at its start.
bool showsWhole(QLineEdit* box, const QString& text) {
    const QSignalBlocker quiet(box);
    const QString before = box->text();
    const int maxLength = box->maxLength();
    box->setMaxLength(32767);
    box->setText(text);
    const int start = cursorX(box, 0);
    const int end = cursorX(box, int(text.size()));
    const int advance = QFontMetrics(box->font()).horizontalAdvance(text);
    const bool whole = end - start >= advance - 1 && end < box->width();
    box->setText(before);
    box->setMaxLength(maxLength);
    return whole;
}

bool showsWhole(QPlainTextEdit* box, const QString& text) {
    const QSignalBlocker quiet(box);
    const QString before = box->toPlainText();
    box->setPlainText(text);
    box->grab();
    const QTextLayout* layout = box->document()->firstBlock().layout();
    const bool whole = layout && layout->lineCount() == 1 && box->horizontalScrollBar()->maximum() == 0;
    box->setPlainText(before);
    return whole;
}

const Kind* kindOf(const QString& form, const QString& name) {
    for (const auto& [f, n] : kNotIds)
        if (f == form && n == name) return nullptr;
    static const Kind nik{QRegularExpression(), kNik};
    for (const auto& [f, n] : kOddlyNamedNik)
        if (f == form && n == name) return &nik;
    for (const Kind& k : kinds())
        if (k.name.match(name).hasMatch()) return &k;
    return nullptr;
}

class IdBoxes : public FormTest {
protected:
    // The form as the menu opens it (past the password gate); what it does not fit is listed.
    void check(const QString& name, ui::Form* opened, QStringList& cut, int& checked) {
        QPointer<ui::Form> form = shownPastTheGate(opened);
        if (!form || !form->isVisible()) return;
        for (QWidget* box : form->findChildren<QWidget*>()) {
            auto* line = qobject_cast<QLineEdit*>(box);
            auto* rich = qobject_cast<QPlainTextEdit*>(box);
            if (!line && !rich) continue;
            if (line && qobject_cast<QComboBox*>(line->parentWidget())) continue;
            // A box the form keeps hidden is never read.
            const Kind* kind = kindOf(name, box->objectName());
            if (!kind || !box->isVisibleTo(form)) continue;
            const QString text = widestIn(box->font(), kind->widest);
            ++checked;
            if (line ? showsWhole(line, text) : showsWhole(rich, text)) continue;
            cut << QStringLiteral("%1.%2 (%3 px) cuts \"%4\"")
                       .arg(name, box->objectName())
                       .arg(box->width())
                       .arg(text);
        }
    }
};

TEST_F(IdBoxes, EveryFormShowsItsIdentityNumbersWhole) {
    // Forms open here without the state their callers give them; whatever they say is answered.
    boxes->onUnexpected = nullptr;
    QStringList cut;
    int checked = 0;
    for (const QString& name : menutargets::wired()) {
        check(name, menutargets::get(name), cut, checked);
        forms::unloadAll();
        QApplication::processEvents();
    }
    const auto others = support::formsOutsideTheMenus();
    for (const auto& [name, make] : others) {
        check(QString::fromLatin1(name), make(), cut, checked);
        forms::unloadAll();
        QApplication::processEvents();
    }
    // The walk reached the boxes (the register's, the events', the letters', the tax forms').
    EXPECT_GE(checked, 50);
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " boxes cut their number:\n" << cut.join('\n').toStdString();
}

}  // namespace
