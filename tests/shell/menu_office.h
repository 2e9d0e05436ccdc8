#pragma once
// Fixture of the main-window tests: a fresh office folder, the main window loaded from it, and
// stand-ins for forms of later subsystems that the menu opens (wired by name for one test).

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <memory>

#include "platform/sys/Paths.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "shell_office.h"

namespace menutest {

// A file list with the pattern the import form's list has.
class FileList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern)
public:
    using QObject::QObject;
    QString pattern() const { return pattern_; }
    void setPattern(const QString& p) { pattern_ = p; }
private:
    QString pattern_ = QStringLiteral("*.dsa");
};

// Stands for a form of a later subsystem: the controls the menu writes, and a record of what
// was done to it.
class FakeForm : public ui::Form {
    Q_OBJECT
public:
    explicit FakeForm(const QString& name, bool withFileList = true) {
        setObjectName(name);
        for (const char* n : {"l_index", "l_indek", "l_defa", "Label1"}) {
            auto* l = new QLabel(this);
            l->setObjectName(QString::fromLatin1(n));
        }
        for (const char* n : {"Text1", "txt_defa"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(n));
        }
        Text1()->setEnabled(false);
        auto* b = new QPushButton(QStringLiteral("Keluar"), this);
        b->setObjectName(QStringLiteral("Command4"));
        if (withFileList) {
            auto* f = new FileList(this);
            f->setObjectName(QStringLiteral("File1"));
        }
    }
    Q_INVOKABLE void Proses() {
        ++prosesCalls;
        prosesWhileVisible = isVisible();
    }
    QString label(const char* n) const {
        return findChild<QLabel*>(QString::fromLatin1(n))->text();
    }
    QLineEdit* Text1() const { return findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QLineEdit* txt_defa() const { return findChild<QLineEdit*>(QStringLiteral("txt_defa")); }
    QString command4() const {
        return findChild<QPushButton*>(QStringLiteral("Command4"))->text();
    }
    QString pattern() const {
        auto* f = findChild<FileList*>(QStringLiteral("File1"));
        return f ? f->pattern() : QString();
    }

    int activations = 0;
    int prosesCalls = 0;
    bool prosesWhileVisible = false;
    // Captions of the labels as they were when the form was last shown.
    std::map<QString, QString> atShow;
    // The pattern of File1 when the form was last shown.
    QString patternAtShow;

protected:
    void Form_Activate() override { ++activations; }
    void showEvent(QShowEvent* e) override {
        for (QLabel* l : findChildren<QLabel*>()) atShow[l->objectName()] = l->text();
        patternAtShow = pattern();
        ui::Form::showEvent(e);
    }
};

class Office : public shelltest::Office {
protected:
    void SetUp() override {
        shelltest::Office::SetUp();
        menutargets::reset();
    }

    void afterFormsUnloaded() override {
        menutargets::reset();
        fakes.clear();
    }

    // The main window, loaded from the office folder (not shown).
    Menu_Utama* menu() { return forms::get<Menu_Utama>(); }

    // Makes the main window the active form again, which runs its activation.
    void activate() {
        Menu_Utama* m = menu();
        if (!m->isVisible()) m->show();
        ui::ActiveForm::activate(nullptr);
        m->activate();
    }

    // A stand-in for a form of a later subsystem, wired under its name.
    FakeForm* fake(const QString& name, bool withFileList = true) {
        auto& slot = fakes[name];
        if (!slot) {
            slot = std::make_unique<FakeForm>(name, withFileList);
            FakeForm* f = slot.get();
            f->load();
            menutargets::wire(name, [f] { return f; });
        }
        return slot.get();
    }

    // Writes fields of the first row of a one-row table.
    void setFirstRow(const char* file, const char* table,
                     const std::vector<std::pair<int, QVariant>>& values) const {
        auto d = open(file);
        db::Recordset rs(d, QString::fromUtf8(table));
        ASSERT_TRUE(rs.hasCurrent());
        rs.edit();
        for (const auto& [field, value] : values) rs.setField(field, value);
        rs.update();
    }
    QVariant firstRowField(const char* file, const char* table, int field) const {
        const auto rows = open(file)->select(QString::fromUtf8(table), {}, {}, 1);
        return rows.empty() ? QVariant() : rows.front()[field];
    }

    // Writes a file of the program folder with the given content.
    void writeFile(const QString& name, const QByteArray& content = "x") const {
        QFile f(office->path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // The starts the launcher recorded, as "kind:target".
    QStringList starts() const {
        QStringList out;
        for (const auto& s : launcher->starts) {
            switch (s.kind) {
            case sys::RecordingLauncher::Start::Program: out << QStringLiteral("program:") + s.target; break;
            case sys::RecordingLauncher::Start::ToolStart: out << QStringLiteral("tool:") + s.target; break;
            case sys::RecordingLauncher::Start::End: out << QStringLiteral("end"); break;
            case sys::RecordingLauncher::Start::Document: out << QStringLiteral("document:") + s.target; break;
            case sys::RecordingLauncher::Start::Print: out << QStringLiteral("print:") + s.target; break;
            }
        }
        return out;
    }

    std::map<QString, std::unique_ptr<FakeForm>> fakes;
};

}  // namespace menutest
