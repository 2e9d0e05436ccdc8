/*
 * Probe forms append each lifecycle event to one shared list, so a test can compare the order of
 * events across several forms. The counters and lastMode record the same calls per form, while the
 * cancel fields and onActivate let a test steer what a handler does.
 */
#pragma once
// Fixture of the form-layer tests: scripted boxes, a recording launcher, and every form gone
// after each test.
#include "platform/sys/Launcher.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/FormTestScope.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace uitest {

// What happened to the probe forms, in order ("A.Activate", "B.Unload", ...).
inline QStringList& events() {
    // One list serves the whole test binary and outlives each test, hence the clearing in SetUp.
    static QStringList e;
    return e;
}

class ProbeForm : public ui::Form {
public:
    // Reads name_, since the parameter has already been moved from.
    explicit ProbeForm(QString name) : name_(std::move(name)) { setObjectName(name_); }
    int loads = 0, activates = 0, deactivates = 0, queryUnloads = 0, unloads = 0;
    // Copied over the handler's cancel argument even when 0, replacing whatever the caller passed
    // in.
    int cancelQuery = 0, cancelUnload = 0;
    ui::UnloadMode lastMode = ui::UnloadMode::Code;
    std::function<void()> onActivate;

protected:
    void Form_Load() override { ++loads; log("Load"); }
    void Form_Activate() override {
        ++activates;
        log("Activate");
        // Runs after the logging, so events it causes in other forms come after this form's
        // "Activate".
        if (onActivate) onActivate();
    }
    void Form_Deactivate() override { ++deactivates; log("Deactivate"); }
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override {
        ++queryUnloads;
        lastMode = mode;
        log("QueryUnload");
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override {
        ++unloads;
        log("Unload");
        cancel = cancelUnload;
    }

private:
    void log(const char* what) { events() << name_ + "." + what; }
    QString name_;
};

struct FormA : ProbeForm { FormA() : ProbeForm("A") {} };
struct FormB : ProbeForm { FormB() : ProbeForm("B") {} };
struct FormC : ProbeForm { FormC() : ProbeForm("C") {} };

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { events().clear(); }
    ui::FormTestScope scope;
    // Points into scope, which must stay declared above because members initialise in declaration
    // order.
    ui::ScriptedDialogs* boxes = &scope.boxes;
    sys::RecordingLauncher* launcher = &scope.launcher;
};

}  // namespace uitest
