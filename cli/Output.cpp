/*
 * Gives the commands one way to write results, to say failures and to read sets and rules. Output
 * goes through Emit, which notes the first failed write without a word, and a closing WriteOut
 * flushes the stream and says that failure. OccupyClosedStandardStreams has to run before the
 * program opens any file, and its flag makes both writers fail when standard output was closed.
 */
#include "Output.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

#include "i18n/Tr.h"
#include "model/SetReport.h"
#include "setfile/SetFileIo.h"

#include "NameList.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TCommandLine";

// Needed because writes to the /dev/null put in the closed output's place would succeed and hide
// the loss.
bool g_standardOutputClosed = false;
int g_outputError = 0; // the first failed write's errno

} // namespace

void OccupyClosedStandardStreams() {
    // open gives the lowest free number, so going upwards from 0 makes each /dev/null land on
    // exactly the descriptor that was found closed.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            g_standardOutputClosed = true;
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

std::string NameField(const QByteArray& nativeName) {
    return EscapedField(std::string_view(nativeName.constData(), std::size_t(nativeName.size())));
}

int Fail(const QByteArray& nativeName, const QString& why) {
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 NameField(nativeName).c_str(), qPrintable(why));
    return 1;
}

// For a text that is not a file name as given, such as the translated "standard output"; it is
// turned into local bytes and escaped like a name.
int Fail(const QString& what, const QString& why) {
    return Fail(what.toLocal8Bit(), why);
}


// With an empty text nothing is added, but the flush still pushes out what Emit left in the buffer
// and brings its errors to light.
bool WriteOut(const std::string& text) {
    errno = 0;
    const bool written = !g_standardOutputClosed &&
                         std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                         std::fflush(stdout) == 0 && !std::ferror(stdout) && g_outputError == 0;
    if (!written)
        Fail(Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "standard output")),
             QString::fromLocal8Bit(std::strerror(g_standardOutputClosed ? EBADF
                                                  : g_outputError != 0   ? g_outputError
                                                  : errno != 0           ? errno
                                                                         : EIO)));
    return written;
}

std::optional<TSequenceSet> ReadSetOrFail(const QByteArray& nativePath) {
    TSequenceSet set;
    try {
        set.ReplaceSlotTexts(ReadSetFileFromNativePath(nativePath));
    } catch (const std::exception& failure) {
        Fail(nativePath, FailureReason(failure)); // the name's own bytes, as given
        return std::nullopt;
    }
    return set;
}

// True means only that the stream took the text; a full disk may show as late as the flush in
// WriteOut. A closed output is noted as EIO here, but WriteOut looks at the flag first and says
// EBADF.
bool Emit(const std::string& text) {
    errno = 0;
    const bool written =
        !g_standardOutputClosed && std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (!written && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
    return written;
}

std::optional<std::vector<TPatternRule>> ReadRulesOrFail(const std::optional<QByteArray>& file) {
    std::vector<TPatternRule> rules(PatternRules().begin(), PatternRules().end());
    if (!file)
        return rules;
    QString why;
    const std::optional<QByteArray> text =
        ReadInputStream(*file, static_cast<qsizetype>(kLongestRulesFile), why);
    if (!text) {
        Fail(*file, why);
        return std::nullopt;
    }
    // The built-in rules go along so that the file is read with them known.
    const TRuleBook book =
        ReadRuleBook(std::string_view(text->constData(), std::size_t(text->size())), rules);
    for (const TRuleFault& fault : book.faults)
        std::fprintf(stderr, "%s:%d: %s\n", NameField(*file).c_str(), fault.line,
                     EscapedField(fault.what).c_str());
    // One fault rejects the whole file, after all of them are printed, so no check runs on half of
    // the rules.
    if (!book.faults.empty())
        return std::nullopt;
    rules.insert(rules.end(), book.rules.begin(), book.rules.end());
    return rules;
}

} // namespace gx5
