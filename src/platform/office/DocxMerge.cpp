/*
 * Fills the merge fields of one document part in place and reads the part's plain text. An
 * instruction is cut into tokens, then into a name and switches that decide how a value is shown.
 * Fields spread over several nodes are found by flattening the runs into a list of items and
 * pairing begin and end with a stack. Merging replaces the «Name» markers outside merge fields
 * first, then the single-element fields, then the spread ones, asking the caller's callback for
 * each value.
 */
#include "platform/office/DocxMerge.h"

#include "platform/text/Dates.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace office::detail {

namespace {

// Splits an instruction at spaces, quotes and backslashes. MERGEFIELD "Nama Lengkap" \* Upper
// gives four tokens: MERGEFIELD, "Nama Lengkap with only its opening quote, \* and Upper. The
// quote kept in front tells a quoted text from a switch, even when that text begins with a
// backslash.
QStringList tokens(const QString& s) {
    QStringList out;
    qsizetype i = 0, n = s.size();
    while (i < n) {
        while (i < n && s[i].isSpace()) ++i;
        if (i >= n) break;
        QString tok;
        if (s[i] == '"' || s[i] == QChar(0x201C) || s[i] == QChar(0x201D)) {
            ++i;
            while (i < n && s[i] != '"' && s[i] != QChar(0x201D) && s[i] != QChar(0x201C)) {
                // An escaped quote loses its backslash and does not end the token.
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '"') ++i;
                tok += s[i++];
            }
            // Steps over the closing quote. Without one, i is already n and becomes n + 1, which
            // still ends the outer loop.
            ++i;
            out << QStringLiteral("\"") + tok;   // marks a quoted token
            continue;
        }
        if (s[i] == '\\') {
            // A switch is the backslash and exactly one character, so \*Upper without a space
            // still gives \* and Upper.
            tok += s[i++];
            if (i < n) tok += s[i++];
            out << tok;
            continue;
        }
        while (i < n && !s[i].isSpace() && s[i] != '"') tok += s[i++];
        out << tok;
    }
    return out;
}

// Takes off only the marker that tokens() puts in front; a bare word comes back unchanged.
QString unquote(const QString& t) { return t.startsWith('"') ? t.mid(1) : t; }

// Word's date pictures: d dd ddd dddd, M MM MMM MMMM, yy yyyy, h hh H HH, m mm, s ss, AM/PM,
// 'text'. Names in Indonesian.
QString formatPicture(const QDateTime& dt, const QString& pic) {
    QString out;
    qsizetype i = 0, n = pic.size();
    // Length of the run of equal letters at i. It does not move i, so the caller advances by the
    // length once the run is written.
    auto run = [&](QChar c) {
        qsizetype k = i;
        while (k < n && pic[k] == c) ++k;
        return int(k - i);
    };
    const QDate d = dt.date();
    const QTime t = dt.time();
    while (i < n) {
        QChar c = pic[i];
        if (c == '\'') {
            // Quoted text is copied as it stands. When the closing quote is missing, the rest of
            // the picture is the text and i ends past n.
            qsizetype k = pic.indexOf('\'', i + 1);
            if (k < 0) k = n;
            out += pic.mid(i + 1, k - i - 1);
            i = k + 1;
            continue;
        }
        // Tested before the letters, otherwise the A would be copied as text and the M read as a
        // month.
        if (pic.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 5;
            continue;
        }
        int k = run(c);
        // Case matters for M (month) against m (minute), and for h (12-hour) against H (24-hour).
        // The picture "dd/MM/yy" for 5 March 2024 gives "05/03/24".
        switch (c.unicode()) {
        case 'd': case 'D':
            out += k >= 4 ? text::dayName(d) : k == 3 ? text::shortDayName(d)
                 : k == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QChar('0')) : QString::number(d.day());
            break;
        case 'M':
            out += k >= 4 ? text::monthName(d.month()) : k == 3 ? text::shortMonthName(d.month())
                 : k == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QChar('0')) : QString::number(d.month());
            break;
        case 'y': case 'Y':
            out += k >= 3 ? QString::number(d.year()) : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QChar('0'));
            break;
        case 'h': {
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            out += k >= 2 ? QStringLiteral("%1").arg(h, 2, 10, QChar('0')) : QString::number(h);
            break;
        }
        case 'H':
            out += k >= 2 ? QStringLiteral("%1").arg(t.hour(), 2, 10, QChar('0')) : QString::number(t.hour());
            break;
        case 'm':
            out += k >= 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QChar('0')) : QString::number(t.minute());
            break;
        case 's': case 'S':
            out += k >= 2 ? QStringLiteral("%1").arg(t.second(), 2, 10, QChar('0')) : QString::number(t.second());
            break;
        default:
            // Separators and unknown letters are copied, the whole run at once, because i moves on
            // by k.
            out += QString(k, c);
        }
        i += k;
    }
    return out;
}

// One child element of a run, with the run that holds it. Items stand in document order whatever
// paragraph they come from, so a field may begin in one paragraph and end in another.
struct Item {
    enum Kind { Begin, Separate, End, Instr, Content } kind;
    pugi::xml_node node;
    pugi::xml_node run;
};

// Positions in the item list, not nodes; -1 means not met. A field without a separate mark keeps
// sep at -1 and has no shown result. insideInstruction is set when the field begins while the one
// around it is still in its instruction.
struct Field {
    int begin = -1, sep = -1, end = -1;
    QString instr;
    bool insideInstruction = false;
};

// Walks down through everything that is not a run (paragraphs, tables, links) and lists the
// children of each run. Run properties are left out, so they never count as field content.
void collectItems(pugi::xml_node n, const Ns& w, std::vector<Item>& items) {
    const std::string r = w.q("r"), fld = w.q("fldChar"), instr = w.q("instrText"), rPr = w.q("rPr");
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        if (c.name() != r) {
            collectItems(c, w, items);
            continue;
        }
        for (pugi::xml_node k : c.children()) {
            if (k.type() != pugi::node_element || k.name() == rPr) continue;
            if (k.name() == fld) {
                const char* t = k.attribute(w.q("fldCharType").c_str()).value();
                // A missing or unknown type compares equal to none of the three and is listed as
                // plain content.
                Item::Kind kind = std::strcmp(t, "begin") == 0      ? Item::Begin
                                  : std::strcmp(t, "separate") == 0 ? Item::Separate
                                  : std::strcmp(t, "end") == 0      ? Item::End
                                                                    : Item::Content;
                items.push_back({kind, k, c});
            } else if (k.name() == instr) {
                items.push_back({Item::Instr, k, c});
            } else {
                // The container is listed before what it contains, so an item can be an ancestor
                // of later items. mergeFields() has to allow for that when it removes nodes.
                items.push_back({Item::Content, k, c});
                collectItems(k, w, items);   // text boxes hold paragraphs of their own
            }
        }
    }
}

// Pairs begin and end marks with a stack, so an end always closes the innermost open field. The
// result is ordered by end mark: an inner field comes before the one around it. Fields that are
// never closed are dropped, and separate or end marks with no open field are ignored.
std::vector<Field> parseFields(const std::vector<Item>& items) {
    std::vector<Field> open, done;
    for (int i = 0; i < int(items.size()); ++i) {
        const Item& it = items[size_t(i)];
        switch (it.kind) {
        case Item::Begin: {
            Field f;
            f.begin = i;
            f.insideInstruction = !open.empty() && open.back().sep < 0;
            open.push_back(f);
            break;
        }
        case Item::Instr:
            // An instruction may be split over several runs, so the pieces are joined as they
            // come. Only the innermost open field receives them, and only before its separate
            // mark.
            if (!open.empty() && open.back().sep < 0) open.back().instr += QString::fromUtf8(it.node.text().get());
            break;
        case Item::Separate:
            if (!open.empty()) open.back().sep = i;
            break;
        case Item::End:
            if (!open.empty()) {
                Field f = open.back();
                open.pop_back();
                f.end = i;
                done.push_back(f);
            }
            break;
        case Item::Content: break;
        }
    }
    return done;
}

// Appends a value to a run, cutting it at line breaks and tabs, which need elements of their own.
// "a\nb" becomes a text node, a break and a second text node. Properties the run is to have must
// be appended before this call, since they come first in a run.
void fillRun(pugi::xml_node run, const Ns& w, const QString& value) {
    QString v = value;
    // Done before the single '\r', so that "\r\n" gives one break and not two.
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    v.replace('\r', '\n');
    QString piece;
    auto flush = [&]() {
        if (piece.isEmpty()) return;
        pugi::xml_node t = run.append_child(w.q("t").c_str());
        // Without this, a word processor may drop spaces at the edges of the piece.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(xmlText(piece, false).toUtf8().constData());
        piece.clear();
    };
    for (QChar c : v) {
        if (c == '\n') { flush(); run.append_child(w.q("br").c_str()); }
        else if (c == '\t') { flush(); run.append_child(w.q("tab").c_str()); }
        else piece += c;
    }
    flush();
}

// True also for a run with no children at all; such a run shows nothing and can be removed.
bool onlyProperties(pugi::xml_node run, const Ns& w) {
    for (pugi::xml_node c : run.children())
        if (c.type() == pugi::node_element && c.name() != w.q("rPr")) return false;
    return true;
}

// Every element below root with the given qualified name, in document order.
std::vector<pugi::xml_node> elementsNamed(pugi::xml_node root, const std::string& name) {
    struct Walker : pugi::xml_tree_walker {
        std::string name;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && n.name() == name) found.push_back(n);
            // Returning true keeps the traversal going, through the children of a match too, so
            // nested matches are found and stand after the outer one.
            return true;
        }
    } walker;
    walker.name = name;
    root.traverse(walker);
    // Moved by hand because a member of a local object is not moved by itself on return.
    return std::move(walker.found);
}

}  // namespace

// The first token is the kind, the first one that is neither a switch nor its argument is the
// name, and later bare tokens are ignored. An empty instruction gives an empty kind, so isMerge()
// is false.
FieldInstruction parseInstruction(const QString& instruction) {
    FieldInstruction f;
    QStringList t = tokens(instruction);
    if (t.isEmpty()) return f;
    f.kind = unquote(t[0]).toUpper();
    for (int i = 1; i < t.size(); ++i) {
        const QString& tok = t[i];
        if (tok.startsWith('\\') && tok.size() == 2) {
            QChar sw = tok[1].toLower();
            // The token after a switch is taken as its argument unless it is a switch itself.
            // Unknown switches use theirs up as well, so it is not mistaken for the field name.
            QString arg = i + 1 < t.size() && !t[i + 1].startsWith('\\') ? unquote(t[++i]) : QString();
            if (sw == '*') {
                QString a = arg.toUpper();
                // Other formats are passed over and leave the case alone: \* Upper \* MERGEFORMAT
                // still ends with UPPER.
                if (a == QLatin1String("UPPER") || a == QLatin1String("LOWER") ||
                    a == QLatin1String("FIRSTCAP") || a == QLatin1String("CAPS"))
                    f.textCase = a;
            } else if (sw == 'b') {
                f.before = arg;
            } else if (sw == 'f') {
                f.after = arg;
            } else if (sw == '@') {
                f.datePicture = arg;
            } else if (sw == 'm' || sw == 'v') {
                // Gives the token back. In MERGEFIELD \m Nama, Nama was taken as an argument;
                // stepping back lets the loop meet it again and use it as the name.
                if (!arg.isEmpty()) --i;   // switches without an argument
            }
            continue;
        }
        if (f.name.isEmpty()) f.name = unquote(tok);
    }
    return f;
}

// Works in a fixed order: date picture, then letter case, then the surrounding text. Case
// therefore applies to month names, but not to before and after: "budi" with Upper and before
// "Nama: " gives "Nama: BUDI".
QString fieldText(const FieldInstruction& f, const QString& value, const QVariant& raw) {
    QString v = value;
    if (!f.datePicture.isEmpty()) {
        QDateTime dt;
        if (raw.typeId() == QMetaType::QDate) dt = QDateTime(raw.toDate(), QTime(0, 0));
        else if (raw.typeId() == QMetaType::QDateTime) dt = raw.toDateTime();
        else {
            QString s = raw.toString().trimmed();
            // The first ten characters are tried as an ISO date and the eight from position 11 as
            // a time, so "2024-03-05 14:30:00" gives both. A time that does not parse becomes
            // midnight.
            QDate d = QDate::fromString(s.left(10), Qt::ISODate);
            if (!d.isValid()) d = text::readDate(s);
            if (d.isValid()) dt = QDateTime(d, QTime::fromString(s.mid(11, 8), QStringLiteral("HH:mm:ss")).isValid()
                                                   ? QTime::fromString(s.mid(11, 8), QStringLiteral("HH:mm:ss"))
                                                   : QTime(0, 0));
        }
        // When no date can be read, the value keeps the form it was passed in.
        if (dt.isValid()) v = formatPicture(dt, f.datePicture);
    }
    if (f.textCase == QLatin1String("UPPER")) v = v.toUpper();
    else if (f.textCase == QLatin1String("LOWER")) v = v.toLower();
    else if (f.textCase == QLatin1String("FIRSTCAP") && !v.isEmpty()) v[0] = v[0].toUpper();
    else if (f.textCase == QLatin1String("CAPS")) {
        // Only a letter at the start or right after a space is raised, and the others keep their
        // case. Any other character clears the flag, so "budi 3a" becomes "Budi 3a".
        bool start = true;
        for (QChar& c : v) {
            if (c.isLetter()) {
                if (start) c = c.toUpper();
                start = false;
            } else {
                start = c.isSpace();
            }
        }
    }
    // An empty value drops before and after too, so no label is left without its value.
    if (v.isEmpty()) return v;
    return f.before + v + f.after;
}

namespace {

// The complex merge fields of a part's items, in document order; a merge field inside another
// one's result goes with the outer one.
std::vector<Field> outerMergeFields(const std::vector<Item>& items) {
    std::vector<Field> merges;
    // A field inside another's instruction is part of that code and not shown text, so it is
    // skipped.
    for (const Field& f : parseFields(items)) {
        if (f.insideInstruction) continue;
        if (parseInstruction(f.instr).isMerge()) merges.push_back(f);
    }
    std::vector<Field> outer;
    for (const Field& f : merges) {
        bool enclosed = false;
        // Both comparisons are strict, so a field never encloses itself. Fields pair up like
        // brackets, which leaves the outer ones disjoint and their end order equal to document
        // order.
        for (const Field& g : merges)
            enclosed = enclosed || (g.begin < f.begin && g.end > f.end);
        if (!enclosed) outer.push_back(f);
    }
    return outer;
}

// Replaces every merge field of a part by valueOf(field); returns how many.
int mergeFields(pugi::xml_document& doc, const ValueOf& valueOf) {
    pugi::xml_node root = doc.document_element();
    Ns w = nsOf(root, kWordNs);
    int replaced = 0;

    // Simple fields: <w:fldSimple w:instr="MERGEFIELD x">«x»</w:fldSimple>.
    const std::vector<pugi::xml_node> simple = elementsNamed(root, w.q("fldSimple"));
    // Inner fields first, so that an outer one never holds a removed node.
    for (auto it = simple.rbegin(); it != simple.rend(); ++it) {
        pugi::xml_node f = *it;
        FieldInstruction ins = parseInstruction(QString::fromUtf8(f.attribute(w.q("instr").c_str()).value()));
        if (!ins.isMerge()) continue;
        pugi::xml_node firstRun = f.find_node([&](pugi::xml_node n) { return n.name() == w.q("r"); });
        // The new run goes in before the field is removed, because the field marks the place and
        // also holds the run whose properties are copied.
        pugi::xml_node run = f.parent().insert_child_before(w.q("r").c_str(), f);
        if (firstRun && firstRun.child(w.q("rPr").c_str())) run.append_copy(firstRun.child(w.q("rPr").c_str()));
        fillRun(run, w, valueOf(ins));
        f.parent().remove_child(f);
        ++replaced;
    }

    // Complex fields: begin, instruction runs, separate, result runs, end.
    std::vector<Item> items;
    // Collected only now, since the simple fields above removed and added nodes, and the items
    // keep handles to nodes.
    collectItems(root, w, items);
    const std::vector<Field> outer = outerMergeFields(items);
    const std::string rPrName = w.q("rPr"), tName = w.q("t");
    for (auto it = outer.rbegin(); it != outer.rend(); ++it) {
        const Field& f = *it;
        FieldInstruction ins = parseInstruction(f.instr);
        QString value = valueOf(ins);
        pugi::xml_node runB = items[size_t(f.begin)].run;
        // The value takes the look of the field's shown result, else of the field itself.
        pugi::xml_node look = runB;
        // Looks for the first text node of the result. A field with no separate mark, or with a
        // result that has no text, uses the run of its begin mark.
        if (f.sep >= 0)
            for (int i = f.sep + 1; i < f.end; ++i)
                if (items[size_t(i)].node.name() == tName) {
                    look = items[size_t(i)].run;
                    break;
                }
        pugi::xml_node rPr = look.child(rPrName.c_str());
        pugi::xml_node parent = runB.parent();
        // What the first run holds before the field stays before the value.
        std::vector<pugi::xml_node> before;
        // With "Yth. " and the begin mark in one run, "Yth. " moves to a run of its own with the
        // same properties. The value run is then inserted between it and the field, which keeps
        // the reading order.
        for (pugi::xml_node c = runB.first_child(); c && c != items[size_t(f.begin)].node; c = c.next_sibling())
            if (c.type() == pugi::node_element && c.name() != rPrName) before.push_back(c);
        if (!before.empty()) {
            pugi::xml_node pre = parent.insert_child_before(w.q("r").c_str(), runB);
            if (pugi::xml_node p = runB.child(rPrName.c_str())) pre.append_copy(p);
            for (pugi::xml_node c : before) pre.append_move(c);
        }
        pugi::xml_node valueRun = parent.insert_child_before(w.q("r").c_str(), runB);
        if (rPr) valueRun.append_copy(rPr);
        fillRun(valueRun, w, value);

        // Remove the field's nodes; a node inside another removed one goes with it.
        std::set<const void*> inRange;
        for (int i = f.begin; i <= f.end; ++i) inRange.insert(items[size_t(i)].node.internal_object());
        std::vector<pugi::xml_node> removeNodes;
        std::vector<pugi::xml_node> runs;
        for (int i = f.begin; i <= f.end; ++i) {
            pugi::xml_node n = items[size_t(i)].node;
            bool nested = false;
            // Removing a node destroys everything below it, so a text node inside a text box that
            // is itself in the range must not be removed a second time.
            for (pugi::xml_node p = n.parent(); p && !nested; p = p.parent())
                nested = inRange.count(p.internal_object()) > 0;
            if (nested) continue;
            removeNodes.push_back(n);
            runs.push_back(items[size_t(i)].run);
        }
        // Nodes go first and runs after, because a run can be judged empty only when all its field
        // nodes are gone. Text after the end mark in the last run keeps that run alive. Paragraphs
        // are not removed, even when the result covered several.
        for (pugi::xml_node n : removeNodes) n.parent().remove_child(n);
        std::set<const void*> seen;
        for (pugi::xml_node r : runs) {
            // A run holding several nodes of the field is listed once for each, and its handle
            // must not be used again after removal.
            if (!seen.insert(r.internal_object()).second) continue;
            if (onlyProperties(r, w)) r.parent().remove_child(r);
        }
        ++replaced;
    }
    return replaced;
}

// The text nodes of a paragraph, in order, leaving out those of paragraphs nested in it.
void paragraphTexts(pugi::xml_node n, const std::string& p, const std::string& t, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c : n.children()) {
        // A nested paragraph is skipped here because the caller visits every paragraph of the part
        // by itself; otherwise its text would be read twice.
        if (c.type() != pugi::node_element || c.name() == p) continue;
        if (c.name() == t) out.push_back(c);
        else paragraphTexts(c, p, t, out);
    }
}

void setText(pugi::xml_node t, const QString& text) {
    // An attribute that is already there keeps its value.
    if (!t.attribute("xml:space")) t.append_attribute("xml:space") = "preserve";
    t.text().set(xmlText(text, false).toUtf8().constData());
}

// Writes `value` into text node t after `prefix`: line breaks and tabs become their own
// elements in the run, and the last piece of text is returned, for what follows to go after.
pugi::xml_node writeValue(pugi::xml_node t, const Ns& w, const QString& prefix, const QString& value) {
    QString v = value;
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    v.replace('\r', '\n');
    QString piece = prefix;
    pugi::xml_node cur = t;
    for (QChar c : v) {
        if (c != '\n' && c != '\t') {
            piece += c;
            continue;
        }
        // Writes even an empty piece, so cur is always a text node the caller can add to. Prefix
        // "X " with value "a\tb" leaves "X a" in t, then a tab, then a new node "b", which is
        // returned.
        setText(cur, piece);
        piece.clear();
        pugi::xml_node mark = cur.parent().insert_child_after(w.q(c == '\n' ? "br" : "tab").c_str(), cur);
        cur = cur.parent().insert_child_after(w.q("t").c_str(), mark);
    }
    setText(cur, piece);
    return cur;
}

// The text nodes that merge fields of a part own (their codes and shown results): what the
// fields are replaced by, so no marker is looked for in them.
std::set<const void*> fieldTexts(pugi::xml_node root, const Ns& w) {
    std::set<const void*> owned;
    const std::string t = w.q("t");
    const std::string instrAttr = w.q("instr");
    for (pugi::xml_node f : elementsNamed(root, w.q("fldSimple"))) {
        if (!parseInstruction(QString::fromUtf8(f.attribute(instrAttr.c_str()).value())).isMerge()) continue;
        // Takes text at any depth, so text of fields nested in the simple field is covered as
        // well.
        for (pugi::xml_node n : elementsNamed(f, t)) owned.insert(n.internal_object());
    }
    std::vector<Item> items;
    collectItems(root, w, items);
    for (const Field& f : outerMergeFields(items))
        for (int i = f.begin; i <= f.end; ++i)
            if (items[size_t(i)].node.name() == t) owned.insert(items[size_t(i)].node.internal_object());
    return owned;
}

// Replaces every «Name» written as plain text (a merge field that a word processor saved as its
// shown text) by valueOf(MERGEFIELD Name); returns how many. A marker is looked for only in the
// template's own text, between the merge fields: the text the fields show goes with them.
int mergeMarkers(pugi::xml_document& doc, const ValueOf& valueOf) {
    // Between the marks stand 1 to 60 letters, digits, underscores, spaces, dots or hyphens. The
    // Unicode option lets accented and non-Latin letters count as word characters.
    static const QRegularExpression marker(QStringLiteral("\u00AB([\\w .-]{1,60})\u00BB"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    pugi::xml_node root = doc.document_element();
    Ns w = nsOf(root, kWordNs);
    const std::string p = w.q("p"), t = w.q("t");
    const std::set<const void*> owned = fieldTexts(root, w);

    // Every marker of the part is found before any is replaced, each in a stretch of text nodes
    // of one paragraph that no field interrupts.
    struct Stretch {
        std::vector<pugi::xml_node> texts;
        std::vector<qsizetype> starts;   // where each text node begins in `joined`
        QString joined;
        std::vector<QRegularExpressionMatch> found;
    };
    std::vector<Stretch> stretches;
    for (pugi::xml_node para : elementsNamed(root, p)) {
        std::vector<pugi::xml_node> texts;
        paragraphTexts(para, p, t, texts);
        Stretch cur;
        auto close = [&] {
            // The plain search spares the pattern for stretches that have no opening mark.
            if (cur.joined.contains(QChar(0xAB)))
                for (auto it = marker.globalMatch(cur.joined); it.hasNext();) cur.found.push_back(it.next());
            if (!cur.found.empty()) stretches.push_back(std::move(cur));
            cur = Stretch();
        };
        for (pugi::xml_node n : texts) {
            // Text owned by a field ends the stretch, so an opening mark before the field and a
            // closing mark after it are never joined into one marker.
            if (owned.count(n.internal_object())) {
                close();
                continue;
            }
            cur.texts.push_back(n);
            // A marker may be split over runs: "«Na" and "ma»" give starts 0 and 3 and the joined
            // text "«Nama»".
            cur.starts.push_back(cur.joined.size());
            cur.joined += QString::fromUtf8(n.text().get());
        }
        close();
    }

    int replaced = 0;
    for (const Stretch& s : stretches) {
        auto nodeAt = [&](qsizetype pos) {
            // Finds the last node starting at or before pos. Empty nodes share their start with
            // the next one, and taking the last picks the node that really holds the character.
            // The first start is 0, so the result never goes below 0.
            size_t i = std::upper_bound(s.starts.begin(), s.starts.end(), pos) - s.starts.begin();
            return i - 1;
        };
        // From the end, so that the places found before stay valid.
        for (auto m = s.found.rbegin(); m != s.found.rend(); ++m) {
            const qsizetype from = m->capturedStart(0), to = m->capturedEnd(0);
            // The end is exclusive, so to - 1 is the last character of the marker. For "«Nama»"
            // split as 0 and 3, from is 0 and to is 6: first is node 0 and last is node 1.
            const size_t first = nodeAt(from), last = nodeAt(to - 1);
            FieldInstruction f;
            f.kind = QStringLiteral("MERGEFIELD");
            f.name = m->captured(1).trimmed();
            const QString value = valueOf(f);
            // Read from the nodes again, not from the joined text, because markers further on may
            // already have changed what follows in the same node.
            const QString firstText = QString::fromUtf8(s.texts[first].text().get());
            const QString lastText = QString::fromUtf8(s.texts[last].text().get());
            const QString before = firstText.left(from - s.starts[first]);
            const QString after = lastText.mid(to - s.starts[last]);
            // The value goes into the first node and takes that run's look. Nodes in between are
            // emptied, and the last keeps only what follows the marker.
            for (size_t i = first + 1; i <= last; ++i) setText(s.texts[i], i == last ? after : QString());
            pugi::xml_node end = writeValue(s.texts[first], w, before, value);
            // With the marker inside one node, the rest goes after the value's last piece: "Yth.
            // «Nama»," with "Budi" becomes "Yth. Budi,".
            if (first == last) setText(end, QString::fromUtf8(end.text().get()) + after);
            ++replaced;
        }
    }
    return replaced;
}

}  // namespace

int mergeTemplate(pugi::xml_document& doc, const ValueOf& valueOf) {
    // The markers go first, outside the fields, then the fields: each place is filled once, and
    // a value written in is never read again, whatever it holds («F5», MERGEFIELD).
    const int markers = mergeMarkers(doc, valueOf);
    // The marker count is taken in a statement of its own because the order in which + evaluates
    // two calls is not fixed.
    return markers + mergeFields(doc, valueOf);
}

// Counts each merge field, nested ones included, while mergeTemplate() counts an outer field with
// those in its result as one. Markers written as plain text are not counted.
int countMergeFields(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    Ns w = nsOf(root, kWordNs);
    int count = 0;
    const std::string instrAttr = w.q("instr");
    for (pugi::xml_node n : elementsNamed(root, w.q("fldSimple")))
        if (parseInstruction(QString::fromUtf8(n.attribute(instrAttr.c_str()).value())).isMerge())
            ++count;
    std::vector<Item> items;
    collectItems(root, w, items);
    for (const Field& f : parseFields(items))
        if (parseInstruction(f.instr).isMerge()) ++count;
    return count;
}

QString plainText(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    Ns w = nsOf(root, kWordNs);
    QString out;
    const std::string t = w.q("t"), tab = w.q("tab"), br = w.q("br"), cr = w.q("cr"), p = w.q("p"),
                      pPr = w.q("pPr"), rPr = w.q("rPr");
    // Held in a std::function because a lambda cannot call itself by name.
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node n) {
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            if (c.name() == t) out += QString::fromUtf8(c.text().get());
            else if (c.name() == tab) out += '\t';
            else if (c.name() == br || c.name() == cr) out += '\n';
            else if (c.name() == pPr || c.name() == rPr) continue;
            else {
                walk(c);
                if (c.name() == p) out += '\n';
            }
        }
    };
    walk(root);
    return out;
}

}  // namespace office::detail
