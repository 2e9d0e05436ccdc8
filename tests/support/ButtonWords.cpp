#include "support/ButtonWords.h"

#include <QRegularExpression>

#include <algorithm>

namespace support {

QStringList buttonWordsNotShown(const ui::ScriptedDialogs::Box& box) {
    QStringList missing;
    if (box.kind != ui::BoxKind::Message) return missing;
    const std::vector<ui::Answer> shown = ui::answersOf(box.buttons);
    const ui::Answer every[] = {ui::Answer::Ok,    ui::Answer::Cancel, ui::Answer::Abort, ui::Answer::Retry,
                                ui::Answer::Ignore, ui::Answer::Yes,   ui::Answer::No};
    // An explanation: a line, or a part of a line after a comma, that starts with a button's word
    // (as its button reads, or its English name) followed by "=" or "artinya".
    const QStringList parts =
        box.text.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r|,")), Qt::SkipEmptyParts);
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        for (ui::Answer a : every)
            for (const QString& word : {ui::answerText(a), ui::answerName(a)}) {
                const QRegularExpression explained(QStringLiteral("^%1\\s*(=|artinya\\b)").arg(QRegularExpression::escape(word)),
                                                   QRegularExpression::CaseInsensitiveOption);
                if (!explained.match(part).hasMatch()) continue;
                const bool onAButton = std::find(shown.begin(), shown.end(), a) != shown.end();
                if (!onAButton || !part.startsWith(ui::answerText(a)))
                    missing << QStringLiteral("\"%1\" (%2)").arg(word, part);
            }
    }
    missing.removeDuplicates();
    return missing;
}

}  // namespace support
