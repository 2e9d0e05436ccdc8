#pragma once
// The office's files are walked, copied and deleted only where they lie. A symbolic link met on
// the way (to a folder or to a file, dangling or not, wherever it leads, back into the office as
// well) is never followed, written through, copied from or deleted: what lies behind it is no
// file of the office, and a walk that deletes or copies what it finds would reach through it
// anywhere on the machine. The folders the office stands in (the program folder, the folder
// standing for drive C:, a drive folder beside it such as drive_d) are taken as the machine gives
// them, links or not; so is a folder outside the office that the clerk named (another office's
// export): the rule holds below them.
//
//   for (const QFileInfo& f : sys::walk(dir, QDir::Files, true)) ...        // never a link
//   if (const QString link = sys::linkOnWay(path); !link.isEmpty()) tell(sys::linkLeft(link, ...));

#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

#include "platform/sys/WriteFault.h"

namespace sys {

// Whether the entry at `path` (a path of this machine) is a symbolic link itself.
bool isLink(const QString& path);

// The first link on the way to `path` (a path of this machine): a folder between `root` and it,
// or the entry itself; empty when there is none. Without a root (or one that does not hold the
// path) the root is sys::officeRoot(path), and a path outside the office has its own entry looked
// at.
QString linkOnWay(const QString& path, const QString& root = {});

// What the clerk is told of a link left: "Backup\2026-03-09 adalah tautan, tidak dihapus" (deed
// "disalin", "dihapus", ...; none where the caller says what was left), the link named as the
// system names paths (sys::systemPath).
QString linkLeft(const QString& link, const QString& deed);

// The entries of `dir` (a path of this machine) that a walk may act on, in name order: its
// regular files (with QDir::Files) and folders (with QDir::Dirs), names beginning with a dot only
// with QDir::Hidden, matched against nameFilters (QDir's wildcards, letter case ignored; none:
// every name), and with `recursive` those of its folders as well. A link is never listed nor
// entered; each one met whose name passes the filters goes into `links` (paths of this machine),
// for a caller that tells them. A `dir` reached through a link (linkOnWay) lists nothing, and
// that link is the one told.
QFileInfoList walk(const QString& dir, QDir::Filters kinds, bool recursive = false,
                   const QStringList& nameFilters = {}, QStringList* links = nullptr);

// The rule of every copy of a file (paths of this machine): refused when the source or the
// target is a link or lies behind one (linkOnWay); then the fault is WriteFault::Link and the
// path that link. No failure otherwise.
WriteFailure linkInCopy(const QString& from, const QString& to);

}  // namespace sys
