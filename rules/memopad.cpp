#include "rules/memopad.h"

#include "base/diskfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QLatin1StringView crLf("\r\n");

// Memo files from before the move to UTF-8 were written in the Japanese
// Windows code page, and a player may have added to one in either. So each
// line is taken on its own: valid UTF-8 is UTF-8, anything else Shift-JIS.
// Runs of lines in one encoding are decoded together, which keeps a big
// memo quick. Line ends are the same bytes in both, and no Shift-JIS
// character has CR or LF for its second byte.
QString decodeLines(QByteArrayView bytes)
{
    QStringDecoder shiftJis("Shift_JIS", QStringConverter::Flag::Stateless);
    QString text;
    text.reserve(bytes.size());
    auto append = [&](QByteArrayView run, bool utf8) {
        if (utf8 || !shiftJis.isValid()) {
            text += QString::fromUtf8(run);
            return;
        }
        // ICU puts the control character SUB for a byte it cannot place,
        // which an editor does not show; the player should see where it was.
        QString decoded = shiftJis.decode(run);
        text += decoded.replace(QChar(0x1a), QChar::ReplacementCharacter);
    };

    qsizetype runStart = 0;
    bool runUtf8 = true;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const bool utf8 = bytes.sliced(start, end - start).isValidUtf8();
        if (utf8 != runUtf8) {
            append(bytes.sliced(runStart, start - runStart), runUtf8);
            runStart = start;
            runUtf8 = utf8;
        }
        start = end + 1;
    }
    append(bytes.sliced(runStart), runUtf8);
    return text;
}

// A byte-order mark says what the file is, whatever its bytes look like.
QString decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return QStringDecoder(QStringConverter::Utf16).decode(bytes);
    if (bytes.startsWith("\xef\xbb\xbf"))
        return QString::fromUtf8(bytes.sliced(3));
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return decodeLines(bytes);
}

bool endsLinesWithCrLf(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return false;
        if (text[i] == u'\r') {
            if (i + 1 == text.size() || text[i + 1] != u'\n')
                return false;
            ++i;
        }
    }
    return true;
}

// A save writes the whole file under a name of its own beside it, then
// renames that over it. A game killed in between leaves the file under that
// name, and nothing else is ever given one like it: the next game in the
// folder removes it by the name alone. (QSaveFile's would do for a player's
// own copy, such as `kolvamemo.txt.backup`.)
const QLatin1StringView unfinished(".saving-");
constexpr int unfinishedMarks = 6;

QString unfinishedName(const QString &file)
{
    static constexpr char marks[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = file + unfinished;
    for (int i = 0; i < unfinishedMarks; ++i)
        name += QLatin1Char(marks[QRandomGenerator::global()->bounded(int(sizeof marks) - 1)]);
    return name;
}

// A memo kept elsewhere behind a link is saved there, and the link stays.
QString followLinks(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

bool writeAll(int fd, QByteArrayView bytes)
{
    // A full disk shows as a short write before it shows as an error.
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    if (existing.isDir() || (existing.exists() && !existing.isWritable()))
        return false;
    const QString target = followLinks(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old = {};
    const bool replaces = ::stat(targetName.constData(), &old) == 0;

    // Until it has the old file's permissions, no one but the player reads it.
    QByteArray temporary;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 16; ++tries) {
        temporary = QFile::encodeName(unfinishedName(target));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    if (replaces)
        ::fchmod(fd, old.st_mode & 07777);
    bool written = writeAll(fd, bytes);
    // Not every file system syncs; one that fails to has lost the bytes.
    if (::fsync(fd) != 0 && errno == EIO)
        written = false;
    written = ::close(fd) == 0 && written;
    // Until the rename the last saved memo is whole where it was.
    if (written && ::rename(temporary.constData(), targetName.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

QString cannotLoad(const QString &path, const QString &why)
{
    return QCoreApplication::translate("MemoPad",
                                       "メモファイル「%1」を読み込めませんでした（%2）。\n"
                                       "これまでのメモは表示されません。ファイルはそのまま残し、今回のメモは保存しません。")
        .arg(path, why);
}

} // namespace

MemoPad::MemoPad(const QString &path, Clock clock, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_clock(clock ? std::move(clock) : Clock(&QTime::currentTime))
{
}

void MemoPad::create()
{
    if (m_created)
        return;
    m_created = true;
    m_text = load();
    m_text += m_clock().toString(QStringLiteral("HH:mm:ss")) + crLf + crLf;
    m_caretAtCreation = m_text.size();
    ++m_revision;
}

QString MemoPad::load()
{
    const DiskRead read = readDiskFile(m_path, sizeLimit);
    switch (read.status) {
    case DiskRead::Ok:
        break;
    case DiskRead::Missing:
        // No memo written yet.
        return {};
    case DiskRead::NotAFile:
        m_canSave = false;
        m_notice = cannotLoad(m_path, tr("ふつうのファイルではありません"));
        return {};
    case DiskRead::Unreadable:
        m_canSave = false;
        m_notice = cannotLoad(m_path, tr("読み取りできません"));
        return {};
    case DiskRead::TooLarge:
        m_canSave = false;
        m_notice = cannotLoad(m_path, tr("%1 MB を超えています").arg(sizeLimit / (1024 * 1024)));
        return {};
    }

    if (!read.bytes.isValidUtf8())
        m_original = read.bytes;
    QString text = withCrLf(decode(read.bytes));
    // Every line the file holds ends with CR LF in the pad, the last one too.
    if (!text.isEmpty() && !text.endsWith(crLf))
        text += crLf;
    return text;
}

QString MemoPad::takeNotice()
{
    return std::exchange(m_notice, QString());
}

void MemoPad::add(const QString &paragraph)
{
    create();
    // The player's own last line may have no end; a finding is a paragraph
    // of its own, not the rest of that line.
    if (!m_text.isEmpty() && !m_text.endsWith(crLf))
        m_text += crLf;
    m_text += withCrLf(paragraph) + crLf + crLf;
    ++m_revision;
    emit added(paragraph);
}

void MemoPad::setText(const QString &text)
{
    m_text = withCrLf(text);
    ++m_revision;
}

void MemoPad::clearUnfinishedSaves()
{
    const QFileInfo memo(m_path);
    for (const QString &file : {memo.fileName(), QFileInfo(keptPath()).fileName()}) {
        const QRegularExpression name(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(file + unfinished) + QStringLiteral("[A-Za-z0-9]{%1}").arg(unfinishedMarks)));
        const QFileInfoList found =
            memo.dir().entryInfoList({file + unfinished + u'*'}, QDir::Files | QDir::NoSymLinks);
        for (const QFileInfo &entry : found) {
            if (name.match(entry.fileName()).hasMatch() && entry.isFile() && !entry.isSymLink())
                QFile::remove(entry.filePath());
        }
    }
}

bool MemoPad::save(const RetryQuestion &retry)
{
    if (!m_canSave)
        return false;
    while (!writeOnce()) {
        if (!retry || !retry())
            return false;
    }
    return true;
}

bool MemoPad::writeOnce()
{
    // The first copy is the one that holds the player's bytes; a later run
    // that finds it there leaves it alone.
    if (!m_original.isEmpty()) {
        const QFileInfo kept(keptPath());
        if (!kept.exists() && !kept.isSymLink() && !writeWhole(keptPath(), m_original))
            return false;
        m_original.clear();
    }
    return writeWhole(m_path, (m_text + crLf).toUtf8());
}

QString MemoPad::withCrLf(const QString &text)
{
    // A memo of many megabytes goes through here, and most of them already
    // end every line with CR LF: those are handed back without a copy, and
    // the others are copied a whole line at a time.
    if (endsLinesWithCrLf(text))
        return text;

    QString out;
    out.reserve(text.size() + text.size() / 16);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        out += QStringView(text).sliced(lineStart, i - lineStart);
        out += crLf;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    out += QStringView(text).sliced(lineStart);
    return out;
}
