/*
 * Writes dates and times by a pattern and reads typed or stored text back into them. Each format()
 * overload checks its value and hands it to render, which has tokenize cut the pattern into tokens
 * and then writes them one after another. The day and month tables serve both directions, so a
 * changed name changes what is read as well as what is written. parseDate and readDate both end in
 * withinYears, and text they cannot accept gives an invalid date, not an error.
 */
#include "platform/text/Dates.h"

#include "platform/sys/Clock.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace text {

using namespace Qt::StringLiterals;

namespace {

// Indexed by weekday() - 1, so Sunday has to stay first here and in kShortDays.
const char* const kDays[] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jum'at", "Sabtu"};
const char* const kShortDays[] = {"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
// Indexed by month - 1; monthByName also reads these names back, together with the short ones.
const char* const kMonths[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                               "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                    "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};

// A value wider than the width is not cut: pad(2026, 2) gives "2026", which is why Year2 takes the
// remainder by 100 first.
QString pad(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// Month and Month2 are provisional while the pattern is being read: the last pass of tokenize may
// turn them into Minute and Minute2.
enum class Tok {
    Literal, Day, Day2, DayShort, DayLong, ShortDate, LongDate, Weekday, WeekOfYear,
    Month, Month2, MonthShort, MonthLong, Quarter, DayOfYear, Year2, Year4,
    Hour, Hour2, Minute, Minute2, Second, Second2, Time, General, AmPm,
};

struct Token {
    Tok kind;
    QString text;   // the literal, or the two markers of AmPm ("AM", "PM")
};

// Counts how often a letter repeats from i on, in either case; `lower` must already be lower case.
int runOf(const QString& p, qsizetype i, QChar lower) {
    int n = 0;
    while (i + n < p.size() && p[i + n].toLower() == lower) ++n;
    return n;
}

// Each turn of the loop consumes at least one character. Runs are matched longest first and the
// rest is read afresh, so seven "d" give LongDate and then Day.
std::vector<Token> tokenize(const QString& p) {
    std::vector<Token> out;
    // Neighbouring literal characters are merged into one token.
    auto literal = [&out](const QString& s) {
        if (!out.empty() && out.back().kind == Tok::Literal) out.back().text += s;
        else out.push_back({Tok::Literal, s});
    };
    qsizetype i = 0;
    while (i < p.size()) {
        const QChar c = p[i].toLower();
        if (p[i] == u'\\') {
            // A backslash that ends the pattern writes nothing, and the step of two then ends the
            // loop.
            if (i + 1 < p.size()) literal(p.mid(i + 1, 1));
            i += 2;
            continue;
        }
        if (p[i] == u'"') {
            const qsizetype end = p.indexOf(u'"', i + 1);
            // Without a closing quote the rest of the pattern is literal text.
            const qsizetype stop = end < 0 ? p.size() : end;
            literal(p.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        const int run = runOf(p, i, c);
        auto take = [&](Tok kind, int n) {
            out.push_back({kind, {}});
            i += n;
        };
        if (c == u'd') {
            if (run >= 6) take(Tok::LongDate, 6);
            else if (run == 5) take(Tok::ShortDate, 5);
            else if (run == 4) take(Tok::DayLong, 4);
            else if (run == 3) take(Tok::DayShort, 3);
            else if (run == 2) take(Tok::Day2, 2);
            else take(Tok::Day, 1);
        } else if (c == u'm') {
            if (run >= 4) take(Tok::MonthLong, 4);
            else if (run == 3) take(Tok::MonthShort, 3);
            else if (run == 2) take(Tok::Month2, 2);
            else take(Tok::Month, 1);
        } else if (c == u'y') {
            // Three "y" are read as Year2 followed by DayOfYear.
            if (run >= 4) take(Tok::Year4, 4);
            else if (run >= 2) take(Tok::Year2, 2);
            else take(Tok::DayOfYear, 1);
        } else if (c == u'h') {
            take(run >= 2 ? Tok::Hour2 : Tok::Hour, run >= 2 ? 2 : 1);
        } else if (c == u'n') {
            take(run >= 2 ? Tok::Minute2 : Tok::Minute, run >= 2 ? 2 : 1);
        } else if (c == u's') {
            take(run >= 2 ? Tok::Second2 : Tok::Second, run >= 2 ? 2 : 1);
        } else if (c == u'w') {
            take(run >= 2 ? Tok::WeekOfYear : Tok::Weekday, run >= 2 ? 2 : 1);
        } else if (c == u'q') {
            take(Tok::Quarter, 1);
        } else if (c == u'c') {
            take(Tok::General, 1);
        } else if (c == u't' && run >= 5) {
            // A shorter run of "t" falls through to the last branch and is written as it stands.
            take(Tok::Time, 5);
        } else if (c == u'a' && p.mid(i, 5).compare(u"am/pm"_s, Qt::CaseInsensitive) == 0) {
            // The case of the first letter decides the case of both markers.
            const bool upper = p[i].isUpper();
            out.push_back({Tok::AmPm, upper ? u"AM|PM"_s : u"am|pm"_s});
            i += 5;
        } else if (c == u'a' && p.mid(i, 3).compare(u"a/p"_s, Qt::CaseInsensitive) == 0) {
            const bool upper = p[i].isUpper();
            out.push_back({Tok::AmPm, upper ? u"A|P"_s : u"a|p"_s});
            i += 3;
        } else {
            literal(p.mid(i, 1));
            ++i;
        }
    }
    // "m" and "mm" next to an hour or a second are minutes.
    auto neighbour = [&out](size_t k, int step) -> const Token* {
        // The index is signed so that the walk to the left can end at -1. Literals are skipped, so
        // in "hh:mm" the minutes see the hour across the colon.
        for (long j = long(k) + step; j >= 0 && j < long(out.size()); j += step)
            if (out[size_t(j)].kind != Tok::Literal) return &out[size_t(j)];
        return nullptr;
    };
    // This needs the finished list, since the token after "m" matters too. In "dd-mm-yyyy hh:mm"
    // the first "mm" stands between day and year and stays a month, while the second follows an
    // hour and becomes minutes. Kinds are changed in place and nothing is inserted, so the
    // references and pointers into the list stay valid.
    for (size_t k = 0; k < out.size(); ++k) {
        Token& t = out[k];
        if (t.kind != Tok::Month && t.kind != Tok::Month2) continue;
        const Token* before = neighbour(k, -1);
        const Token* after = neighbour(k, +1);
        const bool minute = (before && (before->kind == Tok::Hour || before->kind == Tok::Hour2)) ||
                            (after && (after->kind == Tok::Second || after->kind == Tok::Second2));
        if (minute) t.kind = t.kind == Tok::Month ? Tok::Minute : Tok::Minute2;
    }
    return out;
}

// Week of the year with 1 January in week 1 and weeks starting on Sunday.
int weekOfYear(const QDate& d) {
    const QDate jan1(d.year(), 1, 1);
    // Shifts the day by the weekday of 1 January. In 2026 that is a Thursday (5): 3 January gives
    // (2 + 4) / 7 + 1 = 1, and Sunday 4 January gives (3 + 4) / 7 + 1 = 2.
    return (d.dayOfYear() - 1 + weekday(jan1) - 1) / 7 + 1;
}

// Expects a valid date and time, which the format() overloads check beforehand.
QString render(const QDate& d, const QTime& t, const QString& pattern) {
    const std::vector<Token> tokens = tokenize(pattern);
    bool twelve = false;
    // The whole list is searched before anything is written, because a marker at the end also
    // changes an hour that stands before it.
    for (const Token& tok : tokens) twelve = twelve || tok.kind == Tok::AmPm;
    int hour = t.hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    if (twelve) hour = hour % 12 == 0 ? 12 : hour % 12;

    QString out;
    for (const Token& tok : tokens) {
        switch (tok.kind) {
        case Tok::Literal: out += tok.text; break;
        case Tok::Day: out += QString::number(d.day()); break;
        case Tok::Day2: out += pad(d.day(), 2); break;
        case Tok::DayShort: out += shortDayName(d); break;
        case Tok::DayLong: out += dayName(d); break;
        case Tok::ShortDate: out += shortDate(d); break;
        // The inner pattern has no run of six "d", so this recursion goes one level deep.
        case Tok::LongDate: out += render(d, t, u"dddd, dd mmmm yyyy"_s); break;
        case Tok::Weekday: out += QString::number(weekday(d)); break;
        case Tok::WeekOfYear: out += QString::number(weekOfYear(d)); break;
        case Tok::Month: out += QString::number(d.month()); break;
        case Tok::Month2: out += pad(d.month(), 2); break;
        case Tok::MonthShort: out += shortMonthName(d.month()); break;
        case Tok::MonthLong: out += monthName(d.month()); break;
        // Integer division groups the months by three: March gives 2 / 3 + 1 = 1, April 3 / 3 + 1
        // = 2.
        case Tok::Quarter: out += QString::number((d.month() - 1) / 3 + 1); break;
        case Tok::DayOfYear: out += QString::number(d.dayOfYear()); break;
        case Tok::Year2: out += pad(d.year() % 100, 2); break;
        case Tok::Year4: out += pad(d.year(), 4); break;
        case Tok::Hour: out += QString::number(hour); break;
        case Tok::Hour2: out += pad(hour, 2); break;
        case Tok::Minute: out += QString::number(t.minute()); break;
        case Tok::Minute2: out += pad(t.minute(), 2); break;
        case Tok::Second: out += QString::number(t.second()); break;
        case Tok::Second2: out += pad(t.second(), 2); break;
        case Tok::Time: out += timeText(t); break;
        case Tok::General:
            out += t == QTime(0, 0) ? shortDate(d) : shortDate(d) + u' ' + timeText(t);
            break;
        // The marker is chosen by the 24-hour value, since `hour` may already be reduced to
        // twelve.
        case Tok::AmPm: out += tok.text.section(u'|', t.hour() < 12 ? 0 : 1, t.hour() < 12 ? 0 : 1); break;
        }
    }
    return out;
}

// Compares whole names without regard to case; 0 means that no month has this name.
int monthByName(const QString& name) {
    const QString n = name.toLower();
    for (int m = 1; m <= 12; ++m) {
        if (n == QString::fromLatin1(kMonths[m - 1]).toLower()) return m;
        if (n == QString::fromLatin1(kShortMonths[m - 1]).toLower()) return m;
    }
    // Spellings still seen in the office's own texts.
    if (n == u"pebruari"_s || n == u"peb"_s) return 2;
    if (n == u"agt"_s || n == u"ags"_s || n == u"agust"_s) return 8;
    if (n == u"nopember"_s || n == u"nop"_s) return 11;
    return 0;
}

bool isDayName(const QString& name) {
    const QString n = name.trimmed().toLower();
    // The table spells this day with an apostrophe, so the plain spelling needs its own test.
    if (n == u"jumat"_s) return true;
    for (const char* d : kDays)
        if (n == QString::fromLatin1(d).toLower()) return true;
    return false;
}

}  // namespace

// Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0, so adding one gives Sunday 1
// and Saturday 7. An invalid date gives 0, which the name functions turn into empty text.
int weekday(const QDate& date) { return date.isValid() ? date.dayOfWeek() % 7 + 1 : 0; }

QString dayNameOfWeekday(int wd) {
    return wd >= 1 && wd <= 7 ? QString::fromLatin1(kDays[wd - 1]) : QString();
}

QString dayName(const QDate& date) { return dayNameOfWeekday(weekday(date)); }

QString shortDayName(const QDate& date) {
    const int wd = weekday(date);
    return wd >= 1 ? QString::fromLatin1(kShortDays[wd - 1]) : QString();
}

QString monthName(int month) {
    return month >= 1 && month <= 12 ? QString::fromLatin1(kMonths[month - 1]) : QString();
}

QString shortMonthName(int month) {
    return month >= 1 && month <= 12 ? QString::fromLatin1(kShortMonths[month - 1]) : QString();
}

QString format(const QDateTime& value, const QString& pattern) {
    if (!value.isValid()) return {};
    return render(value.date(), value.time(), pattern);
}

QString format(const QDate& date, const QString& pattern) {
    if (!date.isValid()) return {};
    // Midnight makes the pattern "c" write the date without a time.
    return render(date, QTime(0, 0), pattern);
}

QString format(const QTime& time, const QString& pattern) {
    if (!time.isValid()) return {};
    // A time alone stands on the system's day zero.
    return render(QDate(1899, 12, 30), time, pattern);
}

QString shortDate(const QDate& date) {
    if (!date.isValid()) return {};
    return pad(date.day(), 2) + u'-' + pad(date.month(), 2) + u'-' + pad(date.year(), 4);
}

QString timeText(const QTime& time) {
    if (!time.isValid()) return {};
    return pad(time.hour(), 2) + u':' + pad(time.minute(), 2) + u':' + pad(time.second(), 2);
}

QTime readTime(const QString& text) {
    // The two separators are matched independently, so "9:30.15" is read as well.
    static const QRegularExpression typed(u"^([0-9]{1,2})[:.]([0-9]{2})(?:[:.]([0-9]{2}))?$"_s);
    const auto m = typed.match(text.trimmed());
    if (!m.hasMatch()) return {};
    const int h = m.captured(1).toInt(), n = m.captured(2).toInt();
    const int sec = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The pattern checks the number of digits, not their range: "24:00" and "9:75" match it and
    // are refused here.
    if (h > 23 || n > 59 || sec > 59) return {};
    return QTime(h, n, sec);
}

QString typedTimeText(const QTime& time) {
    if (!time.isValid()) return {};
    QString out = pad(time.hour(), 2) + u':' + pad(time.minute(), 2);
    // Zero seconds are left out; readTime takes them as zero when it reads the text back.
    if (time.second() != 0) out += u':' + pad(time.second(), 2);
    return out;
}

QString generalDate(const QDateTime& value) {
    if (!value.isValid()) return {};
    return format(value, u"c"_s);
}

bool withinDateYears(const QDate& date) {
    // The upper bound moves with today's year and counts whole years, so 31 December of the last
    // year is still inside.
    return date.isValid() && date.year() >= kFirstDateYear &&
           date.year() <= sys::today().year() + kYearsAhead;
}

namespace {
// Folds two refusals into one result: an impossible date is already invalid, and one outside the
// years becomes so.
QDate withinYears(const QDate& date) { return withinDateYears(date) ? date : QDate(); }
}  // namespace

QDate parseDate(const QString& text) {
    // "dd-mm-yyyy" exactly (blanks around it aside). Read by hand: a shown resident asks it of
    // several fields.
    const QString t = text.trimmed();
    // The length test comes first, so the fixed positions used from here on exist.
    if (t.size() != 10 || t[2] != u'-' || t[5] != u'-') return {};
    const auto number = [&t](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = t[i].unicode();
            // Accepts the ASCII digits alone. Real values cannot be negative, so -1 clearly marks
            // a bad character.
            if (c < u'0' || c > u'9') return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int d = number(0, 2), m = number(3, 2), y = number(6, 4);
    if (d < 0 || m < 0 || y < 0) return {};
    return withinYears(QDate(y, m, d));
}

QDate readDate(const QString& text) {
    // Runs of blanks shrink to one, which lets the expressions below allow for a single blank
    // around a separator.
    QString t = text.simplified();
    if (t.isEmpty()) return {};
    const qsizetype comma = t.indexOf(u',');
    if (comma >= 0) {
        // The word before the comma must be a day name, but it is not compared with the date:
        // "Senin, 06 Januari 2026" is read although that day is a Tuesday.
        if (!isDayName(t.left(comma))) return {};
        t = t.mid(comma + 1).trimmed();
    }
    static const QRegularExpression iso(u"^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"_s);
    if (const auto m = iso.match(t); m.hasMatch())
        return withinYears(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()));

    // Both separators are matched on their own and may differ, as in "5-1/2026". Four leading
    // digits cannot match here, so this form and the ISO one never compete.
    static const QRegularExpression dmy(
        u"^([0-9]{1,2})(?: ?[-/.] ?| )([A-Za-z]+|[0-9]{1,2})(?: ?[-/.] ?| )([0-9]{4})$"_s);
    const auto m = dmy.match(t);
    if (!m.hasMatch()) return {};
    const QString monthText = m.captured(2);
    const int month = monthText[0].isDigit() ? monthText.toInt() : monthByName(monthText);
    // Catches an unknown month name and a typed "0"; a month such as 13 goes on and becomes an
    // invalid QDate.
    if (month == 0) return {};
    return withinYears(QDate(m.captured(3).toInt(), month, m.captured(1).toInt()));
}

}  // namespace text
