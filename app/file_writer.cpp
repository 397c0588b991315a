#include "app/file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::optional<WriteFault> fault;

// The system calls of the writer, each failing as the fault says when one is set.
bool faultAt(WriteFault::Stage stage)
{
    if (!fault || fault->stage != stage)
        return false;
    errno = fault->error;
    return true;
}

int openNew(const QByteArray& path)
{
    if (faultAt(WriteFault::Stage::Open))
        return -1;
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

ssize_t writeSome(int fd, const char* data, size_t size, qint64 written)
{
    if (fault && fault->stage == WriteFault::Stage::Write) {
        const qint64 room = std::max<qint64>(0, fault->afterBytes - written);
        if (room == 0) {
            errno = fault->error;
            return -1;
        }
        size = std::min<size_t>(size, static_cast<size_t>(room));
    }
    return ::write(fd, data, size);
}

int syncFile(int fd)
{
    if (faultAt(WriteFault::Stage::Sync))
        return -1;
    return ::fsync(fd);
}

int closeFile(int fd)
{
    if (faultAt(WriteFault::Stage::Close)) {
        ::close(fd);
        return -1;
    }
    return ::close(fd);
}

int renameFile(const QByteArray& from, const QByteArray& to)
{
    if (faultAt(WriteFault::Stage::Rename))
        return -1;
    return ::rename(from.constData(), to.constData());
}

// What a file of that mode is, as "ein Ordner" or "ein Gerät" (the object of "zeigt auf":
// "einen Ordner"); empty for a regular file.
QString kindOf(mode_t mode, bool object = false)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return object ? QCoreApplication::translate("FileWriter", "einen Ordner") : QCoreApplication::translate("FileWriter", "ein Ordner");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileWriter", "ein Gerät");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileWriter", "eine benannte Pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileWriter", "ein Socket");
    return QCoreApplication::translate("FileWriter", "etwas anderes");
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// A failure to create the new file: a missing folder is named.
QString openProblem(int error, const QString& path)
{
    if (error == ENOENT)
        return QString(QCoreApplication::translate("FileWriter", "Den Ordner „%1“ gibt es nicht.")).arg(folderOf(path));
    if (error == EACCES || error == EPERM)
        return QString(QCoreApplication::translate("FileWriter", "Im Ordner „%1“ fehlt die Schreibberechtigung.")).arg(folderOf(path));
    return FileErrorText(error);
}

// The folder part of a path in bytes, "." for a bare name.
QByteArray folderBytes(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    if (slash == 0)
        return "/";
    return path.left(slash);
}
} // namespace

QString FileErrorText(int error)
{
    switch (error) {
    case ENOSPC: return QCoreApplication::translate("FileWriter", "Der Datenträger ist voll.");
    case EDQUOT: return QCoreApplication::translate("FileWriter", "Das Speicherkontingent (Quota) auf dem Datenträger ist erschöpft.");
    case EFBIG: return QCoreApplication::translate("FileWriter", "Die Datei ist zu groß für den Datenträger.");
    case EACCES:
    case EPERM: return QCoreApplication::translate("FileWriter", "Die Berechtigung zum Schreiben fehlt.");
    case EROFS: return QCoreApplication::translate("FileWriter", "Der Datenträger ist nur zum Lesen eingebunden.");
    case ENAMETOOLONG: return QCoreApplication::translate("FileWriter", "Der Dateiname ist zu lang.");
    case ENOENT: return QCoreApplication::translate("FileWriter", "Den Ordner gibt es nicht.");
    case ENOTDIR: return QCoreApplication::translate("FileWriter", "Ein Teil des Pfades ist kein Ordner.");
    case EISDIR: return QCoreApplication::translate("FileWriter", "Das ist ein Ordner.");
    case ELOOP: return QCoreApplication::translate("FileWriter", "Zu viele ineinander verschachtelte symbolische Verweise.");
    case EIO: return QCoreApplication::translate("FileWriter", "Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case ENOMEM: return "Nicht genug Arbeitsspeicher.";
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("FileWriter", "Zu viele Dateien sind gleichzeitig geöffnet.");
    case EBUSY:
    case ETXTBSY: return QCoreApplication::translate("FileWriter", "Die Datei ist gerade in Benutzung.");
    case EXDEV: return QCoreApplication::translate("FileWriter", "Die Datei liegt auf einem anderen Datenträger als ihr Ordner.");
    case EEXIST: return QCoreApplication::translate("FileWriter", "Im Ordner ließ sich keine neue Datei anlegen.");
    case EINVAL: return QCoreApplication::translate("FileWriter", "Der Datenträger unterstützt diesen Vorgang nicht.");
    default: return QString(QCoreApplication::translate("FileWriter", "Das System meldet den Fehler Nummer %1.")).arg(error);
    }
}

QString WriteTargetProblem(const QString& path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("FileWriter", "Der Dateiname fehlt.");
    if (path.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("FileWriter", "Der Dateiname enthält Bytes, die in der Zeichenkodierung des Systems nicht gültig sind.");
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0)
        return errno == ENOENT ? QString() : FileErrorText(errno); // a new file; its folder is checked on writing
    if (S_ISLNK(entry.st_mode)) {
        struct stat target {};
        if (::stat(name.constData(), &target) != 0) {
            if (errno == ENOENT)
                return QCoreApplication::translate("FileWriter", "Der symbolische Verweis zeigt auf keine vorhandene Datei.");
            return FileErrorText(errno);
        }
        const QString kind = kindOf(target.st_mode, true);
        return kind.isEmpty() ? QString()
                              : QString(QCoreApplication::translate("FileWriter", "Der symbolische Verweis zeigt auf %1, nicht auf eine gewöhnliche Datei.")).arg(kind);
    }
    const QString kind = kindOf(entry.st_mode);
    if (kind == QCoreApplication::translate("FileWriter", "ein Ordner"))
        return QCoreApplication::translate("FileWriter", "Das ist ein Ordner.");
    return kind.isEmpty() ? QString() : QString(QCoreApplication::translate("FileWriter", "Das ist %1, keine gewöhnliche Datei.")).arg(kind);
}

QString WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (const QString problem = WriteTargetProblem(path); !problem.isEmpty())
        return problem;
    QByteArray target = QFile::encodeName(path);
    struct stat old {};
    bool exists = ::lstat(target.constData(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) {
        // The link stays; the file it points to is replaced.
        char* resolved = ::realpath(target.constData(), nullptr);
        if (resolved == nullptr)
            return FileErrorText(errno);
        target = resolved;
        std::free(resolved);
        exists = ::stat(target.constData(), &old) == 0;
    }
    if (exists && !S_ISREG(old.st_mode)) // changed since it was looked at: never replace a device
        return QString(QCoreApplication::translate("FileWriter", "Das ist %1, keine gewöhnliche Datei.")).arg(kindOf(old.st_mode));
    if (exists && ::access(target.constData(), W_OK) != 0)
        return QCoreApplication::translate("FileWriter", "Die Datei ist schreibgeschützt.");

    // The new file, hidden, beside the target: the rename then stays within one file system.
    const QByteArray folder = folderBytes(target);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temporary = folder + "/.sternkarte-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd = openNew(temporary);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return openProblem(errno, QFile::decodeName(target));

    auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return FileErrorText(error);
    };
    if (exists)
        ::fchmod(fd, old.st_mode & 07777); // the old file's permissions; a file system without them keeps its own
    qint64 written = 0;
    while (written < bytes.size()) {
        const size_t chunk = static_cast<size_t>(std::min<qint64>(bytes.size() - written, qint64(1) << 30));
        const ssize_t count = writeSome(fd, bytes.constData() + written, chunk, written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return fail(errno);
        if (count == 0)
            return fail(ENOSPC); // no progress and no error: the disk takes nothing more
        written += count;
    }
    if (syncFile(fd) != 0)
        return fail(errno);
    const int closed = closeFile(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (renameFile(temporary, target) != 0)
        return fail(errno);
    // The rename itself reaches the disk with its folder; a folder that cannot be synced is no
    // failure of the file, which is complete.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

void SetWriteFault(std::optional<WriteFault> newFault)
{
    fault = newFault;
}
