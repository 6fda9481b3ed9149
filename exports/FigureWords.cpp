#include "FigureWords.h"

#include <QCoreApplication>
#include <QLocale>
#include "i18n/Tr.h"

namespace gx5 {

namespace {

// Numbers as the user writes them (a decimal comma in Czech); the command line's output for
// scripts does not come through here.
QString LitPercent(double percent) {
    return QLocale().toString(percent, 'g', 4);
}

// A counted word in the form its number takes: Czech, for one, has three ("1 puls",
// "2 pulzy", "5 pulzů"). English is the program's own text, with no translation to ask.
QString Counted(const char* text, int count, const char* one, const char* many) {
    const QString translated =
        QCoreApplication::translate("gx5::TPatternSheet", text, nullptr, count);
    if (translated !=
        QString::fromLatin1(text).replace(QLatin1String("%n"), QString::number(count)))
        return translated;
    return count == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(count);
}

} // namespace

QString PulsesAndFlashes(const TChannelFigures& figures) {
    return Counted(QT_TRANSLATE_N_NOOP("gx5::TPatternSheet", "%n pulse(s)"), figures.pulses,
                   "1 pulse", "%1 pulses") +
           QStringLiteral(", ") +
           Counted(QT_TRANSLATE_N_NOOP("gx5::TPatternSheet", "%n flash(es)"), figures.flashes,
                   "1 flash", "%1 flashes");
}

QString RateText(double flashesPerSecond) {
    return QLocale().toString(flashesPerSecond, 'f', 2);
}

QString ChannelFiguresText(const TChannelFigures& figures) {
    constexpr const char* kContext = "gx5::TPatternSheet";
    if (figures.steady)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "steady, lit on every step"));
    if (figures.pulses == 0)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "dark"));
    // The effective intensity: how bright the weakest flash looks against the lamp held on.
    return Tr(kContext,
              QT_TRANSLATE_NOOP("gx5::TPatternSheet", "%1, %2 a second, %3 % lit, %4 % effective"))
        .arg(PulsesAndFlashes(figures), RateText(figures.flashesPerSecond),
             LitPercent(figures.litPercent), LitPercent(figures.effectiveIntensityPercent));
}

QString ChannelFiguresLine(int number, const TChannelFigures& figures) {
    constexpr const char* kContext = "gx5::TSetOverview";
    if (figures.steady)
        return Tr(kContext,
                  QT_TRANSLATE_NOOP("gx5::TSetOverview", "Flash %1: steady, lit on every step"))
            .arg(number);
    if (figures.pulses == 0)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "Flash %1: dark")).arg(number);
    return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TSetOverview", "Flash %1: %2, %3/s, %4 % lit"))
        .arg(number)
        .arg(PulsesAndFlashes(figures), RateText(figures.flashesPerSecond),
             LitPercent(figures.litPercent));
}

QString RelationText(TChannelRelation relation) {
    return Tr("gx5::TFigureWords", RelationKeyword(relation));
}

QString PatternMenuText(const QString& name, double flashesPerMinute) {
    if (flashesPerMinute <= 0)
        return name;
    return Tr("gx5::TMenuBar", QT_TRANSLATE_NOOP("gx5::TMenuBar", "%1 (%2 a minute)"))
        .arg(name, QLocale().toString(flashesPerMinute, 'f', 1));
}

QString RuleWords(const TPatternRule& rule, const std::string& words) {
    return rule.builtIn ? Tr("gx5::TPatternRules", words.c_str()) : QString::fromStdString(words);
}

QString RuleChoiceText(const TPatternRule& rule) {
    // The name as the command line spells it, in every language.
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(rule.name),
                                         RuleWords(rule, rule.source));
}

} // namespace gx5
