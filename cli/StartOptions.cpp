#include "StartOptions.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <iterator>

#include "i18n/Tr.h"
#include "model/PatternRules.h"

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
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

// The program's options, in the order --help lists them. The program's own help and version
// options, so that their texts are translated with the rest (Qt's own are not, in every
// language).
struct TOptionRow {
    const char* name;
    const char* letter;    // a one-letter name too, or null
    TStartMode mode;       // what the option asks for; Window for one that only qualifies
    const char* help;      // translated in the context "gx5::TCommandLine"
    const char* valueName; // null for an option without a value
    const char* defaultValue = nullptr;
};

const TOptionRow kOptions[] = {
    {"help", "h", TStartMode::Help,
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "Show this help and exit."), nullptr},
    {"version", "v", TStartMode::Version,
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "Show the version and exit."), nullptr},
    {"report", nullptr, TStartMode::Report,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Print the figures of the set files FILE… as tab-separated values, without a "
         "window, and exit: 0 when every text parses, 1 otherwise."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "FILE")},
    {"check", nullptr, TStartMode::Check,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Check the set files FILE… against RULE (warning, hazard, emergency or screen) and "
         "print the verdicts as tab-separated values, without a window: exit 0 when "
         "everything passes, 1 when anything fails, 2 when a file cannot be read."),
     QT_TRANSLATE_NOOP("gx5::TCommandLine", "RULE")},
    {"compare", nullptr, TStartMode::Compare,
     QT_TRANSLATE_NOOP(
         "gx5::TCommandLine",
         "Compare the set files FIRST and SECOND by the steps they play and print each "
         "sequence and channel whose texts differ as tab-separated values, without a "
         "window: exit 0 when no sequence plays differently, 1 when one does, 2 when a "
         "file cannot be read."),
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
};

bool IsCommand(TStartMode mode) {
    return mode != TStartMode::Window && mode != TStartMode::Help && mode != TStartMode::Version;
}

bool IsExport(TStartMode mode) {
    return mode == TStartMode::ExportAnimation || mode == TStartMode::ExportOverview ||
           mode == TStartMode::ExportSheet || mode == TStartMode::ExportPage;
}

// The parser's reading of the arguments, and the bytes argv gave for them.
class TArguments {
public:
    TArguments(QCommandLineParser& parser, const QStringList& arguments,
               const QList<QByteArray>& nativeArguments)
        : m_parser(parser), m_arguments(arguments), m_native(nativeArguments) {}

    // A value as argv gave its bytes: the last "--name VALUE" or "--name=VALUE".
    QByteArray NativeValue(const QString& optionName) const {
        const QString name = QStringLiteral("--") + optionName;
        QByteArray value = QFile::encodeName(m_parser.value(optionName));
        if (m_native.size() != m_arguments.size())
            return value;
        for (qsizetype i = 1; i < m_arguments.size(); ++i) {
            if (m_arguments[i] == QLatin1String("--"))
                break;
            if (m_arguments[i] == name && i + 1 < m_arguments.size())
                value = m_native[i + 1];
            else if (m_arguments[i].startsWith(name + QLatin1Char('=')))
                value = m_native[i].mid(name.size() + 1);
        }
        return value;
    }

    // Each positional argument's bytes: the last arguments that read as them, in order
    // (options come before the file, or "--" does).
    QList<QByteArray> NativeFiles() const {
        const QStringList files = m_parser.positionalArguments();
        QList<QByteArray> nativeFiles;
        qsizetype before = m_arguments.size();
        for (qsizetype i = files.size() - 1; i >= 0; --i) {
            const qsizetype index = m_arguments.lastIndexOf(files[i], before - 1);
            before = index > 0 ? index : before;
            nativeFiles.prepend(index > 0 && m_native.size() == m_arguments.size()
                                    ? m_native[index]
                                    : QFile::encodeName(files[i]));
        }
        return nativeFiles;
    }

private:
    QCommandLineParser& m_parser;
    const QStringList& m_arguments;
    const QList<QByteArray>& m_native;
};

QString ParserMistake(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.constFirst();
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "unknown option %1"))
            .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    QString error = parser.errorText();
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    if (!error.isEmpty())
        error[0] = error[0].toLower();
    return error;
}

// The sequence of --sequence, or a mistake.
QString ReadSequence(const QCommandLineParser& parser, TStartOptions& options) {
    if (!parser.isSet(QStringLiteral("sequence")))
        return {};
    if (options.mode != TStartMode::ExportAnimation)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                              "--sequence goes only with --export-animation"));
    static const QRegularExpression oneDigit(QStringLiteral("\\A[0-7]\\z"));
    const QString value = parser.value(QStringLiteral("sequence"));
    if (value == QLatin1String("all"))
        options.sequence = kAllSequences;
    else if (oneDigit.match(value).hasMatch())
        options.sequence = value.toInt();
    else
        return Tr(kContext,
                  QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                    "--sequence takes one digit from 0 to 7, or all, not \"%1\""))
            .arg(value);
    return {};
}

// The files of the options' mode, or a mistake.
QString ReadFiles(const QCommandLineParser& parser, const TArguments& native,
                  TStartOptions& options) {
    const QStringList files = parser.positionalArguments();
    const QList<QByteArray> nativeFiles = native.NativeFiles();
    switch (options.mode) {
    case TStartMode::Report:
        options.files =
            QList<QByteArray>{native.NativeValue(QStringLiteral("report"))} + nativeFiles;
        return {};
    case TStartMode::Check: {
        options.rule = parser.value(QStringLiteral("check"));
        if (!FindPatternRule(options.rule.toStdString())) {
            QStringList names;
            for (const TPatternRule& rule : PatternRules())
                names << QLatin1String(rule.name);
            return Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TCommandLine", "unknown rule \"%1\" (the rules: %2)"))
                .arg(options.rule, names.join(QStringLiteral(", ")));
        }
        if (files.isEmpty())
            return Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the set files to check"));
        options.files = nativeFiles;
        return {};
    }
    case TStartMode::Compare:
        if (files.isEmpty())
            return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                  "give the second set file to compare with"));
        if (files.size() > 1)
            return Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TCommandLine", "two set files only, not also %1"))
                .arg(files[1]);
        options.files = {native.NativeValue(QStringLiteral("compare")), nativeFiles.constFirst()};
        return {};
    default:
        break;
    }
    if (files.size() > 1)
        return Tr(kContext,
                  QT_TRANSLATE_NOOP("gx5::TCommandLine", "one set file only, not also %1"))
            .arg(files[1]);
    if (IsExport(options.mode)) {
        for (const TOptionRow& row : kOptions) {
            if (row.mode == options.mode)
                options.output = native.NativeValue(QLatin1String(row.name));
        }
        if (files.isEmpty())
            return Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the set file to export"));
    }
    if (!files.isEmpty())
        options.setFile = nativeFiles.constFirst();
    return {};
}

} // namespace

QStringList WithoutQtOptions(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--")) {
            for (; i < argc; ++i)
                arguments << QString::fromLocal8Bit(argv[i]);
            break;
        }
        const QString name = QtOptionName(argument);
        bool taken = false;
        for (const char* option : kQtOptionsWithValue) {
            if (name == QLatin1String(option)) {
                ++i; // its value
                taken = true;
            }
        }
        for (const char* option : kQtOptions)
            taken = taken || name == QLatin1String(option);
        if (i > 0 && (taken || name.startsWith(QLatin1String("qmljsdebugger="))))
            continue;
        arguments << argument;
    }
    return arguments;
}

bool AsksOnlyForText(int argc, char** argv) {
    const TStartOptions options = ParseCommandLine(WithoutQtOptions(argc, argv));
    return options.mode != TStartMode::Window || !options.mistake.isEmpty();
}

QList<QByteArray> NativeArguments(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

TStartOptions ParseCommandLine(const QStringList& arguments,
                               const QList<QByteArray>& nativeArguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tr(kContext,
           QT_TRANSLATE_NOOP("gx5::TCommandLine",
                             "Simulator and editor for the flash sequences of the Glimmerix Light "
                             "Unit (GX-5, GX-5X, GX-5XL).")));
    for (const TOptionRow& row : kOptions) {
        QStringList names{QLatin1String(row.name)};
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
    parser.addPositionalArgument(
        file,
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "A set file to load at start-up.")),
        QStringLiteral("[%1]").arg(file));

    TStartOptions options;
    if (!parser.parse(arguments)) {
        options.mistake = ParserMistake(parser);
        return options;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        options.mode = TStartMode::Help;
        if (QCoreApplication::instance()) // its text names the program as started
            options.helpText = parser.helpText();
        return options;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options.mode = TStartMode::Version;
        return options;
    }
    QStringList modes;
    for (const TOptionRow& row : kOptions) {
        if (IsCommand(row.mode) && parser.isSet(QLatin1String(row.name))) {
            modes << QStringLiteral("--") + QLatin1String(row.name);
            if (modes.size() == 1)
                options.mode = row.mode;
        }
    }
    if (modes.size() > 1) {
        options.mistake = Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                         "%1 and %2 cannot be given together"))
                              .arg(modes[0], modes[1]);
        return options;
    }
    options.mistake = ReadSequence(parser, options);
    if (options.mistake.isEmpty())
        options.mistake =
            ReadFiles(parser, TArguments(parser, arguments, nativeArguments), options);
    return options;
}

} // namespace gx5
