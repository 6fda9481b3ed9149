/*
 * Carries out loading, comparing, saving and exporting: asks m_dialogs for a path, does the I/O,
 * and turns an exception into an error box and, where there is a result, an empty or false one.
 * Loads of the Set meet in LoadSetFromNativePath() and its saves in WriteTo(); these two set
 * m_setFilePath, and only after the I/O worked. Comparing and exporting leave the remembered paths
 * alone, so the next Save still goes to the Set's own file.
 */
#include "SetFiles.h"

#include <algorithm>

#include "i18n/QtWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "setfile/SetFileIo.h"

namespace gx5 {

TSetFiles::TSetFiles(TSetFileDialogs& dialogs, QString programFolder)
    : m_dialogs(dialogs), m_programFolder(std::move(programFolder)) {}

TFileDialogRequest TSetFiles::Request(const QString& title,
                                            const QString& proposedName) const {
    return {title, QStringLiteral("Text files (*.txt)"), m_programFolder, proposedName};
}

std::optional<TSlotTexts> TSetFiles::LoadSet() {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Open, Request(QStringLiteral("Load Set from File"), m_lastLoadChoice));
    if (!path)
        return std::nullopt;
    return LoadSetFrom(*path);
}

std::optional<TSlotTexts> TSetFiles::LoadSetFrom(const QString& path) {
    return LoadSetFromNativePath(QFile::encodeName(path));
}

std::optional<TSlotTexts> TSetFiles::LoadSetFromNativePath(const QByteArray& nativePath) {
    // Cleaning gives one spelling for display and for later saves: /sets/./a.txt becomes
    // /sets/a.txt. The read below still uses the original bytes, so it does not depend on the name
    // surviving the decoding.
    const QString path = QDir::cleanPath(QFile::decodeName(nativePath));
    m_lastLoadChoice = path;
    // Remembered before the file is opened, so a name that failed to load is still the one
    // the next save proposes.
    m_proposedFileName = path;
    try {
        bool heldNul = false;
        TSlotTexts texts = ReadSetFileCuttingAtNul(nativePath, heldNul);
        // Reached only when the read did not throw; after a failure the earlier file stays the
        // target of Save.
        m_setFilePath = path;
        // A file that held a NUL still counts as loaded: the user is told, and the texts are
        // returned all the same.
        if (heldNul)
            m_dialogs.ShowNotSetFile(path, QString::fromStdString(ReadUpToNulSentence(
                                               QtWords(), QFileInfo(path).fileName().toStdString())));
        return texts;
    } catch (const std::exception& failure) {
        ReportFailure(path, failure);
        return std::nullopt;
    }
}

std::optional<TSetFiles::TOtherSet> TSetFiles::ChooseSetToCompareWith() {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Open,
        Request(QCoreApplication::translate("gx5::TSetFiles", "Compare With Set File"),
                m_lastLoadChoice));
    if (!path)
        return std::nullopt;
    const QString cleanPath = QDir::cleanPath(*path);
    try {
        return TOtherSet{cleanPath, ReadSetFileFrom(cleanPath)};
    } catch (const std::exception& failure) {
        ReportFailure(cleanPath, failure);
        return std::nullopt;
    }
}

bool TSetFiles::SaveSet(const TSlotTexts& texts) {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Save, Request(QStringLiteral("Save Set into File"), m_proposedFileName));
    if (!path)
        return false;
    return WriteTo(*path, texts);
}

bool TSetFiles::SaveSetToItsFile(const TSlotTexts& texts) {
    if (m_setFilePath.isEmpty())
        return SaveSet(texts);
    return WriteTo(m_setFilePath, texts);
}

bool TSetFiles::WriteTo(const QString& path, const TSlotTexts& texts) {
    try {
        WriteSetFileTo(path, texts);
        // After a save under another name, that file becomes the Set's own, and the next Save
        // writes there without asking.
        m_setFilePath = path;
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(path, failure);
        return false;
    }
}

bool TSetFiles::ExportTo(const QString& title, const QString& filter,
                               const QStringList& suffixes, const QString& proposedName,
                               const std::function<QByteArray(const QString& path)>& make) {
    auto path =
        m_dialogs.ChooseFile(TFileDialogKind::Save, {title, filter, m_programFolder, proposedName});
    if (!path)
        return false;
    // One matching suffix is enough, in upper or lower case: with .png and .jpg, plot.JPG stays as
    // it is while plot becomes plot.png. An empty list leaves the name alone. This comes before
    // the checks below because they must see the final name.
    bool hasSuffix = false;
    for (const QString& suffix : suffixes)
        hasSuffix = hasSuffix || path->endsWith(suffix, Qt::CaseInsensitive);
    if (!hasSuffix && !suffixes.isEmpty())
        *path += suffixes.constFirst();
    // By identity, through links and other spellings of the name, as the command line does.
    try {
        RefuseTheSetsOwnFile(QFile::encodeName(*path), QFile::encodeName(m_setFilePath));
    } catch (const std::exception& failure) {
        ReportFailure(*path, failure);
        return false;
    }
    // Asked only now, since an added suffix can turn the chosen name into that of another,
    // existing file.
    if (QFileInfo::exists(*path) && !m_dialogs.ConfirmReplace(*path))
        return false;
    try {
        // The bytes are complete before the write begins, so when make throws, the failure is
        // reported and WriteFileTo() is not reached.
        const QByteArray bytes = make(*path);
        WriteFileTo(*path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(*path, failure);
        return false;
    }
}

void TSetFiles::ExportSiteTo(const QString& title, const std::vector<TSiteFile>& site) {
    const auto folder =
        m_dialogs.ChooseFile(TFileDialogKind::Folder, {title, QString(), m_programFolder, {}});
    if (!folder)
        return;
    const QByteArray nativeFolder = QFile::encodeName(*folder);
    // The user is asked about each of these names in turn, and the first No ends the export before
    // WriteSite() runs.
    const std::vector<std::string> foreign = ForeignFilesIn(nativeFolder, site);
    for (const std::string& name : foreign) {
        if (!m_dialogs.ConfirmReplace(QDir(*folder).filePath(QString::fromStdString(name))))
            return;
    }
    const QString page = QDir(*folder).filePath(QStringLiteral("index.html"));
    // An existing index.html needs a yes even when it is not among the foreign names; this flag
    // keeps the user from being asked about it twice.
    const bool pageAsked = std::find(foreign.begin(), foreign.end(), "index.html") != foreign.end();
    if (!pageAsked && QFileInfo::exists(page) && !m_dialogs.ConfirmReplace(page))
        return;
    try {
        WriteSite(nativeFolder, site, QFile::encodeName(m_setFilePath));
    } catch (const std::exception& failure) {
        ReportFailure(*folder, failure);
    }
}

void TSetFiles::ReportFailure(const QString& path, const std::exception& failure) {
    // Whatever went wrong inside a load or a save is that operation's one error.
    m_dialogs.ShowIoError(path, FailureReason(failure));
}

} // namespace gx5
