/*
 * Checks the command table against the front ends that show it, and CommandState against a real
 * session. The first two tests walk the rows as data, one for the page's keys and one for the
 * menus, and need no session. The last builds a TSetSession, changes it and asks for the states
 * anew after each stage, so its later expectations rest on the earlier changes.
 */
#include "CommandTable.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SetSession.h"
#include "playback/ElapsedTicks.h"

namespace gx5 {
namespace {

// Splits a key list at "; ". In "Ctrl+Shift+Z; Ctrl+Y" the separator is found at 12, which ends
// the first key, and the next search starts at 14. An empty string gives an empty list, so rows
// without page keys, separators among them, are passed over.
std::vector<std::string> Keys(const char* keys) {
    std::vector<std::string> list;
    std::string text(keys);
    for (std::size_t at = 0; !text.empty();) {
        const std::size_t end = text.find("; ", at);
        // For the last key end is npos, and substr cuts the huge length down to what is left.
        list.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return list;
}

// Keys the browsers keep for themselves or give to their tabs and history: a page never
// receives them, or takes them from a user who expects the browser's.
TEST(CommandTable, PageKeysAreNoneABrowserKeeps) {
    const std::set<std::string> browsers = {
        "Ctrl+T", "Ctrl+N", "Ctrl+W", "Ctrl+Tab", "Ctrl+Shift+T", "Ctrl+Shift+N", "Ctrl+Shift+W",
        "Ctrl+Shift+Tab", "Ctrl+H", "Ctrl+Q", "Ctrl+L", "Ctrl+D", "Ctrl+J", "Ctrl+P", "Ctrl+F",
        "Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6", "Ctrl+7", "Ctrl+8", "Ctrl+9",
        "Ctrl+PgUp", "Ctrl+PgDown", "F5", "F11", "F12", "Ctrl+R", "Ctrl+Shift+R"};
    // Spans all the rows, so a page key given to two commands fails at the second.
    std::set<std::string> seen;
    for (const TCommandEntry& entry : CommandEntries()) {
        for (const std::string& key : Keys(entry.pageKeys)) {
            EXPECT_FALSE(browsers.count(key)) << entry.name << ": " << key;
            EXPECT_TRUE(seen.insert(key).second) << entry.name << ": " << key << " twice";
        }
    }
    // The commands a person uses most keep a key on the page.
    for (TCommand command : {TCommand::SetOverview, TCommand::Hold, TCommand::Apply,
                             TCommand::Undo, TCommand::NormalSpeed})
        EXPECT_STRNE(EntryOf(command).pageKeys, "") << EntryOf(command).name;
}

// Every command a front end shows is in one of that front end's menus.
TEST(CommandTable, EveryShownCommandIsInAMenuOfItsFrontEnd) {
    for (const unsigned frontEnd : {unsigned(kDesktop), unsigned(kPage)}) {
        // Submenus are not among the menu titles, so these two are put in by hand.
        std::set<TMenuId> menus{TMenuId::Export, TMenuId::OpenRecent};
        for (const TMenuTitle& title : MenuTitles())
            if (title.frontEnds & frontEnd)
                menus.insert(title.menu);
        for (const TCommandEntry& entry : CommandEntries()) {
            if (entry.command && (entry.frontEnds & frontEnd)) {
                EXPECT_TRUE(menus.count(entry.menu)) << entry.name;
            }
        }
    }
}

TEST(CommandTable, StatesFollowTheSessionPlayerAndViews) {
    TElapsedTicks ticks{[] {}};
    TSetSession session(ticks);
    const auto state = [&session](TCommand command, TViewState view = {}) {
        return CommandState(command, session.Edits(), session.Player(), view);
    };
    EXPECT_FALSE(state(TCommand::Undo).enabled);
    EXPECT_FALSE(state(TCommand::StepForward).enabled);
    EXPECT_TRUE(state(TCommand::NormalSpeed).checked);
    EXPECT_FALSE(state(TCommand::HalfSpeed).checked);
    EXPECT_TRUE(state(TCommand::English).checked);
    EXPECT_TRUE(state(TCommand::Czech, {.czech = true}).checked);
    EXPECT_TRUE(state(TCommand::SetOverview, {.overviewShown = true}).checked);

    // Speed and hold make no undo step, so Undo below still names the toggled step.
    session.SetStep(TChannel::Flash1, 3, true);
    session.SetSpeed(TSpeed::Half);
    session.Hold(true);
    EXPECT_TRUE(state(TCommand::Undo).enabled);
    EXPECT_EQ(state(TCommand::Undo).step, "Toggle Step");
    EXPECT_FALSE(state(TCommand::Redo).enabled);
    EXPECT_TRUE(state(TCommand::HalfSpeed).checked);
    EXPECT_FALSE(state(TCommand::NormalSpeed).checked);
    EXPECT_TRUE(state(TCommand::Hold).checked);
    EXPECT_TRUE(state(TCommand::StepBack).enabled);
    EXPECT_TRUE(state(TCommand::StepForward).enabled);
    session.Undo();
    EXPECT_EQ(state(TCommand::Redo).step, "Toggle Step");
}

} // namespace
} // namespace gx5
