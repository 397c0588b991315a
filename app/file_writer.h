#pragma once
// Files written whole or not at all.
//
// The bytes go into a new file in the target's folder, are written to the last byte (every
// count checked), flushed to the disk (fsync) and closed, each step checked, and only then
// renamed over the target. On any failure the new file is removed and an older file of that
// name is left byte for byte as it was. A full disk, a quota or a failing device is reported
// in German, never taken for success.
//
// An existing target must be a regular file or a symbolic link to one. A link keeps being a
// link: the file it points to is replaced, in its own folder, with its permissions. Anything
// else (a folder, a device, a FIFO, a socket, a link to one of these or a link to nothing) is
// refused and left alone, so a device node is never replaced by a file. A link in a folder
// everybody may write to and that keeps its entries to their owners (sticky, as the temporary
// folder) is followed only when it belongs to the caller or to the folder's owner.

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <optional>

// Empty when `path` may be written: nothing of that name exists yet, or a regular file, or a
// symbolic link to one. Otherwise the German reason. Also refuses a name holding U+FFFD, the
// mark of bytes the locale could not read: that name is not the one the user gave.
QString WriteTargetProblem(const QString& path);

// Writes `bytes` to `path` as described above. Empty on success, otherwise the German reason.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Makes Ctrl+C, SIGTERM and SIGHUP remove the hidden new file of a write under way before they
// end the process (the old file stays as it was). For a process that only writes a file
// (--render): the window quits on these signals its own way.
void RemoveTemporaryOnSignals();

// The German words for the system error number `error` (errno) of a file operation.
QString FileErrorText(int error);

// A disk that fails, for tests: while set, every WriteFileAtomically fails at `stage` with
// `error`; at Write only after `afterBytes` bytes have reached the file.
struct WriteFault {
    enum class Stage { Open, Write, Sync, Close, Rename };
    Stage stage = Stage::Write;
    qint64 afterBytes = 0;
    int error = ENOSPC;
    int signal = 0; // when set: the process gets this signal at `stage` instead of the error
};
// Sets the fault, or with std::nullopt the real disk again.
void SetWriteFault(std::optional<WriteFault> fault);
