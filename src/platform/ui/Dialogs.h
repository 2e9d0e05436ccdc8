#pragma once
// Every message box, input box and file / colour / font chooser of the program goes through the
// one installed Dialogs service. The program runs with QtDialogs (real boxes, Indonesian
// buttons); tests install ScriptedDialogs (ScriptedDialogs.h), which records every box and
// answers from a queue. Never call QMessageBox / QInputDialog / QFileDialog directly: they block
// forever in an offscreen test.
//
//   if (ui::msgBox("Hapus data ini?", ui::YesNo | ui::Question, "Konfirmasi") == ui::Answer::Yes)
//   QString s = ui::inputBox("Nomor surat", "Surat", "001");     // "" when cancelled
//   std::optional<QString> t = ui::inputBoxOrCancel(...);        // nullopt when cancelled
//   QString f = ui::openFileName("Buka", dir, "Gambar (*.jpg *.bmp)");   // "" when cancelled
//
// Message boxes and choosers are not forms: they never change the active form, so no form's
// Form_Activate runs when one closes. Timers keep ticking while a real box is open.

#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Style of a message box: one button set + one icon + one default button, combined with |,
// with the system's values.
enum MsgStyle : int {
    OK = 0,
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
    // Our own: a Yes/No question whose "Tidak" is the answer that goes on ("Apakah anda ragu
    // ...?", "Apa pingin mengulang?"), so that Escape and the close box answer "Ya".
    NoGoesOn = 0x1000000,
};
inline int buttonsOf(int style) { return style & 0x0F; }
inline int iconOf(int style) { return style & 0xF0; }
inline int defaultButtonOf(int style) { return (style & 0xF00) >> 8; }   // 0-based

// The button that closed a message box, with the system's values.
enum class Answer { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The answer Escape and the close box give in a box of that style: its cancelling one, whichever
// button that is. Cancel where there is one; Tidak in a Yes/No question, Ya in one that says
// NoGoesOn; Abort of Abort/Retry/Ignore; the one button of a box that asks nothing.
Answer escapeAnswer(int style);

// Buttons of a button set, left to right; the texts the boxes show ("OK", "Batal", "Ya", ...).
std::vector<Answer> answersOf(int buttons);
QString answerText(Answer answer);
QString answerName(Answer answer);   // "Ok", "Yes", ... for messages of tests

// What a question says of its buttons, each under the word its button shows, so that the clerk
// reads what the buttons he sees do:
//   ui::explainButtons({{ui::Answer::Yes, "Cari lagi"}, {ui::Answer::No, "Batal"}})
//   == "Ya = Cari lagi\r\nTidak = Batal"
// `between` parts the explanations: a line break, or ", " for a question that explains its
// buttons on one line. Every question that explains its buttons words them so.
struct ButtonMeaning {
    Answer answer;
    QString meaning;
};
QString explainButtons(std::initializer_list<ButtonMeaning> buttons,
                       const QString& between = QStringLiteral("\r\n"));

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(const QString& text, int style, const QString& title) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // Empty when cancelled. filter as Qt writes it: "Gambar (*.jpg *.bmp);;Semua (*)".
    virtual QString openFileName(const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString folderName(const QString& title, const QString& dir) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial, const QString& title) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial, const QString& title) = 0;

    // The installed service (QtDialogs until something else is installed).
    static Dialogs& instance();
    // Installs a service; nullptr restores QtDialogs.
    static void install(std::unique_ptr<Dialogs> dialogs);
};

// Real boxes. Buttons read "OK", "Batal", "Ya", "Tidak", "Batalkan", "Coba lagi", "Abaikan".
// An empty title shows the application's name. The box belongs to the active form.
class QtDialogs : public Dialogs {
public:
    Answer message(const QString& text, int style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString folderName(const QString& title, const QString& dir) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    std::optional<QFont> chooseFont(const QFont& initial, const QString& title) override;
};

// Shorthands over Dialogs::instance(), as the forms call them.
Answer msgBox(const QString& text, int style = OK, const QString& title = {});
QString inputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title = {},
                                        const QString& defaultText = {});
QString openFileName(const QString& title, const QString& dir = {}, const QString& filter = {});
QString saveFileName(const QString& title, const QString& dir = {}, const QString& filter = {});
QString folderName(const QString& title, const QString& dir = {});
std::optional<QColor> chooseColor(const QColor& initial = {}, const QString& title = {});
std::optional<QFont> chooseFont(const QFont& initial = {}, const QString& title = {});

// True while a box or chooser of the shorthands above is open: a window that keeps itself in
// front (the login) stands back meanwhile, so that the box is seen and answered.
bool boxOpen();

// Whether a message box shown in this action (since the program last returned to its event
// loop, a box's own loop not counted) held `words`: a failure one step told there is not told
// again by a later step of the same action that meets it too.
bool toldInThisAction(const QString& words);
// Forgets the boxes of this action (a test's fresh start).
void forgetToldInThisAction();

}  // namespace ui
