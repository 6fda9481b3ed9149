#include "RowTools.h"

#include <gtest/gtest.h>

#include <string>

namespace gx5 {
namespace {

// Rows written as canonical texts, step 1 first, so a case reads as the boxes look.
TStepRow Row(const std::string& text) {
    return PatternToSteps(*TextToPattern(text));
}

TEST(RowToolsTest, EachToolGivesItsRow) {
    const struct {
        TRowTool tool;
        const char* before;
        const char* after;
    } cases[] = {
        {TRowTool::RotateLeft, "-O--------------", "O---------------"},
        {TRowTool::RotateLeft, "O---------------", "---------------O"}, // wraps at step 1
        {TRowTool::RotateLeft, "OO-O-----------O", "O-O-----------OO"},
        {TRowTool::RotateRight, "O---------------", "-O--------------"},
        {TRowTool::RotateRight, "---------------O", "O---------------"}, // wraps at step 16
        {TRowTool::RotateRight, "OO-O-----------O", "OOO-O-----------"},
        {TRowTool::Invert, "O-O-------------", "-O-OOOOOOOOOOOOO"},
        {TRowTool::Invert, "OOOOOOOOOOOOOOOO", "----------------"},
        {TRowTool::Invert, "----------------", "OOOOOOOOOOOOOOOO"},
        {TRowTool::Clear, "OOOOOOOOOOOOOOOO", "----------------"},
        {TRowTool::Clear, "----------------", "----------------"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        EXPECT_EQ(ApplyRowTool(c.tool, Row(c.before)), Row(c.after));
    }
}

TEST(RowToolsTest, RotationsUndoEachOtherAndSixteenMakeAFullTurn) {
    const TStepRow row = Row("OO-O---O--O-OOO-");
    EXPECT_EQ(ApplyRowTool(TRowTool::RotateRight, ApplyRowTool(TRowTool::RotateLeft, row)), row);
    TStepRow turned = row;
    for (int i = 0; i < 16; ++i)
        turned = ApplyRowTool(TRowTool::RotateLeft, turned);
    EXPECT_EQ(turned, row);
    // All lit and all dark rows are fixed points of a rotation.
    for (const char* fixed : {"OOOOOOOOOOOOOOOO", "----------------"})
        EXPECT_EQ(ApplyRowTool(TRowTool::RotateLeft, Row(fixed)), Row(fixed));
}

} // namespace
} // namespace gx5
