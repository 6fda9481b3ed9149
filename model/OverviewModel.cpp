/*
 * Works out what each sequence of a set plays and whether it passes a rule, and words the results
 * as translated lines. Read comes first: it refills the rows and stores the rule, the compared set
 * and the differences, and the const functions after it only read that state. Its return value
 * marks the rows that differ from the previous call, so a caller can redraw just those. The rule
 * is kept as a pointer, not a copy, so it must stay alive until a later Read replaces it.
 */
#include "OverviewModel.h"

#include "Translatable.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TSetOverview";

// The context is fixed here, so each GX5_TRANSLATABLE mark below has to name the same one as
// kContext.
std::string Say(const TWordBook& words, const char* source) {
    return words.translate(kContext, source, -1);
}

} // namespace

std::array<bool, kSequenceCount> TOverviewModel::Read(const TSequenceSet& set,
                                                      const std::optional<TOverviewEdit>& edit,
                                                      const TPatternRule* rule,
                                                      const std::optional<TSequenceSet>& other,
                                                      const std::string& otherName) {
    // This must be worked out before the members are overwritten below. While comparing, every row
    // counts as changed on each call, because ShowsAlike does not look at the differences. The
    // test against m_other also catches the call that ends a comparison.
    const bool everyRow = rule != m_rule || other.has_value() != m_other.has_value() ||
                          otherName != m_otherName || other.has_value();
    const std::array<TRow, kSequenceCount> before = m_rows;
    m_rule = rule;
    m_other = other;
    m_otherName = other ? otherName : std::string();
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        TRow& row = m_rows[static_cast<std::size_t>(sequence)];
        // This is read for the edited sequence too, as its row takes the parse results of the
        // set's own texts.
        const TSequenceFigures& setFigures = SetFigures(set, sequence);
        if (edit && sequence == edit->sequence) {
            // What the player plays: the rows being edited, with the Set's verdict on its texts.
            row.figures = SequenceFigures(edit->flash1, edit->flash2);
            row.figures.parses = setFigures.parses;
            row.unapplied = edit->unapplied;
        } else {
            row.figures = setFigures;
            row.unapplied = false;
        }
        // The result is dereferenced at once, so the built-in rules must keep one named warning,
        // whichever rule the caller chose.
        const auto warning = CheckSequence(row.figures, sequence, *FindPatternRule("warning"));
        // CheckSequence puts the two channel verdicts first, in channel order, so one index fits
        // both arrays. One unparsed text fails both channels, so the mark waits until both parse
        // and a failure really comes from the figures.
        for (std::size_t channel = 0; channel < 2; ++channel)
            row.outsideWarningRule[channel] =
                row.figures.parses[0] && row.figures.parses[1] && !warning[channel].pass;
        row.verdicts =
            m_rule ? CheckSequence(row.figures, sequence, *m_rule) : std::vector<TRuleVerdict>();
    }
    m_differences = m_other ? CompareSets(set, *m_other) : std::vector<TChannelDifference>();
    std::array<bool, kSequenceCount> changed{};
    for (std::size_t sequence = 0; sequence < changed.size(); ++sequence)
        changed[sequence] = everyRow || !m_rows[sequence].ShowsAlike(before[sequence]);
    return changed;
}

const TSequenceFigures& TOverviewModel::SetFigures(const TSequenceSet& set, int sequence) {
    TSetFigures& kept = m_setFigures[static_cast<std::size_t>(sequence)];
    const std::array<std::shared_ptr<const std::string>, 2> texts = {
        set.HeldText(sequence, TChannel::Flash1), set.HeldText(sequence, TChannel::Flash2)};
    // This compares the shared pointers, not the characters: a text held in a new string is parsed
    // again even if it reads the same. Keeping the old pointers also keeps their strings alive, so
    // a new text cannot turn up at an old address and pass for unchanged.
    if (kept.texts != texts) {
        kept.figures = SequenceFigures(*texts[0], *texts[1]);
        kept.texts = texts;
    }
    return kept.figures;
}

const TOverviewModel::TRow& TOverviewModel::Row(int sequence) const {
    return m_rows[static_cast<std::size_t>(sequence)];
}

bool TOverviewModel::PlaysDifferently(int sequence) const {
    // Without the gx5:: the name would find this member and not the free function. When not
    // comparing, Read leaves the differences empty.
    return gx5::PlaysDifferently(m_differences, sequence);
}

std::string TOverviewModel::FiguresLine(const TWordBook& words, int sequence,
                                        TChannel channel) const {
    const TRow& row = Row(sequence);
    std::string line = ChannelFiguresLine(words, static_cast<int>(ChannelIndex(channel)) + 1,
                                          row.figures.channels[ChannelIndex(channel)]);
    if (row.outsideWarningRule[ChannelIndex(channel)])
        line += "  !";
    return line;
}

std::string TOverviewModel::SpokenLine(const TWordBook& words, int sequence,
                                       TChannel channel) const {
    const TRow& row = Row(sequence);
    const std::size_t index = ChannelIndex(channel);
    return SpokenChannelText(words, static_cast<int>(index) + 1, row.figures.played[index],
                             row.figures.channels[index]);
}

std::string TOverviewModel::NoteLine(const TWordBook& words, int sequence) const {
    const TRow& row = Row(sequence);
    std::vector<std::string> notes;
    if (m_rule)
        notes.push_back((AllPass(row.verdicts) ? "\u2714 " : "\u2716 ") + m_rule->name);
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
        if (!row.figures.parses[ChannelIndex(channel)])
            // The figures' line above already says the channel is dark.
            notes.push_back(
                Filled(Say(words, GX5_TRANSLATABLE("gx5::TSetOverview",
                                                   "\u2716 Flash %1 text does not parse")),
                       {std::to_string(ChannelIndex(channel) + 1)}));
    }
    // The rule's note is the only one that can be there without a parse failure. With a rule and
    // one bad text the size is 2, not 1, so the relation and intensity are left out.
    if (notes.size() == (m_rule ? 1u : 0u)) {
        notes.push_back(RelationText(words, row.figures.relation));
        // How bright each channel's weakest flash looks against the lamp held on.
        notes.push_back(
            Filled(Say(words, GX5_TRANSLATABLE("gx5::TSetOverview", "effective %1 % / %2 %")),
                   {PercentText(words, row.figures.channels[0].effectiveIntensityPercent),
                    PercentText(words, row.figures.channels[1].effectiveIntensityPercent)}));
    }
    if (row.unapplied)
        notes.push_back(Say(words, GX5_TRANSLATABLE("gx5::TSetOverview", "not applied")));
    std::string line;
    for (const std::string& note : notes)
        line += (line.empty() ? "" : "  \u00b7  ") + note;
    return line;
}

std::string TOverviewModel::ComparisonText(const TWordBook& words, int sequence) const {
    if (!IsComparing())
        return {};
    bool textsDiffer = false;
    // A listed sequence may still play alike: "O---------------" against "$8000" differs in text
    // only. So the verdict below asks PlaysDifferently first and falls back on this flag.
    for (const TChannelDifference& entry : m_differences)
        textsDiffer = textsDiffer || entry.sequence == sequence;
    const char* verdict =
        PlaysDifferently(sequence)
            ? GX5_TRANSLATABLE("gx5::TSetOverview", "\u2260 plays differently in %1")
        : textsDiffer ? GX5_TRANSLATABLE("gx5::TSetOverview", "= same steps as %1, other text")
                      : GX5_TRANSLATABLE("gx5::TSetOverview", "= the same as in %1");
    return Filled(Say(words, verdict), {m_otherName});
}

std::string TOverviewModel::Title(const TWordBook& words) const {
    return IsComparing() ? TitleComparedWith(words, m_otherName)
                         : Say(words, GX5_TRANSLATABLE("gx5::TSetOverview", "Set Overview"));
}

std::string TOverviewModel::TitleComparedWith(const TWordBook& words,
                                              const std::string& otherName) {
    return Filled(
        Say(words, GX5_TRANSLATABLE("gx5::TSetOverview", "Set Overview \u2014 compared with %1")),
        {otherName});
}

std::string TOverviewModel::ResultWord(const TWordBook& words, bool pass) {
    return pass ? Say(words, GX5_TRANSLATABLE("gx5::TSetOverview", "pass"))
                : Say(words, GX5_TRANSLATABLE("gx5::TSetOverview", "fail"));
}

} // namespace gx5
