/*
 * Carries out the report, check, animation and site export for a system of several units. Each
 * command gets its system through ReadSystemOrFail, which parses the system file, loads the Sets
 * it names and prints the faults to standard error; without a system the command stops there. The
 * units then go to the report, rule or export functions, and the outcome becomes an exit status or
 * a list of site files. The commands dereference options.system unchecked, so the caller must have
 * set it.
 */
#include "SystemCommands.h"

#include <QFile>

#include <cstdio>
#include <exception>

#include "exports/SharedPage.h"
#include "exports/SystemExports.h"
#include "i18n/Tr.h"
#include "model/LightSystem.h"
#include "model/SystemFile.h"
#include "model/SetReport.h"
#include "ondemand/OnDemandLoader.h"
#include "platform/TerminationSignals.h"
#include "setfile/SetFileIo.h"

#include "NameList.h"
#include "Output.h"

namespace gx5 {

namespace {

// A Set file named in a system file, its path relative to the system file's folder.
QByteArray BesideTheSystem(const QByteArray& systemPath, const std::string& setPath) {
    const QByteArray path = QByteArray::fromStdString(setPath);
    const qsizetype slash = systemPath.lastIndexOf('/');
    // For sets/Wings.gx5system and a.set the last slash is at 4, so left(5) keeps "sets/" and the
    // result is sets/a.set. An absolute Set path, or a system path without a slash, leaves the Set
    // path as it is.
    if (path.startsWith('/') || slash < 0)
        return path;
    return systemPath.left(slash + 1) + path;
}

struct TReadSystem {
    std::vector<TSystemEntry> entries;
    std::vector<TSystemUnit> units;
};

// The system's entries and units, or nothing once every mistake is said, a line each
// ("Wings.gx5system:3: sequence 9 is not 0 to 7").
std::optional<TReadSystem> ReadSystemOrFail(const QByteArray& path) {
    QString why;
    const std::optional<QByteArray> text =
        ReadInputStream(path, static_cast<qsizetype>(kLongestSystemFile), why);
    if (!text) {
        Fail(path, why);
        return std::nullopt;
    }
    const TSystemText read = ReadSystemText(std::string_view(text->constData(), std::size_t(text->size())));
    const TLightSystem system = ResolveSystem(
        read,
        [&](const std::string& setPath) -> std::variant<TSequenceSet, std::string> {
            TSequenceSet set;
            try {
                // A Set that cannot be read hands its reason back as the string alternative, so
                // that the exception does not cut ResolveSystem short.
                set.ReplaceSlotTexts(ReadSetFileFromNativePath(BesideTheSystem(path, setPath)));
            } catch (const std::exception& failure) {
                return FailureReason(failure).toStdString();
            }
            return set;
        });
    for (const TSystemFault& fault : system.faults)
        std::fprintf(stderr, "%s:%d: %s\n", NameField(path).c_str(), fault.line,
                     EscapedField(fault.what).c_str());
    // One fault withholds the whole system, but only after the loop has printed them all.
    if (!system.faults.empty())
        return std::nullopt;
    return TReadSystem{read.entries, system.units};
}

} // namespace

int PrintSystemReport(const TStartOptions& options) {
    const std::optional<TReadSystem> system = ReadSystemOrFail(*options.system);
    if (!system)
        return 1;
    return Emit(SystemReportHeader() + SystemReportLines(system->units)) && WriteOut({}) ? 0 : 1;
}

int RunSystemCheck(const TStartOptions& options) {
    const std::optional<std::vector<TPatternRule>> rules = ReadRulesOrFail(options.rulesFile);
    if (!rules)
        return 2;
    const TPatternRule* rule = FindRule(*rules, options.rule.toStdString());
    // Fail gives 1, and the added 1 makes the status 2, because 1 already means that something
    // failed the rule.
    if (!rule)
        return Fail(options.rule, Tr("gx5::TCommandLine",
                                     QT_TRANSLATE_NOOP("gx5::TCommandLine", "no such rule"))) + 1;
    const std::optional<TReadSystem> system = ReadSystemOrFail(*options.system);
    if (!system)
        return 2;
    std::string text = "sector\tunits\tresult\treason\n";
    bool everyPass = true;
    for (const TSystemVerdict& verdict : CheckSystem(system->units, *rule)) {
        text += verdict.sector + '\t' + EscapedField(verdict.units) + '\t' +
                (verdict.pass ? "pass" : "fail") + '\t' + EscapedField(verdict.reason) + '\n';
        // The loop goes on after a failure, so the table lists every verdict.
        everyPass = everyPass && verdict.pass;
    }
    // A table that could not be written gives 2 whatever the verdicts were.
    if (!Emit(text) || !WriteOut({}))
        return 2;
    return everyPass ? 0 : 1;
}

int RunSystemAnimation(const TStartOptions& options) {
    const QByteArray& out = *options.output;
    const std::optional<TReadSystem> system = ReadSystemOrFail(*options.system);
    if (!system)
        return 1;
    try {
        RefuseTheSetsOwnFile(out, *options.system);
        const QByteArray bytes =
            EncodedAnimation(QFile::decodeName(out), SystemAnimationCycle(system->units, options.direction), 1);
        // Signals are held back from here to the end of the try block, so only the write delays
        // them, not the encoding.
        const TTerminationHeldBack heldBack;
        WriteFileToNativePath(out, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::exception& failure) {
        return Fail(out, FailureReason(failure));
    }
    return 0;
}

bool IsSystemFile(const QByteArray& path) {
    return path.endsWith(".gx5system");
}

std::optional<std::vector<TSiteFile>> SystemSiteOrFail(const QByteArray& path) {
    const std::optional<TReadSystem> system = ReadSystemOrFail(path);
    if (!system)
        return std::nullopt;
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path as the name.
    const QByteArray base = path.mid(path.lastIndexOf('/') + 1);
    return SystemSite(WriteSystemText(SelfContained(system->entries, system->units)),
                      std::string_view(base.constData(), std::size_t(base.size())));
}

} // namespace gx5
