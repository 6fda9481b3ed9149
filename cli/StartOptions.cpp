/*
 * Turns the command line's bytes into TStartOptions, or into the text of a mistake, using one
 * table of options that the help is built from too. ParseCommandLine has ReadArguments sort the
 * arguments into a TGiven, settles the mode, and then lets ReadSequence, ReadSystem and ReadFiles
 * check and fill in what that mode takes. The order matters, since these steps read options.mode,
 * and the rule check reads options.rulesFile. The first mistake found is kept and the later checks
 * are skipped. The code here prints nothing and opens no file.
 */
#include "StartOptions.h"

#include <QCommandLineParser>
#include <QFile>

#include <iterator>

#include "i18n/Tr.h"
#include "model/PatternRules.h"
#include "model/TextEscapes.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TCommandLine";

// Qt's own options of a GUI application, which its application object takes off the command
// line; those of the first list take a value.
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "geometry",
                                           "qwindowtitle",
                                           "title",
                                           "qwindowicon",
                                           "display",
                                           "name",
                                           "style",
                                           "stylesheet",
                                           "session"};
const char* const kQtOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its one or two dashes, or empty for an argument that is none.
QString QtOptionName(const QString& argument) {
    // A lone "-" is an argument and not an option. The empty result equals none of Qt's names, so
    // the caller needs no test of its own.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

// What a second use of an option means: nothing new for a switch, more values for an option
// that takes many, and a mistake for the rest, so that no value is silently dropped.
enum class TRepeat { Mistake, MoreValues, Harmless };

// One row drives the reading, the repeat check and the help together, so a new option starts with
// a row here; a rule on what it may be combined with goes into the Read functions below.
struct TOptionRow {
    const char* name;
    const char* letter;    // a one-letter name too, or null
    // Each command's mode stands in exactly one row, which lets ReadFiles find an export's OUT by
    // comparing modes.
    TStartMode mode;       // what the option asks for; Window for one that only qualifies
    const char* help;      // translated in the context "gx5::TCommandLine"
    // Also decides how the option is read: with null, "--name=value" is a mistake; otherwise the
    // value comes after the equals sign or as the next argument.
    const char* valueName; // null for an option without a value
    // Used for the help's parser only. When --sequence or --direction is absent, the options keep
    // the value TStartOptions starts with, so a change here alone does not change what the program
    // does.
    const char* defaultValue = nullptr;
    TRepeat repeat = TRepeat::Mistake;
};

// The program's options, in the order --help lists them. The program's own help and version
// options, so that their texts are translated with the rest (Qt's own are not, in every
// language).
const TOptionRow kOptions[] = {
    {"help", "h", TStartMode::Help,
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "Show this help and exit."), nullptr, nullptr,
     TRepeat::Harmless},
    {"version", "v", TStartMode::Version,
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "Show the version and exit."), nullptr, nullptr,
     TRepeat::Harmless},
    {"report", nullptr, TStartMode::Report,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Print the figures of the set files FILE… as tab-separated values, without a "
         "window, and exit: 0 when every text parses, 1 otherwise."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "FILE"), nullptr, TRepeat::MoreValues},
    {"check", nullptr, TStartMode::Check,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Check the set files FILE… against RULE (warning, hazard, emergency, screen, "
         "anticollision, fire-alarm, or a rule of --rules) and print the verdicts as tab-separated values, without a window: exit 0 when "
         "everything passes, 1 when anything fails, 2 when a file cannot be read or the "
         "output cannot be written."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "RULE")},
    {"rules", nullptr, TStartMode::Window,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Read rules of your own from RULES, a text of [name] sections with for, source, "
         "flashes_per_minute, both_flashes_per_minute, pulses_per_second, "
         "effective_intensity_percent (each A..B, A.. or ..B) and steady (fails or allowed): "
         "--check takes their names too; without --check, list every rule as tab-separated "
         "values and exit."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "RULES")},
    {"files-from", nullptr, TStartMode::Window,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "With --report or --check: read the names of the set files from LIST, one a line, "
         "or from standard input when LIST is -; every line of the output then starts with "
         "its file."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "LIST"), nullptr, TRepeat::MoreValues},
    {"null", nullptr, TStartMode::Window,
     QT_TRANSLATE_NOOP("gx5::TCommandLine",
                       "With --files-from: the names in LIST end with a NUL byte, not a line "
                       "end, as find -print0 writes them."),
     nullptr, nullptr, TRepeat::Harmless},
    {"compare", nullptr, TStartMode::Compare,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Compare the set files FIRST and SECOND by the steps they play and print each "
         "sequence and channel whose text or steps differ as tab-separated values, without a "
         "window: exit 0 when no sequence plays differently, 1 when one does, 2 when a "
         "file cannot be read or the output cannot be written."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "FIRST")},
    {"export-animation", nullptr, TStartMode::ExportAnimation,
     QT_TRANSLATE_NOOP("gx5::TCommandLine",
                       "Write sequence N of FILE as an animation of the lamps into OUT, a .gif or "
                       ".webp file, without a window, and exit."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "OUT")},
    {"sequence", nullptr, TStartMode::Window,
     QT_TRANSLATE_NOOP("gx5::TCommandLine",
                       "The sequence to export, 0 to 7, or all: one file for "
                       "each, named as OUT with -0 to -7 before its suffix (0)."),
     "N", "0"},
    {"export-overview", nullptr, TStartMode::ExportOverview,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Write all eight sequences of FILE as the Set Overview shows them, playing in step, "
         "as one animation into OUT, a .gif or .webp file, without a window, and exit."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "OUT")},
    {"export-sheet", nullptr, TStartMode::ExportSheet,
     QT_TRANSLATE_NOOP("gx5::TCommandLine",
                       "Write the pattern sheet of FILE into OUT, a PDF file, without a window, "
                       "and exit."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "OUT")},
    {"export-page", nullptr, TStartMode::ExportPage,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Write the simulator as one web page with the Set of FILE inside into OUT, an "
         ".html file that plays, checks and saves the Set in any browser, without a window, "
         "and exit."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "OUT")},
    {"export-site", nullptr, TStartMode::ExportSite,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Write the simulator as a web site to publish on any static host and install from "
         "there into the folder DIR (made if missing): index.html, with the Set of FILE inside "
         "when FILE is given, its manifest, its offline worker and its icons; without a "
         "window, and exit. The site is written whole or not at all; a file of DIR that no "
         "export of this program wrote is not replaced without --force."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "DIR")},
    {"system", nullptr, TStartMode::Window,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "With --report, --check or --export-animation, instead of set files: the system of "
         "units in SYSTEM, a .gx5system file of [name] sections with set and sequence (or "
         "flash1 and flash2), offset (0 to 15, or free) and sector (A..B degrees clockwise "
         "from straight ahead); a report or check has a line for each piece of the circle "
         "the sectors cut it into."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "SYSTEM")},
    {"direction", nullptr, TStartMode::Window,
     QT_TRANSLATE_NOOP("gx5::TCommandLine",
                       "With --export-animation and --system: the direction to see the system "
                       "from, in degrees clockwise from straight ahead (0)."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "DEG"), "0"},
    {"force", nullptr, TStartMode::Window,
     QT_TRANSLATE_NOOP("gx5::TCommandLine",
                       "With --export-site: replace files of DIR that no export of this "
                       "program wrote."),
     nullptr, nullptr, TRepeat::Harmless},
};

// Tells the modes that exclude one another. ListRules passes as well, but no row carries it:
// ParseCommandLine sets it for --rules given without a command.
bool IsCommand(TStartMode mode) {
    return mode != TStartMode::Window && mode != TStartMode::Help && mode != TStartMode::Version;
}

// An export mode left out here would get neither its output path nor the demand for a set file in
// ReadFiles.
bool IsExport(TStartMode mode) {
    return mode == TStartMode::ExportAnimation || mode == TStartMode::ExportOverview ||
           mode == TStartMode::ExportSheet || mode == TStartMode::ExportPage ||
           mode == TStartMode::ExportSite;
}

// Takes a text already marked with QT_TRANSLATE_NOOP, and translates it before the caller fills in
// %1, so the lookup sees the marked text unchanged.
QString Mistake(const char* text) {
    return Tr(kContext, text);
}

QString OptionName(const TOptionRow& row) {
    return QStringLiteral("--") + QLatin1String(row.name);
}

// The whole name has to match, so "--rep" is not taken for --report. The pointer leads into
// kOptions, and its distance from the start is the index into TGiven's values.
const TOptionRow* RowNamed(QByteArrayView name) {
    for (const TOptionRow& row : kOptions) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

const TOptionRow* RowLettered(char letter) {
    for (const TOptionRow& row : kOptions) {
        // Most rows have no letter, so the null test has to come first.
        if (row.letter && row.letter[0] == letter)
            return &row;
    }
    return nullptr;
}

// Each option as given, in order, with its values as argv's bytes; and the files.
struct TGiven {
    // The rows are kept as pointers into kOptions, once for each use, so that RepeatedOption can
    // count them.
    QList<const TOptionRow*> options;
    // An option that takes a value has at least one here once it is set, since ReadArguments
    // otherwise returns a mistake; callers rely on that for constFirst. Only --report can be set
    // and have none.
    QList<QList<QByteArray>> values; // one list for each row of kOptions
    QList<QByteArray> files;
    // Set files can stand behind --report and on their own. "--report a b --report=c" gives a, b,
    // c here, but only b in files.
    QList<QByteArray> reportedInOrder; // --report's files and the others, as they stand

    // name has to be in kOptions, since a null row would make the index meaningless. For an option
    // that was not given the list is empty.
    const QList<QByteArray>& ValuesOf(const char* name) const {
        return values[RowNamed(name) - kOptions];
    }
    bool IsSet(const char* name) const { return options.contains(RowNamed(name)); }
};

// Whether an argument reads as one of the program's own options.
bool IsOwnOption(const QByteArray& argument) {
    if (argument.startsWith("--")) {
        const qsizetype equals = argument.indexOf('=');
        // A length of -1 takes the rest of the argument. In "--check=warning" the equals sign is
        // at 7, so 5 bytes from 2 on give "check".
        return RowNamed(argument.mid(2, equals < 0 ? -1 : equals - 2)) != nullptr;
    }
    // Only a single letter counts, so a file such as "-old.gx5" can still follow --report as its
    // value.
    return argument.size() == 2 && argument[0] == '-' && RowLettered(argument[1]);
}

// Reads the arguments' bytes as options and files. Returns a mistake, or nothing.
QString ReadArguments(const QList<QByteArray>& arguments, TGiven& given) {
    // Done before the first return, so that ValuesOf can index the row of an option that never
    // came.
    given.values.resize(std::size(kOptions));
    // Starts at 1, since the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        if (argument == "--") {
            // After "--" even "--help" is a file name. The files go into both lists, as a report
            // takes its files from reportedInOrder and the other modes from files.
            given.files += arguments.mid(i + 1);
            given.reportedInOrder += arguments.mid(i + 1);
            break;
        }
        // A lone "-" and an empty argument land here too, and count as file names.
        if (!argument.startsWith('-') || argument.size() < 2) {
            given.files.append(argument);
            given.reportedInOrder.append(argument);
            continue;
        }
        if (!argument.startsWith("--")) { // -hv: one letter after another
            // The lettered options, help and version, take no value, so nothing is looked for
            // behind a letter. In "-hx" the h is noted and the mistake names -x alone.
            for (qsizetype letter = 1; letter < argument.size(); ++letter) {
                const TOptionRow* row = RowLettered(argument[letter]);
                if (!row)
                    return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "unknown option %1"))
                        .arg(ShownArgument('-' + argument.mid(letter, 1)));
                given.options.append(row);
            }
            continue;
        }
        const qsizetype equals = argument.indexOf('=');
        // Only the first equals sign splits, so a value may hold more of them: "--rules=a=b" gives
        // the value "a=b".
        const QByteArray name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        const TOptionRow* row = RowNamed(name);
        if (!row)
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "unknown option %1"))
                .arg(ShownArgument("--" + name));
        // Noted before the value is looked at, so that a --report without a file still sets the
        // mode.
        given.options.append(row);
        if (!row->valueName) {
            if (equals >= 0)
                return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "%1 takes no value"))
                    .arg(OptionName(*row));
            continue;
        }
        QList<QByteArray>& values = given.values[row - kOptions];
        // The separate form is added further down, once its value is known to be there; both keep
        // the file at its place among the others.
        if (row->mode == TStartMode::Report && equals >= 0)
            given.reportedInOrder.append(argument.mid(equals + 1));
        if (equals >= 0) {
            values.append(argument.mid(equals + 1));
            continue;
        }
        // --report's own file may be left out when the names come from a list.
        const bool reportFromList = row->mode == TStartMode::Report &&
                                    (i + 1 == arguments.size() || IsOwnOption(arguments[i + 1]) ||
                                     arguments[i + 1] == "--");
        // No value is stored and the next argument stays unread, so the loop reads it as the
        // option it is. ReadFiles later demands a file or a list.
        if (reportFromList)
            continue;
        if (i + 1 == arguments.size())
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "missing value after '%1'"))
                .arg(OptionName(*row));
        // Whatever follows is the value, even when it starts with a dash, which lets "--files-from
        // -" name standard input. Moving i on keeps the loop from reading it a second time.
        values.append(arguments[++i]);
        if (row->mode == TStartMode::Report)
            given.reportedInOrder.append(values.constLast());
    }
    return {};
}

// The sequence of --sequence, or a mistake.
QString ReadSequence(const TGiven& given, TStartOptions& options) {
    // Leaves options.sequence at its starting value.
    if (!given.IsSet("sequence"))
        return {};
    if (options.mode != TStartMode::ExportAnimation)
        return Mistake(
            QT_TRANSLATE_NOOP("gx5::TCommandLine", "--sequence goes only with --export-animation"));
    const QByteArray value = given.ValuesOf("sequence").constFirst();
    // The digit is compared as one byte, so "07", "+3" and "8" are refused; '3' less '0' gives 3.
    if (value == "all")
        options.sequence = kAllSequences;
    else if (value.size() == 1 && value[0] >= '0' && value[0] <= '7')
        options.sequence = value[0] - '0';
    else
        return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                         "--sequence takes one digit from 0 to 7, or all, not "
                                         "\"%1\""))
            .arg(ShownArgument(value));
    return {};
}

// The mistake of a --check whose rule is none of the program's, or nothing. A rule of a rules
// file is looked for once the file is read.
QString UnknownRule(const TStartOptions& options) {
    // With a rules file, any name passes at this point, because the file may define it and has not
    // been read yet.
    if (options.rulesFile || FindPatternRule(options.rule.toStdString()))
        return {};
    QStringList names;
    for (const TPatternRule& rule : PatternRules())
        names << QString::fromStdString(rule.name);
    // Both texts go in with one call of arg, which replaces them in a single pass; with two calls,
    // a rule given as "%2" would be filled in again.
    return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "unknown rule \"%1\" (the rules: %2)"))
        .arg(ShownArgument(options.rule), names.join(QStringLiteral(", ")));
}

// --system and --direction, or a mistake: a system takes the place of the set files of a
// report, a check or an animation.
QString ReadSystem(const TGiven& given, TStartOptions& options) {
    // Checked ahead of the return for a missing --system, or a --direction without a system would
    // go unnoticed.
    if (given.IsSet("direction")) {
        if (!given.IsSet("system") || options.mode != TStartMode::ExportAnimation)
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                             "--direction goes only with --export-animation and --system"));
        const QByteArray value = given.ValuesOf("direction").constFirst();
        bool number = false;
        const double degrees = value.toDouble(&number);
        // Written as a negated range so that "nan" is refused as well: both comparisons are false
        // for it. 0 passes and 360 does not, being the same direction as 0.
        if (!number || !(degrees >= 0 && degrees < 360))
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                             "--direction takes degrees from 0 to below 360, not \"%1\""))
                .arg(ShownArgument(value));
        options.direction = degrees;
    }
    if (!given.IsSet("system"))
        return {};
    if (options.mode != TStartMode::Report && options.mode != TStartMode::Check &&
        options.mode != TStartMode::ExportAnimation)
        return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                         "--system goes only with --report, --check or --export-animation"));
    options.system = given.ValuesOf("system").constFirst();
    // The values of --report are tested on their own, since a file given right behind --report is
    // not in files. "--report --system S" passes, because the option that follows leaves --report
    // without a value.
    if (!given.files.isEmpty() || !given.ValuesOf("report").isEmpty() || given.IsSet("files-from"))
        return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                         "--system takes the place of set files; give no set file"));
    if (given.IsSet("sequence"))
        return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                         "--sequence does not go with --system: each unit names its own"));
    // The rule and the output are filled in here, because ParseCommandLine does not call ReadFiles
    // once a system is set.
    if (options.mode == TStartMode::Check) {
        options.rule = given.ValuesOf("check").constFirst();
        return UnknownRule(options);
    }
    if (options.mode == TStartMode::ExportAnimation)
        options.output = given.ValuesOf("export-animation").constFirst();
    // A report needs nothing more than the system.
    return {};
}

// The files of the options' mode, or a mistake.
QString ReadFiles(const TGiven& given, TStartOptions& options) {
    // Runs after the mode is settled. The checks on qualifying options come first, then each mode
    // takes its files by its own rule.
    const QList<QByteArray>& files = given.files;
    options.fileLists = given.ValuesOf("files-from");
    options.namesEndWithNul = given.IsSet("null");
    options.force = given.IsSet("force");
    if (options.force && options.mode != TStartMode::ExportSite)
        return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "--force goes only with --export-site"));
    // This also catches --files-from with no command at all, where the mode is still Window.
    if (!options.fileLists.isEmpty() && options.mode != TStartMode::Report &&
        options.mode != TStartMode::Check)
        return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                         "--files-from goes only with --report or --check"));
    if (options.namesEndWithNul && options.fileLists.isEmpty())
        return Mistake(
            QT_TRANSLATE_NOOP("gx5::TCommandLine", "--null goes only with --files-from"));
    switch (options.mode) {
    case TStartMode::Report:
        // Takes the list in the order given, not files, which lacks the names that stood right
        // behind --report.
        options.files = given.reportedInOrder;
        if (options.files.isEmpty() && options.fileLists.isEmpty())
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "missing value after '%1'"))
                .arg(QStringLiteral("--report"));
        return {};
    case TStartMode::ListRules:
        if (!files.isEmpty())
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                             "--rules alone lists the rules and takes no set file"));
        return {};
    case TStartMode::Check: {
        options.rule = given.ValuesOf("check").constFirst();
        // Comes before the test for files, so a misspelt rule is named even when the set files are
        // missing as well.
        if (const QString unknown = UnknownRule(options); !unknown.isEmpty())
            return unknown;
        // Either source is enough, and both may be given together.
        if (files.isEmpty() && options.fileLists.isEmpty())
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the set files to check"));
        options.files = files;
        return {};
    }
    case TStartMode::Compare:
        // FIRST is the option's own value, so files has to hold exactly one name, the second.
        // "--compare a b" compares a with b.
        if (files.isEmpty())
            return Mistake(
                QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the second set file to compare with"));
        if (files.size() > 1)
            return Mistake(
                       QT_TRANSLATE_NOOP("gx5::TCommandLine", "two set files only, not also %1"))
                .arg(ShownArgument(files[1]));
        options.files = {given.ValuesOf("compare").constFirst(), files.constFirst()};
        return {};
    default:
        break;
    }
    // Reached by the plain window and the exports, which take one set file at most.
    if (files.size() > 1)
        return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "one set file only, not also %1"))
            .arg(ShownArgument(files[1]));
    if (IsExport(options.mode)) {
        // Finds the one row of this export's mode. Its value is there, since an option that takes
        // one and came without it was a mistake in ReadArguments.
        for (const TOptionRow& row : kOptions) {
            if (row.mode == options.mode)
                options.output = given.ValuesOf(row.name).constFirst();
        }
        // A site without a Set shows the unit's own; every other export is of a Set.
        if (files.isEmpty() && options.mode != TStartMode::ExportSite)
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the set file to export"));
    }
    // Left unset when no file was given, which only the window and --export-site get this far
    // with.
    if (!files.isEmpty())
        options.setFile = files.constFirst();
    return {};
}

// An option given twice where it takes one value, or nothing.
QString RepeatedOption(const TGiven& given) {
    // Goes through the table and not the command line, so of several repeated options the first in
    // the table is named. Giving the same value twice is a mistake too.
    for (const TOptionRow& row : kOptions) {
        if (row.repeat == TRepeat::Mistake && given.options.count(&row) > 1)
            return Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "%1 can be given only once"))
                .arg(OptionName(row));
    }
    return {};
}

} // namespace

// The mistakes above quote what the user typed through this, so that escaping is done in one
// place. The length goes along because the view does not look for an ending NUL.
QString ShownArgument(const QByteArray& argument) {
    return QString::fromStdString(EscapedText(
        std::string_view(argument.constData(), std::size_t(argument.size())), TEscapes::Argument));
}

// The parser is used only to lay out the help and never reads the arguments; that is
// ReadArguments' work, on bytes. The same table feeds both.
QString HelpText() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tr(kContext,
           QT_TRANSLATE_NOOP("gx5::TCommandLine",
                             "Simulator and editor for the flash sequences of the Glimmerix Light "
                             "Unit (GX-5, GX-5X, GX-5XL).")));
    for (const TOptionRow& row : kOptions) {
        QStringList names{QLatin1String(row.name)};
        // Put in front, so that the help shows "-h, --help".
        if (row.letter)
            names.prepend(QLatin1String(row.letter));
        QCommandLineOption option(names, Tr(kContext, row.help));
        if (row.valueName) {
            option.setValueName(Tr(kContext, row.valueName));
            if (row.defaultValue)
                option.setDefaultValue(QLatin1String(row.defaultValue));
        }
        parser.addOption(option);
    }
    const QString file = Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "FILE"));
    // Describes the start with a window only; the files the commands take are told in the texts of
    // their options.
    parser.addPositionalArgument(
        file,
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "A set file to load at start-up.")),
        QStringLiteral("[%1]").arg(file));
    return parser.helpText();
}

// For looking at the command line before Qt's application object has taken its own options off.
// "gx5 -platform offscreen a.gx5" becomes "gx5 a.gx5"; left in, "-platform" would be read as
// unknown letters and give a mistake.
QList<QByteArray> WithoutQtOptions(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // "--" itself is kept as well, since ReadArguments has to see it to take the rest as
        // files.
        if (argument == "--") {
            for (; i < argc; ++i)
                arguments << QByteArray(argv[i]);
            break;
        }
        // Latin-1 gives each byte one character, so a name in any encoding can be compared with
        // the plain ASCII names; the list still gets the untouched bytes.
        const QString name = QtOptionName(QString::fromLatin1(argument));
        bool taken = false;
        for (const char* option : kQtOptionsWithValue) {
            if (name == QLatin1String(option)) {
                // When the option stands last, this moves i to argc and the loop simply ends.
                ++i; // its value
                taken = true;
            }
        }
        for (const char* option : kQtOptions)
            taken = taken || name == QLatin1String(option);
        // This option carries its value behind the equals sign, so only its start is compared and
        // no second argument is skipped.
        if (i > 0 && (taken || name.startsWith(QLatin1String("qmljsdebugger="))))
            continue;
        arguments << argument;
    }
    return arguments;
}

// Parses once just to decide and drops the result. True for every mode but Window, so for the
// exports too and not only for printed text, and for any mistake.
bool AsksOnlyForText(int argc, char** argv) {
    const TStartOptions options = ParseCommandLine(WithoutQtOptions(argc, argv));
    return options.mode != TStartMode::Window || !options.mistake.isEmpty();
}

// Keeps argv's bytes as they are, since a file name need not be valid text in the current locale
// and has to reach the file system unchanged.
QList<QByteArray> NativeArguments(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

// The first argument has to be the program's name; it is skipped. A caller looks at mistake before
// it uses anything else, because the other fields may be only partly filled by then.
TStartOptions ParseCommandLine(const QList<QByteArray>& arguments) {
    TStartOptions options;
    TGiven given;
    options.mistake = ReadArguments(arguments, given);
    // Comes before help and version, so "--help --bogus" is a mistake and does not show the help.
    if (!options.mistake.isEmpty())
        return options;
    // Help wins over version, and both win over the checks below: "--help --report a --check
    // warning" shows the help and says nothing of the clash.
    if (given.IsSet("help")) {
        options.mode = TStartMode::Help;
        return options;
    }
    if (given.IsSet("version")) {
        options.mode = TStartMode::Version;
        return options;
    }
    // Gathered in the table's order, so "--compare a --check warning b" names --check first. A
    // command given twice appears once here and is left to RepeatedOption.
    QStringList modes;
    for (const TOptionRow& row : kOptions) {
        if (IsCommand(row.mode) && given.options.contains(&row)) {
            modes << OptionName(row);
            if (modes.size() == 1)
                options.mode = row.mode;
        }
    }
    // With three commands or more, the message still names just the first two.
    if (modes.size() > 1) {
        options.mistake =
            Mistake(QT_TRANSLATE_NOOP("gx5::TCommandLine", "%1 and %2 cannot be given together"))
                .arg(modes[0], modes[1]);
        return options;
    }
    // The rules step still runs after a mistake, but it sets one of its own only when there is
    // none, so the first one is kept.
    options.mistake = RepeatedOption(given);
    if (given.IsSet("rules")) {
        options.rulesFile = given.ValuesOf("rules").constFirst();
        // Window means here that no command was given, so --rules stands alone and becomes one
        // itself.
        if (options.mode == TStartMode::Window)
            options.mode = TStartMode::ListRules;
        else if (options.mode != TStartMode::Check && options.mistake.isEmpty())
            options.mistake = Mistake(
                QT_TRANSLATE_NOOP("gx5::TCommandLine", "--rules goes only with --check, or alone"));
    }
    if (options.mistake.isEmpty())
        options.mistake = ReadSequence(given, options);
    if (options.mistake.isEmpty())
        options.mistake = ReadSystem(given, options);
    // ReadFiles would ask for set files, which a system replaces: "--export-animation o.gif
    // --system s.gx5system" would fail there for want of one.
    if (options.mistake.isEmpty() && !options.system)
        options.mistake = ReadFiles(given, options);
    return options;
}

} // namespace gx5
