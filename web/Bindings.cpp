// The page's script reaches the core through this one class. Texts for people cross as UTF-8
// strings; set files cross as bytes (a Uint8Array one way, the script's copy of the heap the
// other), so no byte of a slot text is ever read as UTF-8.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <string>
#include <utility>

#include "CzechWords.h"
#include "JsonText.h"
#include "ScriptBytes.h"
#include "model/FigureWords.h"
#include "model/OverviewModel.h"
#include "model/FlashPattern.h"
#include "model/FixedDecimal.h"
#include "model/PatternLibrary.h"
#include "model/PatternRules.h"
#include "model/SequenceFigures.h"
#include "model/SetReport.h"
#include "model/TextEscapes.h"
#include "model/Translatable.h"
#include "playback/ElapsedTicks.h"
#include "session/CommandTable.h"
#include "session/SetSession.h"
#include "model/UnitLayout.h"
#include "model/CodePage.h"
#include "setfile/SetFileFormat.h"
#include "setfile/Sha256.h"

namespace gx5 {

namespace {

using emscripten::val;

TChannel Channel(int index) {
    return index == 0 ? TChannel::Flash1 : TChannel::Flash2;
}


val ByteArray(const std::string& bytes) {
    // A copy the script owns: the view over the heap would not outlive the string.
    const val view(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
    return view.call<val>("slice");
}


void PutBox(TJsonText& json, const TBox& box) {
    json.Open('[');
    for (int figure : {box.left, box.top, box.width, box.height})
        json.Integer(figure);
    json.Close(']');
}

void PutKeys(TJsonText& json, const char* keys) {
    json.Key("keys").Open('[');
    for (std::string_view rest(keys); !rest.empty();) {
        const std::size_t end = rest.find("; ");
        json.String(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
    json.Close(']');
}

// The names of the row tools' and the patterns' entries: "Flash1RotateLeftAction",
// "Pattern3Action", as the window names its actions.
std::string RowEntryName(int channel, const TRowCommand& row) {
    return "Flash" + std::to_string(channel + 1) + row.name + "Action";
}

std::string PatternEntryName(std::size_t index) {
    return "Pattern" + std::to_string(index) + "Action";
}

// A menu text as the page shows it: no mnemonic marks ("&&" is an ampersand).
std::string Plain(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '&' && at + 1 < text.size())
            ++at;
        plain += text[at];
    }
    return plain;
}

// The page's session: the core's one session on the page's frame clock. Every call is one
// call into the session; what it touched is gathered for the page to take and redraw.
class TWebCore final : public TSessionObserver {
public:
    TWebCore() { m_session.AddObserver(*this); }
    ~TWebCore() override { m_session.RemoveObserver(*this); }
    TWebCore(const TWebCore&) = delete;
    TWebCore& operator=(const TWebCore&) = delete;

    void SessionChanged(TChanges changes) override { m_changes = m_changes | changes; }
    // What changed since the page last asked (TChange bits), so it redraws only that.
    unsigned TakeChanges() { return std::exchange(m_changes, TChanges()).Bits(); }

    void SetNow(double now) { m_ticks.SetNow(now); }
    void AdvanceTo(double now) { m_ticks.AdvanceTo(now); }

    bool Flash1Lit() const { return m_session.Player().IsFlash1Lit(); }
    bool Flash2Lit() const { return m_session.Player().IsFlash2Lit(); }
    int ShownStep() const { return m_session.Player().ShownStep(); }
    int Speed() const { return static_cast<int>(m_session.Player().Speed()); }
    bool IsHeld() const { return m_session.Player().IsHeld(); }
    void Hold(bool held) { m_session.Hold(held); }

    int Selection() const { return m_session.Editor().Selection(); }
    bool Step(int channel, int step) const {
        return m_session.Editor().Row(Channel(channel))[static_cast<std::size_t>(step - 1)];
    }
    // A whole slot text (the page reads only the shown part; a test checks a tick reads none).
    std::string SlotText(int slot) const { return SlotTextToUtf8(m_session.Set().Text(slot)); }
    // As much of a slot text as a field shows, as the window's fields show it.
    std::string ShownSlotText(int slot) const {
        return SlotTextToUtf8(std::string_view(m_session.Set().Text(slot)).substr(0, kLongestShownText));
    }
    bool HasUnappliedSteps() const { return m_session.Editor().HasUnappliedSteps(); }

    bool Select(int sequence) { return m_session.Select(sequence); }
    bool SetStep(int channel, int step, bool lit) {
        return m_session.SetStep(Channel(channel), step, lit);
    }
    // A row's tool by the keys of a step box: 0 rotates left, 1 right.
    bool RotateRow(int channel, bool left) {
        return m_session.UseRowTool(Channel(channel),
                                    left ? TRowTool::RotateLeft : TRowTool::RotateRight);
    }
    // Runs a command of the menus by its entry's name, when the session runs it itself (the
    // commands, the row tools, the patterns): whether it was one. The rest are the page's.
    bool Run(const std::string& entryName) {
        for (const TCommandEntry& entry : CommandEntries()) {
            if (entry.command && entryName == entry.name)
                return TSetSession::RunsItself(*entry.command) &&
                       (m_session.Run(*entry.command), true);
        }
        for (int channel : {0, 1}) {
            for (const TRowCommand& row : RowCommands()) {
                if (row.tool && entryName == RowEntryName(channel, row))
                    return m_session.UseRowTool(Channel(channel), *row.tool), true;
            }
        }
        for (std::size_t index = 0; index < PatternLibrary().size(); ++index) {
            if (entryName == PatternEntryName(index))
                return m_session.UsePattern(static_cast<int>(index)), true;
        }
        return false;
    }
    // Pastes read the clipboard's UTF-8 text as the desktop reads its clipboard.
    bool PasteRow(int channel, const std::string& utf8) {
        const TSlotTexts lines = ReadTextLines(Utf8ToSlotText(utf8), 1);
        return m_session.PasteRow(Channel(channel), lines[0]);
    }
    bool PasteSequence(const std::string& utf8) {
        const TSlotTexts lines = ReadTextLines(Utf8ToSlotText(utf8), 2);
        return m_session.PasteSequence(lines[0], lines[1]);
    }
    // What Copy puts on the clipboard, in UTF-8.
    std::string RowText(int channel) const { return m_session.Editor().RowText(Channel(channel)); }
    std::string SequenceText() const {
        return SlotTextToUtf8(gx5::SequenceText(m_session.Set(), m_session.Editor().Selection()));
    }

    // "" when loaded, else the sentence that says why not, in the page's language.
    std::string Load(const val& bytes, const std::string& fileName) {
        const TFileVerdict verdict = m_session.LoadFileBytes(Bytes(bytes), fileName);
        return verdict == TFileVerdict::Set
                   ? std::string()
                   : NotLoadedSentence(*m_words, verdict, EscapedText(fileName, TEscapes::Display));
    }
    // Whether bytes are a Set, as every front end judges them.
    bool IsSetFile(const val& bytes) const {
        return JudgeFileBytes(Bytes(bytes)) == TFileVerdict::Set;
    }
    // A Set a link brought: shown as not yet saved.
    void OpenShared(const val& bytes, const std::string& fileName) {
        m_session.StartUnsaved(ReadSetFile(Bytes(bytes)), fileName);
    }
    // The page's own Set, as the session starts on it.
    void Open(const val& bytes, const std::string& fileName) {
        m_session.Start(ReadSetFile(Bytes(bytes)), fileName);
    }
    // The bytes "Save Set" downloads, and from then on what counts as saved.
    val Save() {
        std::string bytes = m_session.SetFileBytes();
        m_session.Saved(m_session.FileName());
        return ByteArray(bytes);
    }
    val SetFileBytes() const { return ByteArray(m_session.SetFileBytes()); }
    // How many bytes the Set's texts hold: enough for the page to tell a Set too large to keep
    // without copying it out.
    double SetTextBytes() const {
        double total = 0;
        for (int slot = 0; slot < kSlotCount; ++slot)
            total += static_cast<double>(m_session.Set().Text(slot).size());
        return total;
    }
    val SavedBytes() const { return ByteArray(m_session.SavedFileBytes()); }
    // The file's name, or "Set1.txt" for a Set that has none.
    std::string FileName() const { return m_session.ProposedFileName(); }
    // The page's title, as the window's caption: "*NAME — GX-5 Simulator".
    std::string Caption() const { return m_session.Caption(); }
    bool HasFileName() const { return !m_session.FileName().empty(); }
    bool IsModified() const { return m_session.IsModified(); }
    // Whether a link's Set shown in place of this one would hide work (ask first).
    bool HasWorkSinceStart() const { return m_session.HasWorkSinceStart(); }
    void Resume(const val& set, const val& saved, const std::string& fileName, int selection,
                const std::string& flash1, const std::string& flash2) {
        m_session.Resume(SetOf(Bytes(set)), SetOf(Bytes(saved)), fileName, selection, flash1,
                         flash2);
    }

    // The language the words below are in: the window's Czech, or the program's English.
    void SetCzech(bool czech) {
        m_words = czech ? &CzechWordBook() : &EnglishWords();
        m_session.SetWords(*m_words);
    }

    // The menus of the page, in order, in the chosen language, as JSON: each command with its
    // name (the window's action's), text and page keys; the row tools and the patterns as
    // named groups of the Steps menu.
    std::string Menus() const {
        TJsonText json;
        json.Open('[');
        for (const TMenuTitle& title : MenuTitles()) {
            if (!(title.frontEnds & kPage))
                continue;
            json.Open('{').Member("name", title.name).Member("title", Plain(Menu(title.text)));
            json.Key("entries").Open('[');
            PutEntries(json, title.menu);
            json.Close(']').Close('}');
        }
        return json.Close(']').Text();
    }

    // Every command's state now, by its name, as JSON: enabled, checked, and for Undo and Redo
    // the step.
    std::string CommandStates(bool overviewShown) const {
        TJsonText json;
        json.Open('{');
        const TViewState view{.overviewShown = overviewShown, .czech = m_words != &EnglishWords()};
        for (const TCommandEntry& entry : CommandEntries()) {
            if (!entry.command || !(entry.frontEnds & kPage))
                continue;
            const TCommandState state = m_session.State(*entry.command, view);
            json.Key(entry.name).Open('{').Member("enabled", state.enabled);
            json.Member("checked", state.checked).Member("step", state.step).Close('}');
        }
        return json.Close('}').Text();
    }


    // The Set Overview reads the Set, the rows being edited, the chosen rule and the Set
    // compared with, as the window's does: which sequences now show something else, as a
    // string of "0" and "1".
    std::string ReadOverview() {
        const TStepEditor& editor = m_session.Editor();
        const auto changed = m_overview.Read(
            m_session.Set(),
            TOverviewEdit{editor.Selection(), editor.RowText(TChannel::Flash1),
                          editor.RowText(TChannel::Flash2), editor.HasUnappliedSteps()},
            FindPatternRule(m_rule), m_other, m_otherName);
        std::string rows;
        for (bool row : changed)
            rows += row ? '1' : '0';
        return rows;
    }
    void SetRule(const std::string& rule) { m_rule = rule; }
    // Holds the Set in a file's bytes beside this one: "" when it is one, else the sentence
    // that says why not.
    std::string CompareWith(const val& bytes, const std::string& fileName) {
        const std::string read = Bytes(bytes);
        const TFileVerdict verdict = JudgeFileBytes(read);
        const std::string shown = EscapedText(fileName, TEscapes::Display);
        if (verdict != TFileVerdict::Set)
            return NotLoadedSentence(*m_words, verdict, shown);
        m_other = SetOf(read.substr(0, kLoadBudgetBytes));
        m_otherName = shown;
        return {};
    }
    bool IsComparing() const { return m_other.has_value(); }

    // A row of the Set Overview as the window says it (read by ReadOverview): its channels'
    // figures lines, its comparison line and its note line, in the chosen language; whether
    // each text parses, its effective intensity (as --report writes it) and the steps each
    // channel plays ("O" lit, "-" dark); the verdicts under the rule, as --check gives them.
    std::string OverviewRow(int sequence) const {
        const TOverviewModel::TRow& row = m_overview.Row(sequence);
        TJsonText json;
        json.Open('{');
        const auto each = [&](const char* name, const auto& value) {
            json.Key(name).Open('[');
            for (std::size_t channel = 0; channel < 2; ++channel)
                value(channel);
            json.Close(']');
        };
        each("lines", [&](std::size_t c) {
            json.String(m_overview.FiguresLine(*m_words, sequence, Channel(int(c))));
        });
        each("spoken", [&](std::size_t c) {
            json.String(m_overview.SpokenLine(*m_words, sequence, Channel(int(c))));
        });
        each("parses", [&](std::size_t c) { json.Bool(row.figures.parses[c]); });
        each("outsideWarning", [&](std::size_t c) { json.Bool(row.outsideWarningRule[c]); });
        each("effective", [&](std::size_t c) {
            json.String(FixedDecimal(row.figures.channels[c].effectiveIntensityPercent, 2));
        });
        each("steps", [&](std::size_t c) { json.String(PatternToText(row.figures.played[c])); });
        json.Member("note", m_overview.NoteLine(*m_words, sequence));
        json.Member("comparison", m_overview.ComparisonText(*m_words, sequence));
        json.Member("title", m_overview.Title(*m_words));
        json.Member("playsDifferently", m_overview.PlaysDifferently(sequence));
        json.Member("unapplied", row.unapplied);
        json.Key("verdicts").Open('[');
        for (const TRuleVerdict& verdict : row.verdicts) {
            json.Open('{').Member("sequence", verdict.sequence);
            json.Member("channel", VerdictChannel(verdict)).Member("pass", verdict.pass);
            json.Member("result", TOverviewModel::ResultWord(*m_words, verdict.pass));
            json.Member("reason", verdict.reason).Close('}');
        }
        json.Close(']');
        return json.Close('}').Text();
    }

private:
    std::string Menu(const char* text) const {
        return m_words->translate("gx5::TMenuBar", text, -1);
    }

    void PutRowGroup(TJsonText& json, int channel) const {
        const std::string number = std::to_string(channel + 1);
        json.Open('{').Member("kind", "group").Member("name", "Flash" + number + "Menu");
        json.Member("title", Plain(Filled(Menu(RowMenuText()), {number})));
        json.Key("entries").Open('[');
        for (const TRowCommand& row : RowCommands()) {
            if (row.separatorBefore)
                json.Open('{').Member("kind", "separator").Close('}');
            json.Open('{').Member("kind", "row");
            json.Member("name", RowEntryName(channel, row)).Member("row", row.name);
            json.Member("channel", channel).Member("text", Plain(Filled(Menu(row.text), {number})));
            PutKeys(json, row.keys);
            json.Close('}');
        }
        json.Close(']').Close('}');
    }

    void PutPatternGroup(TJsonText& json, const char* title) const {
        json.Open('{').Member("kind", "group").Member("name", "PatternsMenu");
        json.Member("title", Plain(Menu(title))).Key("entries").Open('[');
        const auto patterns = PatternLibrary();
        for (std::size_t index = 0; index < patterns.size(); ++index) {
            const TNamedPattern& pattern = patterns[index];
            const TSequenceFigures figures = SequenceFigures(pattern.flash1, pattern.flash2);
            const std::string name = m_words->translate("gx5::TPatterns", pattern.name, -1);
            json.Open('{').Member("kind", "pattern");
            json.Member("name", PatternEntryName(index));
            json.Member("text", PatternMenuText(*m_words, name,
                                                std::max(figures.channels[0].flashesPerMinute,
                                                         figures.channels[1].flashesPerMinute)));
            json.Close('}');
        }
        json.Close(']').Close('}');
    }

    void PutEntries(TJsonText& json, TMenuId menu) const {
        for (const TCommandEntry& entry : CommandEntries()) {
            if (entry.menu != menu || !(entry.frontEnds & kPage))
                continue;
            if (entry.kind == TCommandEntry::TKind::Separator) {
                json.Open('{').Member("kind", "separator").Close('}');
            } else if (entry.kind == TCommandEntry::TKind::Command) {
                json.Open('{').Member("kind", "command").Member("name", entry.name);
                json.Member("text", Plain(Menu(entry.text)));
                PutKeys(json, entry.pageKeys);
                json.Member("checkable", entry.checkable).Member("choice", entry.choice);
                json.Close('}');
            } else if (entry.submenu == TMenuId::RowMenus) {
                PutRowGroup(json, 0);
                PutRowGroup(json, 1);
            } else if (entry.submenu == TMenuId::Patterns) {
                PutPatternGroup(json, entry.text);
            }
        }
    }

    static TSequenceSet SetOf(std::string_view bytes) {
        TSequenceSet set;
        set.ReplaceSlotTexts(ReadSetFile(bytes));
        return set;
    }

    TElapsedTicks m_ticks{[this] { m_session.Tick(); }};
    TSetSession m_session{m_ticks};
    TChanges m_changes;
    const TWordBook* m_words = &EnglishWords();
    TOverviewModel m_overview;
    std::string m_rule;
    std::optional<TSequenceSet> m_other;
    std::string m_otherName;
};

// Where the window puts each control and lamp, for the page's desktop layout; and the unit's
// own captions and hints.
std::string Layout() {
    TJsonText json;
    json.Open('{').Key("client").Open('[').Integer(kClientWidth).Integer(kClientHeight).Close(']');
    json.Key("stepBoxes").Open('[');
    for (int index = 0; index < 2 * kStepCount; ++index)
        PutBox(json, StepBoxBox(index));
    json.Close(']').Key("marks");
    PutBox(json, {kStepBoxLefts[0], kStepMarksTop,
                  kStepBoxLefts.back() + kLastFlash1BoxWidth - kStepBoxLefts[0], kStepMarksHeight});
    json.Key("selector");
    PutBox(json, kSelectorBox);
    json.Member("selectorTitle", kSelectorTitle).Member("selectorHint", kSelectorHint);
    json.Key("items").Open('[');
    for (int sequence = 0; sequence < kSequenceCount; ++sequence)
        PutBox(json, {kItemLeft, kItemTop + kItemHeight * sequence, kItemWidth, kItemHeight});
    json.Close(']').Key("slots").Open('[');
    for (int slot = 0; slot < kSlotCount; ++slot)
        PutBox(json, SlotFieldBox(slot));
    json.Close(']').Key("slotTabOrder").Open('[');
    for (int slot : SlotFieldTabOrder())
        json.Integer(slot);
    json.Close(']').Key("controls").Open('[');
    for (const std::span<const TPlacedControl> list : {UnitButtons(), UnitLabels()}) {
        for (const TPlacedControl& placed : list) {
            json.Open('{').Member("name", placed.name).Key("box");
            PutBox(json, placed.box);
            json.Member("text", placed.text).Member("hint", placed.hint ? placed.hint : "");
            json.Close('}');
        }
    }
    json.Close(']').Key("lamps").Open('[');
    for (const TUnitLamp& lamp : UnitLamps()) {
        json.Open('{').Member("name", lamp.name).Key("box");
        PutBox(json, lamp.box);
        json.Member("file", lamp.file).Member("accessibleName", lamp.accessibleName);
        json.Member("channel", lamp.role == TLampRole::Steady   ? -1
                               : lamp.role == TLampRole::Flash1 ? 0
                                                                : 1);
        json.Close('}');
    }
    json.Close(']');
    // What the core takes at most: a file read for a load, a paste.
    json.Member("loadBudget", static_cast<long long>(kLoadBudgetBytes));
    json.Member("longestPaste", static_cast<long long>(kLongestPaste));
    return json.Close('}').Text();
}

std::string RuleNames() {
    std::string names;
    for (const TPatternRule& rule : PatternRules())
        (names += rule.name) += '\n';
    return names;
}

// The digest that names the Set a page was made with, so its kept work is never another's.
std::string Digest(const val& bytes) {
    return Sha256Hex(Bytes(bytes));
}

} // namespace

EMSCRIPTEN_BINDINGS(gx5_core) {
    emscripten::function("digest", &Digest);
    emscripten::function("ruleNames", &RuleNames);
    emscripten::function("layout", &Layout);
    emscripten::class_<TWebCore>("Core")
        .constructor<>()
        .function("setNow", &TWebCore::SetNow)
        .function("advanceTo", &TWebCore::AdvanceTo)
        .function("flash1Lit", &TWebCore::Flash1Lit)
        .function("flash2Lit", &TWebCore::Flash2Lit)
        .function("shownStep", &TWebCore::ShownStep)
        .function("speed", &TWebCore::Speed)
        .function("isHeld", &TWebCore::IsHeld)
        .function("hold", &TWebCore::Hold)
        .function("selection", &TWebCore::Selection)
        .function("step", &TWebCore::Step)
        .function("slotText", &TWebCore::SlotText)
        .function("shownSlotText", &TWebCore::ShownSlotText)
        .function("isSetFile", &TWebCore::IsSetFile)
        .function("openShared", &TWebCore::OpenShared)
        .function("hasUnappliedSteps", &TWebCore::HasUnappliedSteps)
        .function("select", &TWebCore::Select)
        .function("setStep", &TWebCore::SetStep)
        .function("rotateRow", &TWebCore::RotateRow)
        .function("run", &TWebCore::Run)
        .function("pasteRow", &TWebCore::PasteRow)
        .function("pasteSequence", &TWebCore::PasteSequence)
        .function("rowText", &TWebCore::RowText)
        .function("sequenceText", &TWebCore::SequenceText)
        .function("load", &TWebCore::Load)
        .function("open", &TWebCore::Open)
        .function("save", &TWebCore::Save)
        .function("setFileBytes", &TWebCore::SetFileBytes)
        .function("setTextBytes", &TWebCore::SetTextBytes)
        .function("savedBytes", &TWebCore::SavedBytes)
        .function("fileName", &TWebCore::FileName)
        .function("caption", &TWebCore::Caption)
        .function("hasFileName", &TWebCore::HasFileName)
        .function("isModified", &TWebCore::IsModified)
        .function("hasWorkSinceStart", &TWebCore::HasWorkSinceStart)
        .function("resume", &TWebCore::Resume)
        .function("takeChanges", &TWebCore::TakeChanges)
        .function("setCzech", &TWebCore::SetCzech)
        .function("overviewRow", &TWebCore::OverviewRow)
        .function("readOverview", &TWebCore::ReadOverview)
        .function("setRule", &TWebCore::SetRule)
        .function("compareWith", &TWebCore::CompareWith)
        .function("isComparing", &TWebCore::IsComparing)
        .function("menus", &TWebCore::Menus)
        .function("commandStates", &TWebCore::CommandStates);
}

} // namespace gx5
