/*
 * Carries out the file operation. Pairs expands FileList into source and destination host paths,
 * and Execute runs each pair through Run. Run asks for confirmation, creates missing folders,
 * settles a taken target, then deletes, trashes, copies or moves. Errors go through Fail to
 * OnError or a message box and count as not done. Cancel in a dialog stops the whole run, while No
 * skips only its entry.
 */
#include "xcs/xcsfileoperation.h"

#include "platform/fileops.h"
#include "platform/paths.h"
#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/tapplication.h"
#include "xcs/xcsstrings.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool HasWildcards(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// Trims before converting, so padded list entries still name their files.
QString Host(const QString& path)
{
    return platform::hostPath(path.trimmed());
}

// The files a source names: itself, or what its wildcards match.
QStringList Expand(const QString& source, bool filesOnly)
{
    // Only the last path component may hold wildcards, and a plain name is kept even if no such
    // file exists. Matches come sorted by name and include hidden files, plus folders unless
    // fofFilesOnly is set. A pattern matching nothing drops the entry.
    const QFileInfo info(source);
    if (!HasWildcards(info.fileName()))
        return {source};
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    if (!filesOnly)
        filters |= QDir::Dirs;
    QStringList files;
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList({info.fileName()}, filters, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// "Copy of name", then "Copy (2) of name" ... for a target that is taken.
QString FreeName(const QString& target)
{
    const QFileInfo info(target);
    QString candidate = target;
    // The first taken candidate gets the prefix without a number, and later ones get "(2)", "(3)"
    // and so on. A dangling link counts as taken, which exists() alone would miss.
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = info.dir().filePath((n == 1 ? QStringLiteral("Копия ") : QStringLiteral("Копия (%1) ").arg(n)) + info.fileName());
    return candidate;
}

} // namespace

QList<TxcsFileOperation::Pair> TxcsFileOperation::Pairs() const
{
    const QString destFolder = Host(DestFolder);
    bool paired = false;
    for (const QString& entry : FileList)
        paired = paired || entry.contains(u'=');
    QList<Pair> pairs;
    for (const QString& entry : FileList) {
        // Empty entries would end the list early or shift the destinations against their sources.
        if (entry.trimmed().isEmpty())
            continue;
        // The source is the text before the first "=" and the destination is everything after it,
        // so "a.txt=b=c" maps a.txt to "b=c".
        const QString sourceText = entry.section(u'=', 0, 0);
        if (sourceText.trimmed().isEmpty())
            continue;
        QString destText = entry.contains(u'=') ? entry.section(u'=', 1).trimmed() : QString();
        for (const QString& source : Expand(Host(sourceText), Options & fofFilesOnly)) {
            const QString name = QFileInfo(source).fileName();
            QString destination;
            if (Operation == fotDelete) {
                destination.clear();
            } else if (paired && !destText.isEmpty()) {
                // A relative destination is placed under DestFolder. A wildcard in its name is
                // applied to each source name through xcsApplyFileMask, in the destination's
                // folder.
                QString dest = Host(destText);
                if (QFileInfo(dest).isRelative() && !destFolder.isEmpty())
                    dest = QDir(destFolder).filePath(dest);
                const QFileInfo destInfo(dest);
                if (HasWildcards(destInfo.fileName()))
                    dest = destInfo.dir().filePath(xcsApplyFileMask(name, destInfo.fileName()));
                destination = dest;
            } else if (Operation == fotRename) {
                // Without a pair, a rename takes DestFolder as the new name. A relative name is
                // placed beside the source, so "/d/a.txt" with "b.txt" becomes "/d/b.txt".
                destination = QFileInfo(destFolder).isRelative() ? QFileInfo(source).dir().filePath(destFolder) : destFolder;
            } else {
                destination = QDir(destFolder).filePath(name);
            }
            pairs.append({source, destination});
        }
    }
    return pairs;
}

TxcsFileOperation::Answer TxcsFileOperation::Confirm(const QString& text, const QString& caption, bool withCancel) const
{
    if (Options & fofNoConfirmation)
        return Answer::Yes;
    const int answer = dialogs::MessageBox(text, caption, (withCancel ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION);
    // Any answer other than Yes or No counts as Cancel.
    return answer == IDYES ? Answer::Yes : answer == IDNO ? Answer::No : Answer::Cancel;
}

bool TxcsFileOperation::Fail(const QString& message)
{
    // OnError, when set, takes the message instead of any box. Returning false lets callers write
    // done || Fail(error).
    if (OnError)
        Fire(OnError, this, message);
    else if (!(Options & (fofNoErrorUI | fofSilent)))
        dialogs::MessageBox(message, Application ? Application->Title() : QString(), MB_OK | MB_ICONERROR);
    return false;
}

bool TxcsFileOperation::Execute()
{
    // An empty list gives true. A failed pair does not stop later ones, but Cancel returns false
    // at once.
    bool allDone = true;
    for (const Pair& pair : Pairs()) {
        bool cancelled = false;
        if (!Run(pair, &cancelled))
            allDone = false;
        if (cancelled)
            return false;
    }
    return allDone;
}

bool TxcsFileOperation::Run(const Pair& pair, bool* cancelled)
{
    QString error;
    const QString shown = platform::programPath(pair.source);
    if (Operation == fotDelete) {
        const bool undo = Options & fofAllowUndo;
        const QString question = undo ? QStringLiteral("Вы действительно хотите отправить \"%1\" в корзину?")
                                       : QStringLiteral("Вы действительно хотите удалить \"%1\"?");
        const Answer answer = Confirm(question.arg(shown), QStringLiteral("Подтверждение удаления файла"), false);
        // Declining a delete skips the entry and counts it as done; this question offers no
        // Cancel.
        if (answer != Answer::Yes)
            return true;
        const bool done = undo ? platform::trashPath(pair.source, &error) : platform::deletePath(pair.source, &error);
        return done || Fail(error);
    }

    QString target = pair.destination;
    const QString folder = QFileInfo(target).path();
    // A rename stays in the source's folder, so only copies and moves check the folder. Cancel
    // marks the run cancelled and fails; No skips the entry.
    if (Operation != fotRename && !QFileInfo(folder).isDir()) {
        const Answer answer = (Options & fofNoConfirmMkDir) ? Answer::Yes
            : Confirm(QStringLiteral("Папка \"%1\" не существует.\n\nСоздать её?").arg(platform::programPath(folder)),
                      QStringLiteral("Подтверждение создания папки"), true);
        if (answer == Answer::Cancel)
            *cancelled = true;
        if (answer != Answer::Yes)
            return answer != Answer::Cancel;
        if (!QDir().mkpath(folder))
            return Fail(platform::programPath(folder) + QStringLiteral(": папку не удаётся создать"));
    }
    // A target that is the source itself is no collision and goes straight to the copy or move.
    if (QFileInfo::exists(target) && QFileInfo(target).absoluteFilePath() != QFileInfo(pair.source).absoluteFilePath()) {
        if (Options & fofRenameCollision) {
            target = FreeName(target);
        } else {
            const Answer answer = Confirm(QStringLiteral("Эта папка уже содержит файл \"%1\".\n\nЗаменить имеющийся файл?").arg(QFileInfo(target).fileName()),
                                          QStringLiteral("Подтверждение замены файла"), true);
            if (answer == Answer::Cancel)
                *cancelled = true;
            if (answer != Answer::Yes)
                return answer != Answer::Cancel;
            // An existing folder is not deleted first; only a file is removed before the copy or
            // move.
            if (!QFileInfo(target).isDir() && !platform::deletePath(target, &error))
                return Fail(error);
        }
    }
    bool done = false;
    // Both fotMove and fotRename move.
    if (Operation == fotCopy)
        done = platform::copyPath(pair.source, target, &error);
    else
        done = platform::movePath(pair.source, target, &error);
    return done || Fail(error);
}
