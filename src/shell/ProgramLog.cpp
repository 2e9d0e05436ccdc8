#include "shell/ProgramLog.h"

#include "common/LayoutsDesalog.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"

namespace programlog {

QString versionText() {
    return QStringLiteral(" versi %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

QString suksesMembuka(const QString& userName, const QString& operatorName) {
    return QStringLiteral("Sukses membuka ") + QString::fromUtf8(kProductName) + versionText() +
           QStringLiteral(" dengan user ") + userName.toUpper() + QStringLiteral(" ; ") +
           operatorName.toUpper();
}

QString membatalkan() {
    return QStringLiteral("Membatalkan membuka Program ") + QString::fromUtf8(kProductName) +
           versionText();
}

bool append(db::Recordset& dtLog, const QString& text) {
    try {
        const QDateTime now = sys::now();
        dtLog.addNew();
        dtLog.setField(LogProgram::Tanggal, now.date());
        dtLog.setField(LogProgram::Jam, now.time());
        dtLog.setField(LogProgram::Uraian, text);
        dtLog.update();
        return true;
    } catch (const std::exception&) {
        // A row that cannot be stored is dropped whole; the caller carries on.
        try { if (dtLog.editing()) dtLog.cancelUpdate(); } catch (...) {}
        return false;
    }
}

bool append(const QString& text) {
    try {
        auto database = db::Database::open(sys::mapPath(QString::fromUtf8(kDesalogFile)));
        db::Recordset rs(database, QString::fromUtf8(LogProgram::Table));
        return append(rs, text);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace programlog
