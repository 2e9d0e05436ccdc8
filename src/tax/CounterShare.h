#pragma once
// The running figure of one of the main program's payment desks: the payments it took since its
// last "mem 0". The running total of `Seting` holds the payments waiting at the transaction desks
// for their receipt (`Show`) and the figures of every main-program desk on the office folder; each
// of those desks shows and zeroes its own figure alone, as each transaction desk its own batch.
//
// A desk's figure is the note of its holder (sys::Holder) beside sppt.mdb, in
// ".sppt.mdb-loket.holders": a desk that ends without zeroing (closed, or its program killed)
// hands its figure to the next desk opened. A note never says more than its desk's figure (a
// payment is noted once committed, a zeroing before it commits); what no note holds (a program
// killed between the two, a figure left by an older version) goes to the next desk opened while
// no other is open, which takes the whole of the running total beyond the waiting payments.

#include "platform/db/Database.h"
#include "platform/text/Money.h"

#include <memory>

namespace sys { class Holder; }

namespace sppt {

class CounterShare {
public:
    CounterShare();
    ~CounterShare();   // lets go: a figure stays for the next desk
    CounterShare(const CounterShare&) = delete;
    CounterShare& operator=(const CounterShare&) = delete;

    // Takes the desk's place on the file of `d` (its opening): its figure is what the desks that
    // ended left, or, with no other desk open, the running total beyond the waiting payments.
    // Taking it again does nothing. db::Error when the running total cannot be read.
    void take(db::Database& d);
    bool taken() const { return holder_ != nullptr; }
    text::Money amount() const { return amount_; }
    // A payment of this desk added to the running total, once its transaction is committed.
    void paid(text::Money m);
    // "mem 0" of this desk, in a transaction of its own: the running total drops by this desk's
    // figure (never below the payments waiting for their receipt), and the figure is 0. On an
    // Error nothing changes.
    void zero(db::Database& d);

private:
    void writeNote();
    QString path_;   // the file taken
    std::unique_ptr<sys::Holder> holder_;
    text::Money amount_;
};

}  // namespace sppt
