#pragma once
// The base of every form: a top-level window with the life of a form of the system.
//
// Life of a form
//   - Instances come from the registry (forms::get<T>(), Forms.h): one per class, created on
//     first use. The registry runs Form_Load() right after creating it, so a caller may fill
//     the form's controls before showing it and Form_Load does not overwrite them afterwards.
//     A form made any other way (tests) runs Form_Load() at its first showing. Form_Load runs
//     once per instance.
//   - show() (any QWidget show path) loads the form if needed, shows it and makes it the
//     program's active form (see ActiveForm below).
//   - unload() runs Form_QueryUnload then Form_Unload (either may cancel), re-enables a caller
//     still disabled by showFrom(), stops the form's timers, removes the instance from the
//     registry (the next forms::get makes a fresh one), hides it and deletes it later (it may be
//     running one of its own handlers). The window's close button does the same with
//     UnloadMode::ControlMenu. After ui::endProgram() no closing handler runs any more.
//     Forms are always heap objects.
//
// "Modal" forms: no nested event loop. showFrom(caller) disables the caller, remembers it and
// shows this form; returnToCaller() re-enables the caller and shows it again (which makes it
// the active form and runs its Form_Activate).
//
// Activation (Form_Activate / Form_Deactivate)
//   Form_Activate runs when the form becomes the program's active form: its first showing and
//   every return from another form of the program. It never runs because a message box, input
//   box or chooser of ui::Dialogs closed: those are not forms, so they never change the active
//   form, and the form they covered is still the active one when they close.
//   The tracker is deterministic:
//     - showing a form makes it the active form (Form_Activate once; showing the active form
//       again runs nothing);
//     - hiding or unloading the active form activates the next one: the most recently active
//       form that is still visible and enabled (a caller re-enabled by returnToCaller() or by
//       the unload is activated by its showing);
//     - activate() makes a form active explicitly (what a click on its window does);
//     - on a real desktop a click on another form's window is followed as well (the window
//       system's activation of a form that is not the active one); offscreen it is not, so
//       tests see only what the code does.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCloseEvent;

namespace ui {

class Timer;

// Values as the system gives them.
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Why a form is being unloaded (passed to Form_QueryUnload).
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, Owner = 5 };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load once (what the registry does on creation); showing does it when needed.
    void load();
    bool isLoaded() const { return loaded_; }

    // Shows this form after disabling `caller` (which it remembers); nullptr = plain show().
    void showFrom(Form* caller);
    Form* caller() const { return caller_; }
    // Re-enables and shows the remembered caller (making it the active form) and forgets it.
    // Does nothing when there is none. Does not hide or unload this form.
    void returnToCaller();

    // Runs the closing handlers and, unless one cancels, destroys the instance (see above).
    // Returns false when cancelled. Calling it again while unloading does nothing.
    bool unload(UnloadMode mode = UnloadMode::Code);
    bool isUnloading() const { return unloading_; }

    // Makes this form the program's active form (running Form_Activate when it was not).
    void activate();
    bool isActiveForm() const;

    // Caption of the window.
    void setCaption(const QString& caption);
    QString caption() const;

    // Window state as the system sets it; the value set is kept, so it reads back offscreen. A
    // maximised window minimised comes back maximised, as from the task bar.
    void setFormState(WindowState state);
    WindowState formState() const;

    // Transparency helper: opacity 0.0 .. 1.0 of the whole window, and a see-through key colour
    // (parts of the window painted in that colour let the desktop through). An invalid colour
    // switches the key off. Both read back what was set.
    void setOpacity(double opacity);
    double opacity() const { return opacity_; }
    void setSeeThroughColor(const QColor& key);
    QColor seeThroughColor() const { return seeThrough_; }

    // The order Tab walks the form's controls (TabOrder.h): these first, in this order (the
    // form's entry order), then the others in the order its layouts place them. Without it, the
    // layouts' order alone. Applied when the form is first shown.
    void setEntryOrder(const QList<QWidget*>& order);

    // The form's timers (ui::Timer children), e.g. to check what runs while it is loaded.
    QList<Timer*> timers() const;

    void setVisible(bool visible) override;

protected:
    // Handlers a form overrides; names as the system names them.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    // Set cancel to non-zero to keep the form loaded.
    virtual void Form_QueryUnload(int& cancel, UnloadMode mode) {}
    virtual void Form_Unload(int& cancel) {}

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class ActiveForm;
    void tightenRows(int room);
    bool loaded_ = false;
    bool unloading_ = false;
    bool closing_ = false;   // closing handlers running
    QPointer<Form> caller_;
    QList<QPointer<QWidget>> entryOrder_;
    bool tabOrdered_ = false;   // the Tab order has been set at the first showing
    double opacity_ = 1.0;
    QColor seeThrough_;
};

// Whether the desktop draws see-through windows (a compositing manager runs).
bool desktopComposites();

// Puts the window in the middle of the screen's work area (the room the desktop's panels
// leave), at the size it will show with (at least what its layout needs).
void centreOnScreen(QWidget* window);

// The program-wide active form. Form::show()/hide()/activate() keep it; tests may read it.
class ActiveForm {
public:
    static Form* current();
    static void activate(Form* form);   // nullptr: no form is active (no handler runs)
    // The keyboard given back to the program's active form once a box over it has closed: a
    // window manager may hand it to another window of the program (the main window, before a
    // tool window such as a ledger display). The form is raised and asked for the keyboard, and
    // another form's passing activation meanwhile makes that one no active form; no handler runs.
    static void keyboardBack();
    // Follow the window system's activations of forms (on by default except on the offscreen
    // and minimal platforms, where windows are "activated" whenever they are shown).
    static void setFollowPlatform(bool follow);
    static bool followsPlatform();
    // Forgets every form (test teardown); runs no handler.
    static void reset();

private:
    friend class Form;
    static void formHidden(Form* form);
    static void formDestroyed(Form* form);
    static void platformActivated(Form* form);
};

}  // namespace ui
