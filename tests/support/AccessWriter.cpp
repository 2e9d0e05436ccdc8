#include "support/AccessWriter.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace accesswriter {

namespace {

constexpr int kPage = 4096;

using Page = QByteArray;

void put16(Page& p, int at, int v) {
    p[at] = char(v & 0xff);
    p[at + 1] = char((v >> 8) & 0xff);
}
void put32(Page& p, int at, qint64 v) {
    for (int i = 0; i < 4; ++i) p[at + i] = char((v >> (8 * i)) & 0xff);
}
QByteArray le16(int v) {
    QByteArray b(2, 0);
    b[0] = char(v & 0xff);
    b[1] = char((v >> 8) & 0xff);
    return b;
}
QByteArray le32(qint64 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}
QByteArray ucs2(const QString& s) {
    QByteArray b;
    for (QChar c : s) b += le16(c.unicode());
    return b;
}
QByteArray f64(double d) {
    QByteArray b(8, 0);
    std::memcpy(b.data(), &d, 8);   // little-endian machine
    return b;
}

void rc4(const QByteArray& key, char* data, int length) {
    unsigned char s[256];
    for (int i = 0; i < 256; ++i) s[i] = (unsigned char)i;
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + (unsigned char)key[i % key.size()]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        data[n] ^= char(s[(s[i] + s[j]) & 0xff]);
    }
}

enum Kind { KLong = 0x04, KInt = 0x03, KDouble = 0x07, KDate = 0x08, KText = 0x0a, KOle = 0x0b };

struct Col {
    QString name;
    Kind kind;
    bool fixed() const { return kind != KText && kind != KOle; }
    int size() const {
        switch (kind) {
        case KLong: return 4;
        case KInt: return 2;
        case KDouble:
        case KDate: return 8;
        case KText: return 510;
        default: return 0;
        }
    }
    int fixedOffset = 0, varIndex = 0;
};

void lay(std::vector<Col>& cols) {
    int offset = 0, var = 0;
    for (Col& c : cols) {
        if (c.fixed()) {
            c.fixedOffset = offset;
            offset += c.size();
        } else {
            c.varIndex = var++;
        }
    }
}

QByteArray fixedValue(const Col& c, const QVariant& v) {
    switch (c.kind) {
    case KLong: return le32(v.toLongLong());
    case KInt: return le16(v.toInt());
    case KDouble: return f64(v.toDouble());
    case KDate: {
        const QDateTime t = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        const double days = double(QDate(1899, 12, 30).daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 86400000.0;
        return f64(days);
    }
    default: return QByteArray(c.size(), 0);
    }
}

// One row: column count, fixed area, variable data, their offsets (last first), their count and
// the null mask (a set bit is a value).
QByteArray row(const std::vector<Col>& cols, const std::vector<QVariant>& values) {
    int fixedSize = 0, vars = 0;
    for (const Col& c : cols) {
        if (c.fixed()) fixedSize += c.size();
        else ++vars;
    }
    QByteArray fixed(fixedSize, 0), varData;
    std::vector<int> offsets;
    QByteArray mask((int(cols.size()) + 7) / 8, 0);
    const int varStart = 2 + fixedSize;
    for (size_t i = 0; i < cols.size(); ++i) {
        const Col& c = cols[i];
        const QVariant v = i < values.size() ? values[i] : QVariant();
        if (!v.isNull()) mask[int(i / 8)] = char(mask[int(i / 8)] | (1 << (i % 8)));
        if (c.fixed()) {
            if (!v.isNull()) fixed.replace(c.fixedOffset, c.size(), fixedValue(c, v));
        } else {
            offsets.push_back(varStart + int(varData.size()));
            if (!v.isNull() && c.kind == KText) varData += ucs2(v.toString());
        }
    }
    offsets.push_back(varStart + int(varData.size()));
    QByteArray r = le16(int(cols.size())) + fixed + varData;
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) r += le16(*it);
    r += le16(vars);
    r += mask;
    return r;
}

Page blank() { return Page(kPage, 0); }

// A data page of a table with these rows (row 0 at the end of the page).
Page dataPage(int tdef, const std::vector<QByteArray>& rows) {
    Page p = blank();
    p[0] = 0x01;
    p[1] = 0x01;
    put32(p, 4, tdef);
    put16(p, 12, int(rows.size()));
    int end = kPage;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int start = end - int(rows[i].size());
        if (start < 14 + 2 * int(rows.size())) throw std::runtime_error("row does not fit the page");
        p.replace(start, rows[i].size(), rows[i]);
        put16(p, 14 + 2 * int(i), start);
        end = start;
    }
    put16(p, 2, end - (14 + 2 * int(rows.size())));
    return p;
}

// A usage map of the simple kind: 0, the first page (0), then one bit per page.
QByteArray usageMap(const std::vector<int>& pages) {
    int last = 0;
    for (int pg : pages) last = std::max(last, pg);
    QByteArray m(5 + std::max(16, last / 8 + 1), 0);
    for (int pg : pages) m[5 + pg / 8] = char(m[5 + pg / 8] | (1 << (pg % 8)));
    return m;
}

Page tdef(const std::vector<Col>& cols, long long rows, int usage, int freeMap) {
    Page p = blank();
    p[0] = 0x02;
    p[1] = 0x01;
    put32(p, 16, rows);
    p[40] = 0x4e;
    int vars = 0;
    for (const Col& c : cols) vars += c.fixed() ? 0 : 1;
    put16(p, 41, int(cols.size()));
    put16(p, 43, vars);
    put16(p, 45, int(cols.size()));
    put32(p, 47, 0);
    put32(p, 51, 0);
    put32(p, 55, usage);
    put32(p, 59, freeMap);
    int at = 63;
    for (size_t i = 0; i < cols.size(); ++i) {
        const Col& c = cols[i];
        p[at] = char(c.kind);
        put16(p, at + 5, int(i));
        put16(p, at + 7, c.fixed() ? 0 : c.varIndex);
        put16(p, at + 9, int(i));
        p[at + 15] = char((c.fixed() ? 0x01 : 0x00) | 0x02);
        put16(p, at + 21, c.fixed() ? c.fixedOffset : 0);
        put16(p, at + 23, c.size());
        at += 25;
    }
    for (const Col& c : cols) {
        const QByteArray n = ucs2(c.name);
        put16(p, at, int(n.size()));
        p.replace(at + 2, n.size(), n);
        at += 2 + int(n.size());
    }
    if (at > kPage) throw std::runtime_error("table definition does not fit a page");
    put32(p, 8, at);
    return p;
}

}  // namespace

void write(const QString& path, const QString& table, const std::vector<Column>& columns,
           const std::vector<std::vector<QVariant>>& rows) {
    // Pages: 0 header, 1 unused, 2 catalog definition, 3 usage maps, 4 catalog rows,
    // 5 the table's definition, 6.. its rows.
    std::vector<Col> catalog = {{QStringLiteral("Id"), KLong}, {QStringLiteral("Name"), KText},
                                {QStringLiteral("Type"), KInt}, {QStringLiteral("Flags"), KLong},
                                {QStringLiteral("LvProp"), KOle}};
    lay(catalog);
    std::vector<Col> cols;
    for (const Column& c : columns) {
        const Kind k = c.type == Text ? KText : c.type == Long ? KLong : c.type == Double ? KDouble : KDate;
        cols.push_back({c.name, k});
    }
    lay(cols);

    // The table's rows, page by page.
    std::vector<Page> data;
    std::vector<QByteArray> onPage;
    int used = 14;
    for (const auto& values : rows) {
        const QByteArray r = row(cols, values);
        if (used + int(r.size()) + 2 > kPage - 16 && !onPage.empty()) {
            data.push_back(dataPage(5, onPage));
            onPage.clear();
            used = 14;
        }
        onPage.push_back(r);
        used += int(r.size()) + 2;
    }
    if (!onPage.empty()) data.push_back(dataPage(5, onPage));

    std::vector<Page> pages(6, blank());
    Page& header = pages[0];
    header[0] = 0x00;
    header[1] = 0x01;
    const QByteArray magic("Standard Jet DB");
    header.replace(4, magic.size(), magic);
    put32(header, 0x14, 1);   // Jet 4
    put16(header, 0x6e, 0x0409);
    // The header's second part is kept under a fixed key.
    rc4(le32(0x6b39dac7), header.data() + 0x18, 128);
    pages[2] = tdef(catalog, 1, (3 << 8) | 0, (3 << 8) | 1);
    std::vector<int> tablePages;
    for (size_t i = 0; i < data.size(); ++i) tablePages.push_back(6 + int(i));
    pages[3] = dataPage(0, {usageMap({4}), usageMap({}), usageMap(tablePages), usageMap({})});
    pages[4] = dataPage(2, {row(catalog, {5, table, 1, 0, QVariant()})});
    pages[5] = tdef(cols, (long long)rows.size(), (3 << 8) | 2, (3 << 8) | 3);
    for (const Page& p : data) pages.push_back(p);

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the file");
    for (const Page& p : pages) f.write(p);
}

}  // namespace accesswriter
