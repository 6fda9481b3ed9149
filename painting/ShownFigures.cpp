/*
 * Gives the shared wording functions a Qt face. Each function calls its namesake with QtWords() as
 * an extra first argument, which selects the overload returning UTF-8 text, and Shown turns that
 * into a QString. The wording itself stays in those overloads, so a change of words does not
 * belong here.
 */
#include "ShownFigures.h"

#include "i18n/QtWords.h"

namespace gx5 {

namespace {

QString Shown(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

QString PulsesAndFlashes(const TChannelFigures& figures) {
    return Shown(PulsesAndFlashes(QtWords(), figures));
}

QString RateText(double flashesPerSecond) {
    return Shown(RateText(QtWords(), flashesPerSecond));
}

QString PercentText(double percent) {
    return Shown(PercentText(QtWords(), percent));
}

QString ChannelFiguresText(const TChannelFigures& figures) {
    return Shown(ChannelFiguresText(QtWords(), figures));
}

QString ChannelFiguresLine(int number, const TChannelFigures& figures) {
    return Shown(ChannelFiguresLine(QtWords(), number, figures));
}

QString RelationText(TChannelRelation relation) {
    return Shown(RelationText(QtWords(), relation));
}

QString RuleWords(const TPatternRule& rule, const std::string& words) {
    return Shown(RuleWords(QtWords(), rule, words));
}

QString RuleChoiceText(const TPatternRule& rule) {
    return Shown(RuleChoiceText(QtWords(), rule));
}

// The name travels as UTF-8 both ways, so letters outside ASCII survive.
QString PatternMenuText(const QString& name, double flashesPerMinute) {
    return Shown(PatternMenuText(QtWords(), name.toStdString(), flashesPerMinute));
}

} // namespace gx5
