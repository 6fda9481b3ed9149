#include "Commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "exports/ExportFormats.h"
#include "exports/OutputNames.h"
#include "painting/OverviewPicture.h"
#include "exports/SetExports.h"
#include "exports/SharedPage.h"
#include "i18n/ProgramIdentity.h"
#include "i18n/Tr.h"
#include "i18n/Translations.h"
#include "model/PatternRules.h"
#include "model/SetComparison.h"
#include "model/SetReport.h"
#include "ondemand/OnDemandLoader.h"
#include "platform/TerminationSignals.h"
#include "model/CodePage.h"
#include "setfile/SetFileIo.h"

#include "NameList.h"
#include "Output.h"
#include "SystemCommands.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TCommandLine";

} // namespace

void AnswerWithText(int argc, char** argv) {
    OccupyClosedStandardStreams();
    EndCommandBySignals();
    IgnoreFileSizeLimitSignal();
    // The answer is the only output: no warning of the offscreen platform (a missing runtime
    // folder, say) may come before it or mix into a report's error line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures need no more than fonts: no widgets, and no display. The application object
    // gets only the program's name: Qt's own options (-platform xcb, say) mean nothing here
    // and would make it reach for a display that is not there.
    int applicationArgc = 1;
    const QGuiApplication application(applicationArgc, argv);
    QGuiApplication::setApplicationVersion(ProgramVersion());
    InstallTranslations();
    const TStartOptions options = ParseCommandLine(WithoutQtOptions(argc, argv));
    if (!options.mistake.isEmpty())
        std::exit(ReportMistake(options.mistake));
    switch (options.mode) {
    case TStartMode::Help:
        std::exit(WriteOut(HelpText().toLocal8Bit().toStdString()) ? 0 : 1);
    case TStartMode::Version:
        std::exit(WriteOut(QStringLiteral("%1 %2\n")
                               .arg(QCoreApplication::applicationName(),
                                    QCoreApplication::applicationVersion())
                               .toLocal8Bit()
                               .toStdString())
                      ? 0
                      : 1);
    case TStartMode::Report:
        std::exit(options.system ? PrintSystemReport(options) : PrintReport(options));
    case TStartMode::Check:
        std::exit(options.system ? RunSystemCheck(options) : RunCheck(options));
    case TStartMode::ListRules:
        std::exit(ListRules(options));
    case TStartMode::Compare:
        std::exit(RunCompare(options.files[0], options.files[1]));
    case TStartMode::ExportAnimation:
        if (options.system)
            std::exit(RunSystemAnimation(options));
        [[fallthrough]];
    case TStartMode::ExportOverview:
    case TStartMode::ExportSheet:
    case TStartMode::ExportPage:
        std::exit(RunExport(options));
    case TStartMode::ExportSite:
        std::exit(RunExportSite(options));
    case TStartMode::Window:
        break;
    }
    std::exit(1);
}

int ReportMistake(const QString& mistake) {
    std::fprintf(
        stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
        qPrintable(
            Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "%1; see --help")).arg(mistake)));
    return 2;
}


namespace {

// How the files of a report or a check were found.
struct TFilesFound {
    bool listsRead = true;     // every list was read to its end without a fault
    bool nulInName = false;    // a name held a NUL: the list was meant for --null
    long long named = 0;       // the files named, read or not
};

// Calls visit for each set file the options name: the files given, then the names in each
// list as they are read. A fault of a list is said in one line naming the list and the line.
TFilesFound ForEachFile(const TStartOptions& options,
                        const std::function<void(const QByteArray&)>& visit) {
    TFilesFound found;
    const auto visitOne = [&](const QByteArray& file) {
        ++found.named;
        visit(file);
    };
    for (const QByteArray& file : options.files)
        visitOne(file);
    for (const QByteArray& list : options.fileLists) {
        const bool read = ForEachListedName(
            list, options.namesEndWithNul, visitOne, [&](const TNameListFault& fault) {
                found.nulInName = found.nulInName || fault.kind == TNameListFault::TKind::NulInName;
                Fail(fault.line == 0 ? list : list + ':' + QByteArray::number(fault.line),
                     fault.what);
            });
        found.listsRead = found.listsRead && read;
    }
    return found;
}

} // namespace

int PrintReport(const TStartOptions& options) {
    // Names from a list always get the column, so that batches of any size line up.
    const bool withFile = options.files.size() > 1 || !options.fileLists.isEmpty();
    bool everyTextParses = true;
    bool written = true;
    bool headerDone = false;
    const TFilesFound found = ForEachFile(options, [&](const QByteArray& file) {
        const std::optional<TSequenceSet> set = ReadSetOrFail(file);
        if (!set) {
            everyTextParses = false;
            return;
        }
        std::string text = headerDone ? std::string() : SetReportHeader(withFile);
        headerDone = true;
        text += SetReportLines(*set, withFile ? NameField(file) : std::string());
        written = Emit(text) && written;
        everyTextParses = everyTextParses && EveryTextParses(*set);
    });
    // An empty list is a report of no Set, not a failure: the header alone.
    if (!headerDone && found.named == 0 && found.listsRead)
        written = Emit(SetReportHeader(withFile));
    if (found.nulInName)
        return 2; // nothing may pass for a report of files that were never read
    if ((headerDone || found.named == 0) && !WriteOut({}))
        return 1;
    return written && everyTextParses && found.listsRead ? 0 : 1;
}


int ListRules(const TStartOptions& options) {
    const std::optional<std::vector<TPatternRule>> rules = ReadRulesOrFail(options.rulesFile);
    if (!rules)
        return 2;
    std::string text = "name\tfor\tsource\tlimits\n";
    for (const TPatternRule& rule : *rules)
        text += EscapedField(rule.name) + '\t' + EscapedField(rule.purpose) + '\t' +
                EscapedField(rule.source) + '\t' + EscapedField(rule.Numbers()) + '\n';
    return Emit(text) && WriteOut({}) ? 0 : 2;
}

int RunCheck(const TStartOptions& options) {
    const std::optional<std::vector<TPatternRule>> rules = ReadRulesOrFail(options.rulesFile);
    if (!rules)
        return 2;
    const TPatternRule* found = FindRule(*rules, options.rule.toStdString());
    if (!found) {
        QStringList names;
        for (const TPatternRule& each : *rules)
            names << QString::fromStdString(each.name);
        return ReportMistake(Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                            "unknown rule \"%1\" (the rules: %2)"))
                                 .arg(ShownArgument(options.rule), names.join(QStringLiteral(", "))));
    }
    const TPatternRule& rule = *found;
    bool everyPass = true;
    bool unreadable = false;
    bool written = Emit("file\tsequence\tchannel\tresult\treason\n");
    const TFilesFound files = ForEachFile(options, [&](const QByteArray& file) {
        const std::optional<TSequenceSet> set = ReadSetOrFail(file);
        if (!set) {
            unreadable = true;
            return;
        }
        const std::string field = NameField(file);
        std::string text;
        for (const TRuleVerdict& verdict : CheckSet(*set, rule)) {
            ((((text += field) += '\t') += std::to_string(verdict.sequence)) += '\t') +=
                VerdictChannel(verdict);
            (((text += '\t') += verdict.pass ? "pass" : "fail") += '\t') += verdict.reason;
            text += '\n';
            everyPass = everyPass && verdict.pass;
        }
        written = Emit(text) && written;
    });
    // 1 means only "something fails": output that was lost is as bad as a file not read.
    if (!WriteOut({}) || !written)
        return 2;
    return unreadable || !files.listsRead ? 2 : (everyPass ? 0 : 1);
}

int RunCompare(const QByteArray& first, const QByteArray& second) {
    const std::optional<TSequenceSet> firstSet = ReadSetOrFail(first);
    const std::optional<TSequenceSet> secondSet = ReadSetOrFail(second);
    if (!firstSet || !secondSet)
        return 2;
    // Compared once: the report and the status come from the same differences.
    const std::vector<TChannelDifference> differences = CompareSets(*firstSet, *secondSet);
    const bool written = Emit(ComparisonReport(*firstSet, *secondSet, differences));
    if (!WriteOut({}) || !written)
        return 2; // not "differs": the comparison was not delivered
    return AnyPlaysDifferently(differences) ? 1 : 0;
}

namespace {

// Makes one export and writes it into out, whole or not at all. Returns 0, or 1 once the
// failure is said.
int WriteExport(const QByteArray& out, const QByteArray& setFile,
                const std::function<QByteArray()>& make) {
    try {
        RefuseTheSetsOwnFile(out, setFile);
        const QByteArray bytes = make();
        const TTerminationHeldBack heldBack;
        WriteFileToNativePath(out, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::exception& failure) {
        return Fail(out, FailureReason(failure));
    }
    return 0;
}

} // namespace

int RunExportSite(const TStartOptions& options) {
    const QByteArray& folder = *options.output;
    std::optional<TSequenceSet> set;
    QString setName;
    std::optional<std::vector<TSiteFile>> systemSite;
    if (options.setFile && IsSystemFile(*options.setFile)) {
        systemSite = SystemSiteOrFail(*options.setFile);
        if (!systemSite)
            return 1;
    } else if (options.setFile) {
        set = ReadSetOrFail(*options.setFile);
        if (!set)
            return 1;
        const QByteArray& setFile = *options.setFile;
        const QByteArray base = setFile.mid(setFile.lastIndexOf('/') + 1);
        setName = QString::fromStdString(
            FileNameToUtf8(std::string_view(base.constData(), std::size_t(base.size()))));
    }
    const std::vector<TSiteFile> site = systemSite ? *systemSite : SiteOf(set ? &*set : nullptr, setName);
    if (!options.force) {
        const std::vector<std::string> foreign = ForeignFilesIn(folder, site);
        for (const std::string& name : foreign)
            Fail(folder + '/' + QByteArray::fromStdString(name),
                 Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                "no export of this program wrote it; nothing "
                                                "written (--force replaces it)")));
        if (!foreign.empty())
            return 1;
    }
    try {
        const TTerminationHeldBack heldBack;
        WriteSite(folder, site, options.setFile.value_or(QByteArray()));
    } catch (const std::exception& failure) {
        return Fail(folder, FailureReason(failure));
    }
    return 0;
}

int RunExport(const TStartOptions& options) {
    const QByteArray& out = *options.output;
    const QByteArray& setFile = *options.setFile;
    const QString outName = QFile::decodeName(out);
    // The name captions and the page show, and the page saves under: one that is not UTF-8 is
    // read in the unit's code page, so that it keeps its letters ("Plzeň.txt", not "Plze�.txt").
    const QByteArray setBaseName = setFile.mid(setFile.lastIndexOf('/') + 1);
    const QString setName = QString::fromStdString(
        FileNameToUtf8(std::string_view(setBaseName.constData(), std::size_t(setBaseName.size()))));
    // Read once: every file of --sequence all comes from the same Set.
    const std::optional<TSequenceSet> set = ReadSetOrFail(setFile);
    if (!set)
        return 1;
    // --sequence all writes only the numbered names; each of those is checked as it is made.
    if (options.sequence != kAllSequences) {
        try {
            RefuseTheSetsOwnFile(out, setFile);
        } catch (const std::exception& failure) {
            return Fail(out, FailureReason(failure));
        }
    }
    switch (options.mode) {
    case TStartMode::ExportOverview:
        return WriteExport(out, setFile, [&] {
            return EncodedAnimation(
                outName, OverviewAnimationCycle(*set, AnimationCaptionOf(-1, setName, 1)), 1);
        });
    case TStartMode::ExportSheet:
        return WriteExport(out, setFile, [&] {
            if (!ExportFormatFor(outName, TExportKind::Sheet))
                throw TExportError(ExportSuffixMistake(TExportKind::Sheet).toStdString());
            return WritePdfSheet(SheetOf(*set, setName), QLocale());
        });
    case TStartMode::ExportPage:
        return WriteExport(out, setFile, [&] {
            if (!ExportFormatFor(outName, TExportKind::Page))
                throw TExportError(ExportSuffixMistake(TExportKind::Page).toStdString());
            return PageOf(*set, setName);
        });
    default:
        break;
    }
    // One sequence, or each of them: every file whole or absent; one that fails is said, and
    // the others are still made.
    const bool all = options.sequence == kAllSequences;
    const int first = all ? 0 : options.sequence;
    const int last = all ? kSequenceCount - 1 : options.sequence;
    int status = 0;
    for (int sequence = first; sequence <= last; ++sequence) {
        const QByteArray path = all ? NumberedOutput(out, sequence) : out;
        const auto animation = [&] {
            const auto played = PlayedPatterns(set->Text(sequence, TChannel::Flash1),
                                               set->Text(sequence, TChannel::Flash2));
            return EncodedAnimation(
                QFile::decodeName(path),
                SequenceAnimationCycle(sequence, setName, played[0], played[1], 1), 1);
        };
        status = std::max(status, WriteExport(path, setFile, animation));
    }
    return status;
}

} // namespace gx5
