#include "app/file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The context of this file's texts in the translation.
struct FileWriter {
    Q_DECLARE_TR_FUNCTIONS(FileWriter)
};

std::optional<WriteFault> fault;

// The system calls of the writer, each failing as the fault says when one is set.
bool faultAt(WriteFault::Stage stage)
{
    if (!fault || fault->stage != stage)
        return false;
    if (fault->signal != 0) { // a signal at this moment instead of a failure
        ::raise(fault->signal);
        return false;
    }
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
    if (fault && fault->stage == WriteFault::Stage::Write && fault->signal != 0) {
        if (written >= fault->afterBytes)
            ::raise(fault->signal);
    } else if (fault && fault->stage == WriteFault::Stage::Write) {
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
        return object ? FileWriter::tr("einen Ordner") : FileWriter::tr("ein Ordner");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileWriter::tr("ein Gerät");
    if (S_ISFIFO(mode))
        return FileWriter::tr("eine benannte Pipe (FIFO)");
    if (S_ISSOCK(mode))
        return FileWriter::tr("ein Socket");
    return FileWriter::tr("etwas anderes");
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// A failure to create the new file: a missing folder is named.
QString openProblem(int error, const QString& path)
{
    if (error == ENOENT)
        return FileWriter::tr("Den Ordner „%1“ gibt es nicht.").arg(folderOf(path));
    if (error == EACCES || error == EPERM)
        return FileWriter::tr("Im Ordner „%1“ fehlt die Schreibberechtigung.").arg(folderOf(path));
    return FileErrorText(error);
}

// The folder part of a path in bytes, "." for a bare name.
// The hidden new file being written, for the signal handlers of RemoveTemporaryOnSignals: a
// fixed buffer, since a handler may only read memory that is never reallocated.
char pendingPath[4096];
volatile std::sig_atomic_t pendingSet = 0;

struct PendingTemporary {
    explicit PendingTemporary(const QByteArray& path)
    {
        if (path.size() >= static_cast<qsizetype>(sizeof pendingPath))
            return;
        std::memcpy(pendingPath, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        pendingSet = 1;
    }
    ~PendingTemporary() { pendingSet = 0; }
    PendingTemporary(const PendingTemporary&) = delete;
    PendingTemporary& operator=(const PendingTemporary&) = delete;
};

void RemovePendingAndEnd(int signal)
{
    if (pendingSet != 0)
        ::unlink(pendingPath);
    ::signal(signal, SIG_DFL); // then ended by the signal as if it had not been caught
    ::raise(signal);
}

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
    case ENOSPC: return FileWriter::tr("Der Datenträger ist voll.");
    case EDQUOT: return FileWriter::tr("Das Speicherkontingent (Quota) auf dem Datenträger ist erschöpft.");
    case EFBIG: return FileWriter::tr("Die Datei ist zu groß für den Datenträger.");
    case EACCES:
    case EPERM: return FileWriter::tr("Die Berechtigung zum Schreiben fehlt.");
    case EROFS: return FileWriter::tr("Der Datenträger ist nur zum Lesen eingebunden.");
    case ENAMETOOLONG: return FileWriter::tr("Der Dateiname ist zu lang.");
    case ENOENT: return FileWriter::tr("Den Ordner gibt es nicht.");
    case ENOTDIR: return FileWriter::tr("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR: return FileWriter::tr("Das ist ein Ordner.");
    case ELOOP: return FileWriter::tr("Zu viele ineinander verschachtelte symbolische Verweise.");
    case EIO: return FileWriter::tr("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case ENOMEM: return "Nicht genug Arbeitsspeicher.";
    case EMFILE:
    case ENFILE: return FileWriter::tr("Zu viele Dateien sind gleichzeitig geöffnet.");
    case EBUSY:
    case ETXTBSY: return FileWriter::tr("Die Datei ist gerade in Benutzung.");
    case EXDEV: return FileWriter::tr("Die Datei liegt auf einem anderen Datenträger als ihr Ordner.");
    case EEXIST: return FileWriter::tr("Im Ordner ließ sich keine neue Datei anlegen.");
    case EINVAL: return FileWriter::tr("Der Datenträger unterstützt diesen Vorgang nicht.");
    default: return FileWriter::tr("Das System meldet den Fehler Nummer %1.").arg(error);
    }
}

QString WriteTargetProblem(const QString& path)
{
    if (path.isEmpty())
        return FileWriter::tr("Der Dateiname fehlt.");
    if (path.contains(QChar::ReplacementCharacter))
        return FileWriter::tr("Der Dateiname enthält Bytes, die in der Zeichenkodierung des Systems nicht gültig sind.");
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0)
        return errno == ENOENT ? QString() : FileErrorText(errno); // a new file; its folder is checked on writing
    if (S_ISLNK(entry.st_mode)) {
        // A link planted by another user in a folder everybody may write to (the temporary
        // folder) is not followed, whatever the kernel's protection of such links is set to.
        struct stat folder {};
        if (::stat(folderBytes(name).constData(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0
            && (folder.st_mode & S_IWOTH) != 0 && entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid)
            return FileWriter::tr("Der symbolische Verweis gehört einem anderen Benutzer und liegt in einem Ordner, "
                                  "in den alle schreiben dürfen; ihm wird nicht gefolgt.");
        struct stat target {};
        if (::stat(name.constData(), &target) != 0) {
            if (errno == ENOENT)
                return FileWriter::tr("Der symbolische Verweis zeigt auf keine vorhandene Datei.");
            return FileErrorText(errno);
        }
        const QString kind = kindOf(target.st_mode, true);
        return kind.isEmpty() ? QString()
                              : FileWriter::tr("Der symbolische Verweis zeigt auf %1, nicht auf eine gewöhnliche Datei.").arg(kind);
    }
    const QString kind = kindOf(entry.st_mode);
    if (kind == FileWriter::tr("ein Ordner"))
        return FileWriter::tr("Das ist ein Ordner.");
    return kind.isEmpty() ? QString() : FileWriter::tr("Das ist %1, keine gewöhnliche Datei.").arg(kind);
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
        return FileWriter::tr("Das ist %1, keine gewöhnliche Datei.").arg(kindOf(old.st_mode));
    if (exists && ::access(target.constData(), W_OK) != 0)
        return FileWriter::tr("Die Datei ist schreibgeschützt.");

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
    const PendingTemporary pending(temporary);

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

void RemoveTemporaryOnSignals()
{
    struct sigaction action {};
    action.sa_handler = RemovePendingAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void SetWriteFault(std::optional<WriteFault> newFault)
{
    fault = newFault;
}
