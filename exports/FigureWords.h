#pragma once

#include <QString>

#include <string>

#include "model/FigureWords.h"

namespace gx5 {

// The core's words for the figures (model/FigureWords.h) in the window's language: Qt's
// translator and the locale's decimal sign, handed to the core, which says everything.
TWordBook QtWords();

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
