/*
 * Carries out loading, comparing, saving and exporting: a dialog gives the path, the set file
 * functions do the reading or writing, and an exception from them becomes one error message and an
 * empty or false result. A cancelled dialog gives the same result without a message. The object
 * remembers the last path picked for loading, the name to propose for a save, and the Set's own
 * file, which changes only after a read or write has succeeded.
 */
#include "SetFileActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <exception>
#include <new>
#include <utility>

#include "SetFileIo.h"

namespace gx5 {

TSetFileActions::TSetFileActions(TSetFileDialogs& dialogs, QString programFolder)
    : m_dialogs(dialogs), m_programFolder(std::move(programFolder)) {}

TFileDialogRequest TSetFileActions::Request(const QString& title,
                                            const QString& proposedName) const {
    return {title, QStringLiteral("Text files (*.txt)"), m_programFolder, proposedName};
}

std::optional<TSlotTexts> TSetFileActions::LoadSet() {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Open, Request(QStringLiteral("Load Set from File"), m_lastLoadChoice));
    if (!path)
        return std::nullopt;
    return LoadSetFrom(*path);
}

std::optional<TSlotTexts> TSetFileActions::LoadSetFrom(const QString& path) {
    return LoadSetFromNativePath(QFile::encodeName(path));
}

// The file is opened by the bytes as given, while the decoded and cleaned path is what is
// remembered and shown. Decoding can lose bytes that are not valid in the file name encoding.
std::optional<TSlotTexts> TSetFileActions::LoadSetFromNativePath(const QByteArray& nativePath) {
    const QString path = QDir::cleanPath(QFile::decodeName(nativePath));
    m_lastLoadChoice = path;
    // Remembered before the file is opened, so a name that failed to load is still the one
    // the next save proposes.
    m_proposedFileName = path;
    try {
        TSlotTexts texts = ReadSetFileFromNativePath(nativePath);
        // Reached only when the read did not throw. After a failed load the Set's own file stays
        // the earlier one, so a plain save does not go to the file that failed.
        m_setFilePath = path;
        return texts;
    } catch (const std::exception& failure) {
        ReportFailure(path, failure);
        return std::nullopt;
    }
}

// Starts from the last load choice but changes none of the remembered paths, so a later save still
// goes to the Set's own file and not to the one compared with.
std::optional<TSetFileActions::TOtherSet> TSetFileActions::ChooseSetToCompareWith() {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Open,
        Request(QCoreApplication::translate("gx5::TSetFileActions", "Compare With Set File"),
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

bool TSetFileActions::SaveSet(const TSlotTexts& texts) {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Save, Request(QStringLiteral("Save Set into File"), m_proposedFileName));
    if (!path)
        return false;
    return WriteTo(*path, texts);
}

// A Set without a file yet goes through the save dialog, and a successful save there gives it the
// file that later calls write to directly.
bool TSetFileActions::SaveSetToItsFile(const TSlotTexts& texts) {
    if (m_setFilePath.isEmpty())
        return SaveSet(texts);
    return WriteTo(m_setFilePath, texts);
}

bool TSetFileActions::WriteTo(const QString& path, const TSlotTexts& texts) {
    try {
        WriteSetFileTo(path, texts);
        m_setFilePath = path;
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(path, failure);
        return false;
    }
}

// The order of the steps matters: the suffix is settled first, because the own-file check and the
// replace question must concern the name that will really be written.
bool TSetFileActions::ExportTo(const QString& title, const QString& filter,
                               const QStringList& suffixes, const QString& proposedName,
                               const std::function<QByteArray(const QString& path)>& make) {
    auto path =
        m_dialogs.ChooseFile(TFileDialogKind::Save, {title, filter, m_programFolder, proposedName});
    if (!path)
        return false;
    // With ".svg" as the suffix, "plan" becomes "plan.svg" and "plan.SVG" stays. The first suffix
    // is the default and is appended as it stands, so it must bring its own dot; an empty list
    // leaves the name alone.
    bool hasSuffix = false;
    for (const QString& suffix : suffixes)
        hasSuffix = hasSuffix || path->endsWith(suffix, Qt::CaseInsensitive);
    if (!hasSuffix && !suffixes.isEmpty())
        *path += suffixes.constFirst();
    // By identity, through links and other spellings of the name, as the command line does.
    if (!m_setFilePath.isEmpty() &&
        NameTheSameFile(QFile::encodeName(*path), QFile::encodeName(m_setFilePath))) {
        static const char* const kOwnFile = QT_TRANSLATE_NOOP(
            "gx5::TSetFileError", "This is the Set's own file: nothing was written");
        m_dialogs.ShowIoError(*path, QCoreApplication::translate("gx5::TSetFileError", kOwnFile));
        return false;
    }
    if (QFileInfo::exists(*path) && !m_dialogs.ConfirmReplace(*path))
        return false;
    try {
        // The bytes are complete before the file is written, so an exception while making them
        // leaves an existing file untouched.
        const QByteArray bytes = make(*path);
        WriteFileTo(*path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(*path, failure);
        return false;
    }
}

QString FailureReason(const std::exception& failure) {
    // The what() text of bad_alloc is up to the standard library, so it gets a fixed sentence.
    // Other messages serve as the lookup key, and translate returns the key itself when it finds
    // no translation.
    return dynamic_cast<const std::bad_alloc*>(&failure)
               ? QCoreApplication::translate("gx5::TSetFileError", "Not enough memory")
               : QCoreApplication::translate("gx5::TSetFileError", failure.what());
}

void TSetFileActions::ReportFailure(const QString& path, const std::exception& failure) {
    // Whatever went wrong inside a load or a save is that operation's one error.
    m_dialogs.ShowIoError(path, FailureReason(failure));
}

} // namespace gx5
