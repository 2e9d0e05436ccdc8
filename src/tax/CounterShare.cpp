#include "tax/CounterShare.h"

#include "platform/sys/FileUse.h"
#include "platform/sys/Holders.h"
#include "platform/sys/Paths.h"
#include "tax/SpptData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace sppt {

namespace {

// Two desks opened at once take their figures in turn; one taking waits this long at most.
constexpr int kTurnTries = 200;
constexpr int kTurnPauseMs = 10;

QString holdersOf(const QString& dataFile) {
    const QFileInfo file(dataFile);
    return file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral("-loket.holders"));
}

QByteArray noteOf(text::Money m) { return QByteArray::number(m.units()); }

text::Money readNote(const QByteArray& note) {
    bool ok = false;
    const qint64 units = note.trimmed().toLongLong(&ok);
    return ok && units > 0 ? text::Money::fromUnits(units) : text::Money();
}

text::Money sum(text::Money a, text::Money b) { return text::checkedAdd(a, b).value_or(a); }

}  // namespace

CounterShare::CounterShare() = default;
CounterShare::~CounterShare() {
    // Nothing to hand on: nothing left for the next desk to take.
    if (holder_ && amount_.isZero()) holder_->drop();
}

void CounterShare::take(db::Database& d) {
    if (holder_ && path_ == d.path()) return;
    holder_.reset();
    amount_ = {};
    path_ = d.path();
    const QString folder = holdersOf(path_);
    if (!QDir().mkpath(folder))
        throw db::Error(QStringLiteral("Folder %1 tidak dapat dibuat").arg(sys::shownPath(folder)));
    const QString turnFile = QDir(folder).filePath(QStringLiteral(".giliran"));
    if (!QFileInfo::exists(turnFile)) QFile(turnFile).open(QIODevice::WriteOnly | QIODevice::Append);
    std::shared_ptr<void> turn;
    for (int i = 0; i < kTurnTries && !(turn = sys::takeAlone(turnFile)); ++i) QThread::msleep(kTurnPauseMs);
    if (!turn)
        throw db::Error(QStringLiteral("Jumlah jalan sedang diambil di komputer lain (%1)")
                            .arg(sys::shownPath(turnFile)));
    const QString name = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    auto me = sys::Holder::hold(folder, name);
    if (!me)
        throw db::Error(QStringLiteral("Tanda loket tidak dapat dibuat di %1").arg(sys::shownPath(folder)));
    const text::Money beyond = counterTotal(d).value_or(text::Money());
    std::vector<sys::LeftHolder> left = sys::leftHolders(folder);
    const QStringList notOthers = sys::namesOf(left) << name;
    text::Money mine;
    if (!sys::othersLive(folder, notOthers)) {
        // No other desk open: every figure not waiting for a receipt is this desk's, noted or not.
        mine = beyond;
    } else {
        for (const sys::LeftHolder& h : left) mine = sum(mine, readNote(h.note));
        // Never more than the total holds beside the figures of the desks still open.
        text::Money others;
        for (const QByteArray& note : sys::livingNotes(folder, notOthers)) others = sum(others, readNote(note));
        const text::Money room = std::max(text::checkedSub(beyond, others).value_or(text::Money()), text::Money());
        mine = std::min(mine, room);
    }
    holder_ = std::move(me);
    amount_ = mine;
    // Noted as this desk's before the desks that left it go: a program killed in between leaves
    // it noted twice, and the next desk takes no more than the running total holds for it.
    writeNote();
    for (sys::LeftHolder& h : left) h.remove();
}

void CounterShare::paid(text::Money m) {
    amount_ = sum(amount_, m);
    writeNote();
}

void CounterShare::zero(db::Database& d) {
    const text::Money was = amount_;
    // Unnoted before the total drops: a program killed in between leaves the figure to the
    // next desk opened alone, never to one that would zero it twice.
    amount_ = {};
    writeNote();
    try {
        db::Transaction tx(d);
        zeroShare(d, was);
        tx.commit();
    } catch (const db::CommitUnknown&) {
        throw;   // the total may have dropped: noted again, the figure could be zeroed twice
    } catch (...) {
        amount_ = was;
        writeNote();
        throw;
    }
}

void CounterShare::writeNote() {
    if (holder_) holder_->writeNote(noteOf(amount_));
}

}  // namespace sppt
