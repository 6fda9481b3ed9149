// What each command does in the window, one row each. Adding a command is a row of the core's
// command table, its row here and its handler in TForm1.
#include "Actions.h"

#include "ui/Unit1.h"

namespace gx5 {

namespace {

using C = TCommand;
using F = TForm1;
using S = QKeySequence::StandardKey;

const TCommandHandler kHandlers[] = {
    {C::LoadSet, S::Open, [](F& f, bool) { f.LoadBtnClick(); }},
    {C::Save, S::Save, [](F& f, bool) { f.SaveClick(); }},
    {C::SaveAs, S::UnknownKey, [](F& f, bool) { f.SaveAsClick(); }},
    {C::CompareWith, S::UnknownKey, [](F& f, bool) { f.CompareWithClick(); }},
    {C::ExportAnimation, S::UnknownKey, [](F& f, bool) { f.ExportAnimationClick(); }},
    {C::ExportOverview, S::UnknownKey, [](F& f, bool) { f.ExportOverviewClick(); }},
    {C::ExportSheet, S::UnknownKey, [](F& f, bool) { f.ExportSheetClick(); }},
    {C::ExportPage, S::UnknownKey, [](F& f, bool) { f.ExportPageClick(); }},
    {C::ExportSite, S::UnknownKey, [](F& f, bool) { f.ExportSiteClick(); }},
    {C::Print, S::Print, [](F& f, bool) { f.PrintClick(); }},
    {C::Quit, S::UnknownKey, [](F& f, bool) { f.close(); }},
    {C::Undo, S::Undo, [](F& f, bool) { f.UndoClick(); }},
    {C::Redo, S::UnknownKey, [](F& f, bool) { f.RedoClick(); }},
    {C::Copy, S::Copy, [](F& f, bool) { f.CopyClick(); }},
    {C::Paste, S::Paste, [](F& f, bool) { f.PasteClick(); }},
    {C::SetOverview, S::UnknownKey, [](F& f, bool shown) { f.OverviewClick(shown); }},
    {C::Apply, S::UnknownKey, [](F& f, bool) { f.ApplyBtnClick(); }},
    {C::SwapRows, S::UnknownKey, [](F& f, bool) { f.SwapRowsClick(); }},
    {C::NormalSpeed, S::UnknownKey, [](F& f, bool) { f.SpeedClick(TSpeed::Normal); }},
    {C::HalfSpeed, S::UnknownKey, [](F& f, bool) { f.SpeedClick(TSpeed::Half); }},
    {C::QuarterSpeed, S::UnknownKey, [](F& f, bool) { f.SpeedClick(TSpeed::Quarter); }},
    {C::EighthSpeed, S::UnknownKey, [](F& f, bool) { f.SpeedClick(TSpeed::Eighth); }},
    {C::Hold, S::UnknownKey, [](F& f, bool held) { f.HoldClick(held); }},
    {C::StepForward, S::UnknownKey, [](F& f, bool) { f.StepForwardClick(); }},
    {C::StepBack, S::UnknownKey, [](F& f, bool) { f.StepBackClick(); }},
    {C::About, S::UnknownKey, [](F& f, bool) { f.AboutClick(); }},
    {C::AboutQt, S::UnknownKey, [](F& f, bool) { f.AboutQtClick(); }},
};

const TRowHandler kRowHandlers[] = {
    {"RotateLeft", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::RotateLeft); }},
    {"RotateRight", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::RotateRight); }},
    {"Invert", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::Invert); }},
    {"Clear", [](F& f, TChannel c) { f.RowToolClick(c, TRowTool::Clear); }},
    {"Copy", [](F& f, TChannel c) { f.CopyRowClick(c); }},
    {"Paste", [](F& f, TChannel c) { f.PasteRowClick(c); }},
};

} // namespace

std::span<const TCommandHandler> CommandHandlers() {
    return kHandlers;
}

std::span<const TRowHandler> RowHandlers() {
    return kRowHandlers;
}

} // namespace gx5
