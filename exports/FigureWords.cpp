#include "FigureWords.h"

#include <QCoreApplication>

namespace gx5 {

namespace {

QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

QString LitPercent(double percent) {
    return QString::number(percent, 'g', 4);
}

} // namespace

QString PulsesAndFlashes(const TChannelFigures& figures) {
    const QString pulses =
        figures.pulses == 1
            ? Tr("gx5::TPatternSheet", QT_TRANSLATE_NOOP("gx5::TPatternSheet", "1 pulse"))
            : Tr("gx5::TPatternSheet", QT_TRANSLATE_NOOP("gx5::TPatternSheet", "%1 pulses"))
                  .arg(figures.pulses);
    const QString flashes =
        figures.flashes == 1
            ? Tr("gx5::TPatternSheet", QT_TRANSLATE_NOOP("gx5::TPatternSheet", "1 flash"))
            : Tr("gx5::TPatternSheet", QT_TRANSLATE_NOOP("gx5::TPatternSheet", "%1 flashes"))
                  .arg(figures.flashes);
    return pulses + QStringLiteral(", ") + flashes;
}

QString RateText(double flashesPerSecond) {
    return QString::number(flashesPerSecond, 'f', 2);
}

QString ChannelFiguresText(const TChannelFigures& figures) {
    constexpr const char* kContext = "gx5::TPatternSheet";
    if (figures.steady)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "steady, lit on every step"));
    if (figures.pulses == 0)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "dark"));
    return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TPatternSheet", "%1, %2 a second, %3 % lit"))
        .arg(PulsesAndFlashes(figures), RateText(figures.flashesPerSecond),
             LitPercent(figures.litPercent));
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
        .arg(name, QString::number(flashesPerMinute, 'f', 1));
}

} // namespace gx5
