// A system of several units on the page (Module.SystemCore): the same session the window
// edits, its verdicts and what an observer sees, for the page to show. A system on the page
// carries its units' texts; it has no files beside it to read Sets from.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "CzechWords.h"
#include "JsonText.h"
#include "ScriptBytes.h"
#include "model/FixedDecimal.h"
#include "model/OverviewModel.h"
#include "playback/ElapsedTicks.h"
#include "session/SystemSession.h"

namespace gx5 {

namespace {

using emscripten::val;


class TWebSystem final {
public:
    // The faults of a system file that does not read, a line each ("line 3: sequence 9 is not
    // 0 to 7"); empty once it is open.
    std::string Open(const val& bytes) {
        const std::string text = Bytes(bytes);
        if (text.size() > kLongestSystemFile)
            return "line 1: the file is longer than a system file can be";
        std::string faults;
        for (const TSystemFault& fault : m_session.Open(text))
            faults += "line " + std::to_string(fault.line) + ": " + fault.what + "\n";
        // A Set named beside the system cannot be reached from a page: said as a fault.
        for (std::size_t unit = 0; faults.empty() && unit < m_session.Entries().size(); ++unit) {
            if (m_session.Entries()[unit].set)
                faults += "line " + std::to_string(m_session.Entries()[unit].setLine) + ": " +
                          m_session.Problem(static_cast<int>(unit)) + "\n";
        }
        return faults;
    }
    std::string Text() const { return m_session.Text(); }

    void SetCzech(bool czech) { m_words = czech ? &CzechWordBook() : &EnglishWords(); }
    void SetRule(const std::string& name) { m_session.SetRule(FindPatternRule(name)); }
    void SetDirection(double degrees) { m_session.SetDirection(degrees); }
    double Direction() const { return m_session.Direction(); }
    void SetNow(double now) { m_ticks.SetNow(now); }
    void AdvanceTo(double now) { m_ticks.AdvanceTo(now); }
    void Start() { m_ticks.Start(); }
    int Step() const { return m_session.Step(); }
    bool IsLit(int unit, int channel) const { return m_session.IsLit(unit, channel); }

    // Everything the page shows of the system, as JSON: the units' names; each piece with its
    // units, the steps seen, their figures and its verdict under the rule; the verdict on the
    // whole ("all", where the rule has one); and what the observer sees, said in words.
    std::string View() const {
        const std::vector<TSystemPiece> pieces = m_session.Pieces();
        const std::vector<TSystemVerdict> verdicts = m_session.Verdicts();
        const auto putVerdict = [&](TJsonText& json, const TSystemVerdict& verdict) {
            json.Open('{').Member("pass", verdict.pass);
            json.Member("result", TOverviewModel::ResultWord(*m_words, verdict.pass));
            json.Member("reason", verdict.reason).Close('}');
        };
        TJsonText json;
        json.Open('{').Key("names").Open('[');
        for (const TSystemEntry& entry : m_session.Entries())
            json.String(entry.name);
        json.Close(']').Key("pieces").Open('[');
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            const TSystemPiece& piece = pieces[at];
            const TFlashPattern seen = SeenInPiece(m_session.Units(), piece);
            const TChannelFigures figures = ChannelFigures(seen);
            json.Open('{').Member("sector", piece.sector.Written()).Key("units").Open('[');
            for (int unit : piece.units)
                json.Integer(unit);
            json.Close(']').Member("steps", PatternToText(seen));
            json.Member("perMinute", FixedDecimal(figures.flashesPerMinute, 1));
            // The verdicts come a piece each, in the pieces' order, then "all".
            if (at < verdicts.size()) {
                json.Key("verdict");
                putVerdict(json, verdicts[at]);
            }
            json.Close('}');
        }
        json.Close(']');
        if (verdicts.size() > pieces.size()) {
            json.Key("all");
            putVerdict(json, verdicts.back());
        }
        const TSystemPiece seen = m_session.SeenPiece();
        json.Key("seen").Open('{').Member("text", m_session.SeenText(*m_words)).Key("units").Open('[');
        for (int unit : seen.units)
            json.Integer(unit);
        json.Close(']').Close('}');
        return json.Close('}').Text();
    }

private:
    TSystemSession m_session{[](const std::string& path) -> std::variant<TSequenceSet, std::string> {
        return "a system on the page carries its units' texts (flash1, flash2), not Set files like " + path;
    }};
    TElapsedTicks m_ticks{[this] { m_session.Tick(); }};
    const TWordBook* m_words = &EnglishWords();
};

} // namespace

EMSCRIPTEN_BINDINGS(gx5_system) {
    emscripten::class_<TWebSystem>("SystemCore")
        .constructor<>()
        .function("open", &TWebSystem::Open)
        .function("text", &TWebSystem::Text)
        .function("setCzech", &TWebSystem::SetCzech)
        .function("setRule", &TWebSystem::SetRule)
        .function("setDirection", &TWebSystem::SetDirection)
        .function("direction", &TWebSystem::Direction)
        .function("setNow", &TWebSystem::SetNow)
        .function("advanceTo", &TWebSystem::AdvanceTo)
        .function("start", &TWebSystem::Start)
        .function("step", &TWebSystem::Step)
        .function("isLit", &TWebSystem::IsLit)
        .function("view", &TWebSystem::View);
}

} // namespace gx5
