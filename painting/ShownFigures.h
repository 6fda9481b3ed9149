#pragma once

#include <QString>

#include <string>

#include "i18n/QtWords.h"
#include "model/FigureWords.h"

namespace gx5 {

// The core's words for the figures (model/FigureWords.h) as Qt strings, in the window's
// language (i18n/QtWords.h).

QString PulsesAndFlashes(const TChannelFigures& figures);
QString RateText(double flashesPerSecond);
QString PercentText(double percent);
QString ChannelFiguresText(const TChannelFigures& figures);
QString ChannelFiguresLine(int number, const TChannelFigures& figures);
QString RelationText(TChannelRelation relation);
QString RuleChoiceText(const TPatternRule& rule);
QString RuleWords(const TPatternRule& rule, const std::string& words);
QString PatternMenuText(const QString& name, double flashesPerMinute);

} // namespace gx5
